#pragma once

#include "engine/core/Delegate.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/EventTrigger.h"

namespace OrlimGame {

/// Lets code hear eight pointer events of any scene object: `UIEventListener::Get(object)->onClick += handler`.
/// Each event first runs the trigger's entries set in the scene file, then the handlers added here, which are given
/// the listener's object and the event. The listener never clears them; they go with the object.
class UIEventListener : public Engine::EventTrigger {
public:
    using VoidDelegate = Engine::Chain<Engine::Ref<Engine::SceneObject>, const Engine::PointerEvent&>;

    VoidDelegate onClick;
    VoidDelegate onHoverIn;
    VoidDelegate onHoverOut;
    VoidDelegate onPressDown;
    VoidDelegate onPressUp;
    VoidDelegate onDragStart;
    VoidDelegate onDrag;
    VoidDelegate onDragEnd;

    /// The object's listener, added to it when it has none.
    static Engine::Ref<UIEventListener> Get(Engine::SceneObject& object);
    static Engine::Ref<UIEventListener> Get(const Engine::Ref<Engine::SceneObject>& object);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<UIEventListener>& type);

private:
    void Raise(const VoidDelegate& handlers, const Engine::PointerEvent& event);
};

} // namespace OrlimGame

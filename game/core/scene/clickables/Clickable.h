#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/EventCenter.h"
#include "framework/interaction/input/OrlimUIInput.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <vector>

namespace Engine {
class Collider2D;
}

namespace Quarrow {

/// The base of every tappable object of a scene: it answers the left button only, and takes no taps while the
/// player holds a prop, so that the tap serves the prop's use.
class Clickable : public OrlimGame::OrlimUIInput {
public:
    using OnClickDelegate = Engine::Delegate<void(const Engine::PointerEvent&)>;
    using OnClickDownDelegate = Engine::Delegate<void(const Engine::PointerEvent&)>;
    using OnClickUpDelegate = Engine::Delegate<void(const Engine::PointerEvent&)>;

    // Handlers that other components attach, called after the hooks.
    Engine::Chain<const Engine::PointerEvent&> OnClickEvent;
    Engine::Chain<const Engine::PointerEvent&> OnClickDownEvent;
    Engine::Chain<const Engine::PointerEvent&> OnClickUpEvent;

    /// The collider's enabled state when the prop was taken in hand.
    bool _flag = false;
    bool _hold = false;
    Engine::Ref<Engine::Collider2D> _collider2D;

    void OnPointerDown(const Engine::PointerEvent& eventData) override;
    void OnPointerUp(const Engine::PointerEvent& eventData) override;
    void OnPointerClick(const Engine::PointerEvent& eventData) override;

    static void Describe(Engine::TypeBuilder<Clickable>& type);

protected:
    virtual void OnClick() {}
    virtual void OnClickDown() {}
    virtual void OnClickUp() {}

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnHoldProp(OrlimGame::AnyValue propID);
    void OnCancelHoldProp();
};

/// Turns its triggers on when it is pressed.
class ClickTrigger : public Clickable {
public:
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> triggers;

    static void Describe(Engine::TypeBuilder<ClickTrigger>& type);

protected:
    void OnClickDown() override;
};

} // namespace Quarrow

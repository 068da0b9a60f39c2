#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "framework/core/BaseObject.h"

namespace Engine {
class ScrollView;
}

namespace OrlimGame {

/// Passes the drags it hears to the nearest scroll view above it, so that a scroll view's children can be
/// dragged to scroll it.
class OrlimDragScrollView : public BaseObject,
                            public Engine::BeginDragHandler,
                            public Engine::DragHandler,
                            public Engine::EndDragHandler,
                            public Engine::InitializePotentialDragHandler {
public:
    /// Set in the scene file, or found above the object.
    Engine::Ref<Engine::ScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> mTrans;
    Engine::Ref<Engine::ScrollView> mScroll;
    /// The scroll view was, or may be, found by the component itself.
    bool mAutoFind = false;
    bool mStarted = false;

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnInitializePotentialDrag(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<OrlimDragScrollView>& type);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindScrollView();
    bool Forwards() const;
};

} // namespace OrlimGame

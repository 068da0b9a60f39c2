#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "game/interface/screens/ViewBase.h"

#include <memory>

namespace Engine {
class EventTrigger;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Quarrow {

/// The strip of jigsaw levels: one button a level, a marker figure on the strip, and a scroll to the level last
/// played each time it shows; a touch takes the scroll over.
class JigsawLevelSelectView : public ViewBase {
public:
    static std::shared_ptr<JigsawLevelSelectView> Instance();

    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<Engine::EventTrigger> levelScrollDragCheck;
    Engine::Ref<Engine::ScrollView> levelScroll;
    Engine::Ref<Engine::RectTransform> levelSelectItemParent;
    Engine::Ref<Engine::SceneObject> robotParent;
    Engine::Ref<Engine::SceneObject> robot;
    Engine::Ref<Engine::SceneObject> robotStartPos;
    Engine::Ref<OrlimGame::ReferenceCollector> collector;

    void CreateLevelSelectItem();
    void OnPointerDown();
    void OnBackBtnClick();
    /// Whether the strip still scrolls to the current level.
    bool IsScrolling() const { return _scroll.IsActive() && _scroll.IsPlaying(); }

protected:
    void OnInitialize() override;
    void OnShowed() override;
    void OnDestroy() override;

private:
    Engine::Task<> WaitSetRobotPos();

    Engine::Tween _scroll;
};

} // namespace Quarrow

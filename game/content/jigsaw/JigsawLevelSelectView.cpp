/*
 * Builds the strip of level buttons once, when the view is initialised, and refreshes it each time
 * the view is shown. OnInitialize looks up the scene parts by name and then has JigsawGameControl
 * supply one button per level. OnShowed starts a scroll to the current level and asks the control
 * to update the unlock states. The scroll's tween is kept in _scroll so that a touch can stop it.
 */
#include "game/content/jigsaw/JigsawLevelSelectView.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "game/content/jigsaw/JigsawGameControl.h"
#include "game/content/jigsaw/JigsawLevelSelectItem.h"
#include "game/content/jigsaw/JigsawTweens.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"

namespace Quarrow {

using OrlimGame::Visitor;

std::shared_ptr<JigsawLevelSelectView> JigsawLevelSelectView::Instance() {
    return Visitor::Logic()->Singleton<JigsawLevelSelectView>("UI/JigsawLevelSelectView", false, {});
}

void JigsawLevelSelectView::OnInitialize() {
    ViewBase::OnInitialize();
    collector = GetComponent<OrlimGame::ReferenceCollector>();
    if (collector) {
        levelScrollDragCheck = collector->Get<Engine::EventTrigger>("LevelScroll");
        levelScroll = collector->Get<Engine::ScrollView>("LevelScroll");
        levelSelectItemParent = collector->Get<Engine::RectTransform>("LevelSelectItemParent");
        robotParent = collector->Get<Engine::SceneObject>("RobotParent");
        robot = collector->Get<Engine::SceneObject>("Robot");
        robotStartPos = collector->Get<Engine::SceneObject>("RobotStartPos");
    }
    backBtn = AddClickListener(collector, "BackBtn", [this] { OnBackBtnClick(); });
    // The press listener sits on the same "LevelScroll" object as the scroll view, so a touch on
    // the strip reaches OnPointerDown.
    if (levelScrollDragCheck) {
        Engine::EventTriggerEntry entry;
        entry.eventID = Engine::EventTriggerType::PointerDown;
        entry.callback.AddListener(Engine::Bind(this, &JigsawLevelSelectView::OnPointerDown));
        levelScrollDragCheck->triggers.push_back(std::move(entry));
    }
    CreateLevelSelectItem();
}

void JigsawLevelSelectView::CreateLevelSelectItem() {
    auto& control = JigsawGameControl::Instance();
    const Engine::Ref<Engine::SceneObject> parent =
        levelSelectItemParent ? levelSelectItemParent->OwnerRef() : Engine::Ref<Engine::SceneObject>();
    // A level whose button can't be had is skipped, but the marker's sibling index still advances.
    // Five levels leave it at 4 + 2 = 6.
    for (int i = 0; i < control.GetLevelCount(); ++i) {
        if (auto button = control.GetLevelSelect()) {
            button->SetLevelInfo(parent, i, control.GetLevelIcon(i), control.GetOffsetInfo(i));
        }
        if (robotParent) {
            robotParent->SetSiblingIndex(i + 2);
        }
    }
    // Made before the screen first shows: the strip is laid out on the frame after it does.
    auto self = std::static_pointer_cast<JigsawLevelSelectView>(shared_from_this());
    // The view is passed as a parameter and not captured: a coroutine copies its parameters into
    // its own frame, while captures die with the temporary lambda. The copy also keeps the view
    // object alive during the wait.
    Engine::Application::Current()->Scheduler().Start(
        [](std::shared_ptr<JigsawLevelSelectView> view) -> Engine::Task<> { co_await view->WaitSetRobotPos(); }(self),
        {}, "the strip's marker");
}

Engine::Task<> JigsawLevelSelectView::WaitSetRobotPos() {
    // Destruction ends the wait too, so a view that is never shown doesn't leave the task polling
    // forever.
    while (!IsDistroyed() && !(Asset() && Asset()->ActiveInHierarchy())) {
        co_await Engine::NextFrame();
    }
    // One more frame lets the layout settle, so that the start position read below is the final
    // one.
    co_await Engine::NextFrame();
    if (robot && robotStartPos) {
        robot->SetPosition(robotStartPos->Position());
    }
}

void JigsawLevelSelectView::OnShowed() {
    ViewBase::OnShowed();
    auto& control = JigsawGameControl::Instance();
    if (levelScroll) {
        const int count = control.GetLevelCount();
        // Maps the level index to a scroll position from 0 to 1: with five levels, index 2 gives 2
        // / 4 = 0.5. A single level would divide by zero, so it uses 0.
        const float at =
            count > 1 ? static_cast<float>(control.GetCurrentLevelIndex()) / static_cast<float>(count - 1) : 0.0f;
        _scroll = JigsawTweens::HorizontalScroll(*levelScroll, at, 0.5f);
        _scroll.SetEase(Engine::Ease::InOutQuart);
    }
    control.ShowLevelSelect();
    control.UpdateUnlockLevelInfo();
}

void JigsawLevelSelectView::OnPointerDown() {
    // Without this the running tween would keep writing the scroll position against the player's
    // finger.
    if (_scroll.IsActive() && _scroll.IsPlaying()) {
        _scroll.Kill();
    }
}

void JigsawLevelSelectView::OnBackBtnClick() {
    Visitor::Flow().Change<FlowMenu>();
}

void JigsawLevelSelectView::OnDestroy() {
    ViewBase::OnDestroy();
    // The buttons came from the control's pool, so the pool is emptied along with the view.
    JigsawGameControl::Instance().CleanPool();
}

} // namespace Quarrow

/*
 * Shows the title of the chapter in use, fades it in and out and then changes the flow to the main
 * game. OnInitialize collects the parts and hides the group, and OnShowed schedules Play and sets
 * the title. Play drives the rest in sequence, each fade awaited before the next step.
 */
#include "game/interface/screens/StartTitleView.h"

#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameFlows.h"
#include "game/interface/screens/ScreenFades.h"

namespace Quarrow {

std::shared_ptr<StartTitleView> StartTitleView::Instance() {
    return OrlimGame::Visitor::Logic()->Singleton<StartTitleView>("UI/StartTitleView", false, {});
}

void StartTitleView::OnInitialize() {
    ViewBase::OnInitialize();
    auto collector = GetComponent<OrlimGame::ReferenceCollector>();
    if (collector) {
        _group = collector->Get<Engine::CanvasGroup>("Group");
        _bg = collector->Get<Engine::UIImage>("Image");
        localizationLabel = collector->Get<OrlimGame::LocalizationLabel>("Title");
    }
    if (_group) {
        _group->SetAlpha(0);
    }
}

void StartTitleView::OnShowed() {
    ViewBase::OnShowed();
    auto self = std::static_pointer_cast<StartTitleView>(shared_from_this());
    // The task holds the view through its parameter, so the view lives until Play has finished.
    Engine::Application::Current()->Scheduler().Start(
        [](std::shared_ptr<StartTitleView> view) -> Engine::Task<> { co_await view->Play(); }(self), {},
        "the chapter title");
    // Play waits 0.2 seconds before its first fade, so the group is still transparent when the
    // title is set here.
    SetTitle();
}

void StartTitleView::SetTitle() {
    const auto& controller = OrlimGame::Visitor::GameController();
    // Without a controller the key is empty. A chapter with no title id gets the fallback below,
    // so the lookup can't fail here.
    const std::string chapter = controller ? controller->CurrentSlotDataId() : std::string();
    if (localizationLabel) {
        localizationLabel->ChangeLocalization(levelTitleManagerCfg.GetTitleID(chapter).value_or(""));
    }
}

Engine::Task<> StartTitleView::Play() {
    co_await Engine::Delay(0.2);
    co_await ScreenFades::FadeGroup(_group, 1, 0.5f);
    co_await Engine::Delay(3);
    co_await ScreenFades::FadeGroup(_group, 0, 0.5f);
    // The background goes last, after the group has faded. The whole run takes about 0.2 + 0.5 + 3
    // + 0.5 + 0.3 = 4.5 seconds.
    co_await ScreenFades::FadeImage(_bg, 0, 0.3f);
    // Every chapter goes on to its first scene, whatever its key: a title that waited here would never end.
    OrlimGame::Visitor::Flow().Change<FlowMainGame>();
}

} // namespace Quarrow

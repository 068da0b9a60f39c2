#include "game/interface/screens/TimedViews.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"
#include "services/account/LoginAndAnti.h"

namespace Quarrow {
namespace {

/// Not cancelled when the screen closes: the menu follows on time whatever became of it.
Engine::Task<> MenuAfter(float seconds) {
    co_await Engine::Delay(seconds);
    OrlimGame::Visitor::Flow().Change<FlowMenu>();
}

/// The health notice leads to the menu and then to the compliance tips and the account login over it.
Engine::Task<> MenuAndLoginAfter(float seconds) {
    co_await MenuAfter(seconds);
    FennicGameService::UserLogin::LoginAndAnti::OpenLoginWindow({}, {});
}

} // namespace

std::shared_ptr<HealthView> HealthView::Instance() {
    return OrlimGame::Visitor::Logic()->Singleton<HealthView>("UI/HealthView", false, {});
}

void HealthView::OnInitialize() {
    ViewBase::OnInitialize();
    healthPrompt = GetComponent<Engine::SceneObject>("HealthPrompt");
}

void HealthView::OnShowed() {
    ViewBase::OnShowed();
    if (healthPrompt) {
        healthPrompt->SetActive(true);
    }
    Engine::Application::Current()->Scheduler().Start(MenuAndLoginAfter(2), {}, "the health notice");
}

std::shared_ptr<LogoView> LogoView::Instance() {
    return OrlimGame::Visitor::Logic()->Singleton<LogoView>("UI/LogoView", false, {});
}

void LogoView::OnShowed() {
    ViewBase::OnShowed();
    Engine::Application::Current()->Scheduler().Start(MenuAfter(2), {}, "the logo");
}

} // namespace Quarrow

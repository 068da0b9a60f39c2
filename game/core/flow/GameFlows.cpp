/*
 * Holds the flows for login, menu, health notice, jigsaw, chapter title, mask card and game over.
 * Most of them do one thing on entry: ask the level service for a scene and pass a callback that
 * shows their view once it has loaded. Login instead starts the account services and sets up the
 * language when the login ends, while the mask and game-over flows also listen to an event between
 * entry and leaving. The services are looked up through `Visitor` at each use and not kept.
 */
#include "game/core/flow/GameFlows.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/core/level/BaseLevelManager.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/login/BaseLoginFlow.h"
#include "framework/data/save/UserData.h"
#include "game/content/jigsaw/JigsawGameView.h"
#include "game/content/jigsaw/JigsawLevelSelectView.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/SaveRecords.h"
#include "game/interface/screens/MaskTitleView.h"
#include "game/interface/screens/MenuView.h"
#include "game/interface/screens/StartTitleView.h"
#include "game/interface/screens/TimedViews.h"
#include "game/interface/windows/RollingCurtainWindow.h"
#include "services/account/AccountLoginSettings.h"
#include "services/compliance/AntiAddictionSystem.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

/// Loads the flow's scene behind the level service's fade; `onLoadComplete` shows the flow's view.
void LoadFlowScene(const std::string& sceneName, Engine::Delegate<void()> onLoadComplete = {}) {
    // Without a level service neither the scene nor the view appears, as the view is shown only by
    // the callback.
    if (auto level = Visitor::Level()) {
        level->LoadScene(sceneName, LoadSceneArgs(std::move(onLoadComplete)), false);
    }
}

/// The load-complete action that shows the view, made when the scene is there (a destroyed view is made anew).
template <typename View>
Engine::Delegate<void()> ShowView() {
    // Captures nothing, so the callback does not depend on the flow still being the current one;
    // the view manager is looked up when it runs.
    return [] {
        if (const auto& views = Visitor::View()) {
            views->ChangeView(View::Instance());
        }
    };
}

/// The stored language, or the one localization chooses for a player who never chose, which is then stored.
void InitLocalization() {
    auto& localization = OrlimGame::LocalizationManager::Instance();
    const auto& user = Visitor::UserData();
    // Without user data the language counts as not chosen, and the result is not stored.
    const OrlimGame::LanguageId stored = user ? user->LanguageId() : OrlimGame::LanguageId::None;
    localization.Init(stored, OrlimGame::LanguageId::None, OrlimGame::LanguageId::English);
    // Only a missing choice is written back. If `None` is stored and localization settles on
    // English, English is saved and the next start passes it in as the stored language; a language
    // already chosen is left as it is.
    if (user && stored == OrlimGame::LanguageId::None) {
        user->SetLanguageId(localization.CurrentLanguage());
    }
}

} // namespace

void FlowLogin::OnEnter() {
    Flow::OnEnter();
    if (const auto& login = Visitor::LoginFlow()) {
        // `Init` comes before `StartLogin`, which receives the two handlers; one of them sets up
        // localization when the login ends.
        login->Init(true);
        login->StartLogin(OrlimGame::BaseLoginFlow::SuccessHandle::Bind(this, &FlowLogin::LoginSuccess),
                          OrlimGame::BaseLoginFlow::FailHandle::Bind(this, &FlowLogin::LoginFail));
    }
    RegisterSaveRecords();
    OrlimGame::AntiAddiction::AntiAddictionSystem::Instance().InitSystem("");
    // The settings object may be absent, and then only this start call is skipped.
    if (auto settings = FennicGameService::UserLogin::AccountLoginSettings::Instance()) {
        settings->StartAntiSystem();
    }
}

void FlowLogin::LoginSuccess() {
    Engine::Log::Info("登录成功");
    InitLocalization();
}

void FlowLogin::LoginFail(const std::string& reason) {
    Engine::Log::Error("登录失败：{}", reason);
    // Without it every text of the game would be blank.
    InitLocalization();
}

void FlowMenu::OnEnter() {
    Flow::OnEnter();
    // The view is handed over as the load's callback and not shown here, so it does not appear
    // before its scene.
    LoadFlowScene("MenuScene", ShowView<MenuView>());
}

void FlowHealth::OnEnter() {
    Flow::OnEnter();
    LoadFlowScene("HealthScene", ShowView<HealthView>());
}

void FlowJigsawLevelSelect::OnEnter() {
    Flow::OnEnter();
    LoadFlowScene("JigsawLevelSelect", ShowView<JigsawLevelSelectView>());
}

void FlowJigsawGame::OnEnter() {
    Flow::OnEnter();
    LoadFlowScene("JigsawGameScene", ShowView<JigsawGameView>());
}

void FlowStartTitle::OnEnter() {
    Flow::OnEnter();
    // The same scene as `FlowMask` uses; the view shown over it is what differs.
    LoadFlowScene("Empty", ShowView<StartTitleView>());
}

void FlowStartTitle::OnLeave() {
    Flow::OnLeave();
}

void FlowMask::OnEnter() {
    Flow::OnEnter();
    LoadFlowScene("Empty", ShowView<MaskTitleView>());
    // Subscribed as soon as the load is requested, so a request to show a card is heard even
    // before the scene is there.
    Visitor::EventCenter().AddListener(
        EventConst::ShowMaskFlow,
        OrlimGame::EventHandle<std::vector<std::string>, std::string>::Bind(this, &FlowMask::OnShowMask));
}

void FlowMask::OnLeave() {
    // The handle must name the same method and argument types as the one added in `OnEnter`.
    Visitor::EventCenter().RemoveListener(
        EventConst::ShowMaskFlow,
        OrlimGame::EventHandle<std::vector<std::string>, std::string>::Bind(this, &FlowMask::OnShowMask));
    Flow::OnLeave();
}

void FlowMask::OnShowMask(std::vector<std::string> texts, std::string targetScene) {
    // Without the logic service the request is dropped.
    if (!Visitor::Logic()) {
        return;
    }
    // The card shows a title, a name and a content; missing ones are empty.
    std::array<std::string, 3> shown;
    // Bounded by both sizes: two texts fill the first two places and leave the third empty, while
    // of five texts only the first three are shown.
    for (size_t i = 0; i < shown.size() && i < texts.size(); ++i) {
        shown[i] = texts[i];
    }
    // The target scene is passed on unchanged; the view receives it together with the texts.
    MaskTitleView::Instance()->OnMaskChange(shown, targetScene);
}

// Loads no scene and changes no view, so the ending plays over what is already on screen. It asks
// for the main view's interactions to be hidden, then waits for the event that starts the curtain.
void FlowGameOver::OnEnter() {
    Flow::OnEnter();
    auto& events = Visitor::EventCenter();
    events.PostEvent(EventConst::HideMainViewInteractions);
    events.AddListener(EventConst::StartRollingCurtain,
                       OrlimGame::EventHandle<>::Bind(this, &FlowGameOver::OnStartRollingCurtain));
}

void FlowGameOver::OnLeave() {
    Visitor::EventCenter().RemoveListener(EventConst::StartRollingCurtain,
                                          OrlimGame::EventHandle<>::Bind(this, &FlowGameOver::OnStartRollingCurtain));
    Flow::OnLeave();
}

// The curtain window opens on the event and not on entry, so whoever posts it decides the moment.
void FlowGameOver::OnStartRollingCurtain() {
    if (const auto& windows = Visitor::Window()) {
        windows->Open(RollingCurtainWindow::Instance());
    }
}

// Like the others below, names `Flow` as the base in the type's record; `FlowManager::Change`
// tests such a record against `IFlow` before it creates a flow from it.
void FlowLogin::Describe(Engine::TypeBuilder<FlowLogin>& type) {
    type.Base<Flow>();
}
void FlowMenu::Describe(Engine::TypeBuilder<FlowMenu>& type) {
    type.Base<Flow>();
}
void FlowHealth::Describe(Engine::TypeBuilder<FlowHealth>& type) {
    type.Base<Flow>();
}
void FlowJigsawLevelSelect::Describe(Engine::TypeBuilder<FlowJigsawLevelSelect>& type) {
    type.Base<Flow>();
}
void FlowJigsawGame::Describe(Engine::TypeBuilder<FlowJigsawGame>& type) {
    type.Base<Flow>();
}
void FlowStartTitle::Describe(Engine::TypeBuilder<FlowStartTitle>& type) {
    type.Base<Flow>();
}
void FlowMask::Describe(Engine::TypeBuilder<FlowMask>& type) {
    type.Base<Flow>();
}
void FlowGameOver::Describe(Engine::TypeBuilder<FlowGameOver>& type) {
    type.Base<Flow>();
}

} // namespace Quarrow

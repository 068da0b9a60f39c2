/*
 * Runs chapter play and the tutorial, which share one way of showing a picked-up prop. Entering a
 * flow asks the level service for a scene, subscribes to events and resets the pick-up state;
 * leaving it takes the same subscriptions away. An event then flows from the event center to a
 * handler, which fills an argument record the flow owns and opens an effect window with it. Level,
 * view, window and audio services are each tested before use, so a missing one skips its step and
 * the rest goes on.
 */
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/core/level/BaseLevelManager.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/screens/motions/FadeUIMotion.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "game/content/books/BookFlags.h"
#include "game/content/books/BookWindow.h"
#include "game/core/flow/ELevel.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameConst.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/flow/LevelMap.h"
#include "game/core/progress/PropManager.h"
#include "game/core/utility/GameUtility.h"
#include "game/interface/screens/MainView.h"
#include "game/interface/screens/TeachView.h"
#include "game/interface/windows/PropPickEffectHandleWindow.h"
#include "game/interface/windows/PropUseEffectHandleWindow.h"

#include <any>

namespace Quarrow {

using OrlimGame::Visitor;

void PropPickFeedback::BeginPlay() {
    // A view that closed during a pick-up never cleared it, and would block every pick-up after.
    auto& props = Visitor::PropMgr();
    // The flag is cleared before the pending props are handed over, so that the hand-over does not
    // run under a block left from an earlier view.
    props.HasPropPickUp = false;
    props.HandOverPending();
}

// Either opens the effect window for the pick or, with no window manager, no window or one already
// open, passes the prop straight to the prop manager. `pickArgs` belongs to the calling flow and
// is reused for each pick, so it is written only after the open check: writing earlier would
// change the record an open window was given.
void PropPickFeedback::Show(const std::shared_ptr<PropPickEffectHandleArgs>& pickArgs,
                            const OrlimGame::PropGetPickedArgs& args) {
    const auto& windows = Visitor::Window();
    auto window = windows ? PropPickEffectHandleWindow::Instance() : nullptr;
    if (!window || windows->IsOpened(window)) {
        // The window shows one pick at a time: a pick it would ignore goes to the backpack at once.
        Visitor::PropMgr().PickUpProp(OrlimGame::PropGetPickedArgs(glm::vec3(0), args.propId));
        return;
    }
    // The pick carries a world position while the window wants a screen position, so it is
    // converted through the scene camera at the moment of the pick.
    pickArgs->screenPos = GameUtility::WorldToScreenPos(Visitor::SceneCamera(), args.pos);
    pickArgs->propId = args.propId;
    windows->Open(window, nullptr, pickArgs);
}

// Both records are made once and refilled for each event, so no handler has to allocate one.
FlowMainGame::FlowMainGame()
    : useArgs(std::make_shared<PropUseEffectHandleArgs>()), pickArgs(std::make_shared<PropPickEffectHandleArgs>()) {}

void FlowMainGame::OnEnter() {
    Flow::OnEnter();
    // An empty saved level means that no scene was stored yet, and the default first level is
    // used. `GameController::StartNewGame` stores its start level before it changes flow, so that
    // level is the one read here.
    std::string level = LevelMapSaveData::Shared()->CurrentLevel();
    if (level.empty()) {
        level = std::string(DefaultFirstLevel);
    }
    if (auto levels = Visitor::Level()) {
        // The main view is fetched inside the callback, once the scene has loaded, and not when
        // the load is requested.
        levels->LoadScene(level, LoadSceneArgs([] {
                              if (const auto& views = Visitor::View()) {
                                  views->ChangeView(MainView::Instance());
                              }
                          }),
                          false);
    }
    auto& events = Visitor::EventCenter();
    // These three subscriptions are mirrored in `OnLeave`; an event added here needs its removal
    // there, or the handler stays bound to a flow that was left.
    events.AddListener(EventConst::UsePropInput,
                       OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(this, &FlowMainGame::OnUsePropInput));
    events.AddListener(EventConst::PropGetPicked, OrlimGame::EventHandle<OrlimGame::PropGetPickedArgs>::Bind(
                                                      this, &FlowMainGame::OnPropGetPicked));
    events.AddListener(EventConst::OnMiniGameUnlock,
                       OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(this, &FlowMainGame::OnMiniGameUnlock));
    // Comes after the subscriptions, so a pick announced during the hand-over already has its
    // listener.
    PropPickFeedback::BeginPlay();
}

void FlowMainGame::OnLeave() {
    auto& events = Visitor::EventCenter();
    // A handle bound anew to the same object and method stands for the one added in `OnEnter`, so
    // event, argument type and method must agree in both places.
    events.RemoveListener(EventConst::UsePropInput,
                          OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(this, &FlowMainGame::OnUsePropInput));
    events.RemoveListener(EventConst::PropGetPicked, OrlimGame::EventHandle<OrlimGame::PropGetPickedArgs>::Bind(
                                                         this, &FlowMainGame::OnPropGetPicked));
    events.RemoveListener(EventConst::OnMiniGameUnlock,
                          OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(this, &FlowMainGame::OnMiniGameUnlock));
    Flow::OnLeave();
}

void FlowMainGame::OnUsePropInput(OrlimGame::AnyValue args) {
    // The pointer form of `any_cast` gives null for another payload type instead of throwing, so a
    // foreign payload is ignored.
    const auto* use = std::any_cast<OrlimGame::UsePropInputArgs>(&args);
    if (!use) {
        return;
    }
    useArgs->screenPos = GameUtility::WorldToScreenPos(Visitor::SceneCamera(), use->useAreaPosition);
    if (const auto& windows = Visitor::Window()) {
        windows->Open(PropUseEffectHandleWindow::Instance(), nullptr, useArgs);
    }
    // The sound does not depend on the window: it plays even when no window manager is there.
    if (const auto& audio = Visitor::Audio()) {
        audio->Sound().Play(AudioConst::UsePropSuccessAudio);
    }
}

void FlowMainGame::OnPropGetPicked(OrlimGame::PropGetPickedArgs args) {
    PropPickFeedback::Show(pickArgs, args);
}

void FlowMainGame::OnMiniGameUnlock(OrlimGame::AnyValue id) {
    // The payload must be exactly a `std::string`; a string literal posted as `const char*` would
    // give null here and open nothing. The book opens only when `BookFlags` also counts the flag
    // as found.
    const auto* flag = std::any_cast<std::string>(&id);
    const auto& windows = Visitor::Window();
    if (flag && windows && BookFlags::IsFound(*flag)) {
        windows->Open(BookWindow::Instance(), std::make_shared<OrlimGame::FadeUIMotion>());
    }
}

FlowTeach::FlowTeach() : pickArgs(std::make_shared<PropPickEffectHandleArgs>()) {}

void FlowTeach::OnEnter() {
    Flow::OnEnter();
    if (auto levels = Visitor::Level()) {
        // The scene is fixed, unlike in `FlowMainGame`, where the saved level decides.
        levels->LoadScene(std::string(LevelName(ELevel::Level_P0)));
    }
    // Shown over the scene while it still loads.
    if (const auto& views = Visitor::View()) {
        views->ChangeView(TeachView::Instance());
    }
    Visitor::EventCenter().AddListener(
        EventConst::PropGetPicked,
        OrlimGame::EventHandle<OrlimGame::PropGetPickedArgs>::Bind(this, &FlowTeach::OnPropGetPicked));
    // A continue after the tutorial begins with the chapter's title.
    LevelMapSaveData::Shared()->SetCurrentLevel("");
    // Same reset as in `FlowMainGame`, again after the pick listener is in place.
    PropPickFeedback::BeginPlay();
}

void FlowTeach::OnLeave() {
    // Only the pick event was subscribed, so it is the only one removed.
    Visitor::EventCenter().RemoveListener(
        EventConst::PropGetPicked,
        OrlimGame::EventHandle<OrlimGame::PropGetPickedArgs>::Bind(this, &FlowTeach::OnPropGetPicked));
    Flow::OnLeave();
}

void FlowTeach::OnPropGetPicked(OrlimGame::PropGetPickedArgs args) {
    PropPickFeedback::Show(pickArgs, args);
}

void FlowMainGame::Describe(Engine::TypeBuilder<FlowMainGame>& type) {
    type.Base<Flow>();
}
void FlowTeach::Describe(Engine::TypeBuilder<FlowTeach>& type) {
    type.Base<Flow>();
}

} // namespace Quarrow

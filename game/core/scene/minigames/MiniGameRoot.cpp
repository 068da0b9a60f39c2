/*
 * Opens and closes a mini-game's panel, with tweens, triggers and delays around switching its
 * object on and off. Show registers Hide as the close action and activates the object; Hide plays
 * the closing effects and leaves the switching off to InternalHide after hideDelay. A tap on the
 * backdrop calls Hide directly, while the unlock of the panel's game calls it after unlockDelay.
 */
#include "game/core/scene/minigames/MiniGameRoot.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGame.h"
#include "game/core/scene/clickables/Clickable.h"
#include "game/core/scene/tweens/TweenBase.h"
#include "game/core/utility/GameUtility.h"

#include <any>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

OrlimGame::EventHandle<OrlimGame::AnyValue> UnlockListener(MiniGameRoot* root,
                                                           void (MiniGameRoot::*method)(OrlimGame::AnyValue)) {
    return OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(root, method));
}

} // namespace

bool MiniGameRoot::IsActive() const {
    return Owner().ActiveSelf();
}

// Guards both the adding in OnStart and the removing in OnDestroy, so hideOnGameUnlock and
// miniGame have to keep their values in between.
bool MiniGameRoot::ListensForUnlock() const {
    return hideOnGameUnlock && miniGame;
}

void MiniGameRoot::OnAwake() {
    BaseObject::OnAwake();
    // With no child "Game" the search is skipped, and a panel without a game does not listen for
    // unlocks.
    if (auto game = Owner().Find("Game")) {
        miniGame = game->GetComponentInChildren<MiniGame>(true);
    }
    if (hideOnAwake) {
        Owner().SetActive(false);
    }
}

void MiniGameRoot::OnStart() {
    BaseObject::OnStart();
    if (background) {
        background->OnClickEvent += Engine::Bind(this, &MiniGameRoot::OnBackgroundClick);
    }
    if (ListensForUnlock()) {
        Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock,
                                           UnlockListener(this, &MiniGameRoot::OnMiniGameUnlock));
    }
}

void MiniGameRoot::OnDisable() {
    BaseObject::OnDisable();
    // Runs however the panel was switched off, so the close action does not stay behind on a
    // closed panel.
    Visitor::SetMiniGameRootClose({});
}

void MiniGameRoot::OnDestroy() {
    BaseObject::OnDestroy();
    // Both subscriptions are made in OnStart, so a panel that never started has nothing to undo.
    if (!IsStarted()) {
        return;
    }
    if (background) {
        background->OnClickEvent -= Engine::Bind(this, &MiniGameRoot::OnBackgroundClick);
    }
    if (ListensForUnlock()) {
        Visitor::EventCenter().RemoveListener(EventConst::OnMiniGameUnlock,
                                              UnlockListener(this, &MiniGameRoot::OnMiniGameUnlock));
    }
}

void MiniGameRoot::Show() {
    // The object stays active while a hide is waiting. With hideDelay at 0.5, a Show 0.2 seconds
    // after Hide returns here, and the panel closes 0.3 seconds later.
    if (IsActive()) {
        return;
    }
    Visitor::SetMiniGameRootClose(Engine::Bind(this, &MiniGameRoot::Hide));
    Owner().SetActive(true);
    if (onShowTweener) {
        onShowTweener->Play();
    }
    OrlimGame::OrlimTool::TurnTriggers(onShowTriggers, true);
}

void MiniGameRoot::Hide() {
    if (onHideTweener) {
        onHideTweener->Play();
    }
    OrlimGame::OrlimTool::TurnTriggers(onHideTriggers, true);
    // On the framework's driver, which outlives the scene: a panel shown again meanwhile still closes.
    DelayUtility::Run(hideDelay, [panel = Engine::Ref<MiniGameRoot>(this)] {
        // Tested when the delay ends, since the panel may have been destroyed in the meantime.
        if (panel) {
            panel->InternalHide();
        }
    });
}

void MiniGameRoot::InternalHide() {
    Owner().SetActive(false);
}

void MiniGameRoot::OnBackgroundClick(const Engine::PointerEvent&) {
    Hide();
}

void MiniGameRoot::OnMiniGameUnlock(OrlimGame::AnyValue id) {
    const auto* flag = std::any_cast<std::string>(&id);
    // The event is shared by all games, so an unlock of another game, or a payload that is no
    // string, is passed over.
    if (!flag || !miniGame || *flag != miniGame->miniGameID) {
        return;
    }
    // The two delays add up: with unlockDelay 0.5 and hideDelay 1, the panel switches off about
    // 1.5 seconds after the unlock.
    DelayUtility::Run(unlockDelay, [panel = Engine::Ref<MiniGameRoot>(this)] {
        if (panel) {
            panel->Hide();
        }
    });
}

void MiniGameRoot::Describe(Engine::TypeBuilder<MiniGameRoot>& type) {
    type.Base<BaseObject>()
        .Field("background", &MiniGameRoot::background)
        .Field("hideDelay", &MiniGameRoot::hideDelay)
        .Field("onShowTweener", &MiniGameRoot::onShowTweener)
        .Field("onHideTweener", &MiniGameRoot::onHideTweener)
        .Field("onShowTriggers", &MiniGameRoot::onShowTriggers)
        .Field("onHideTriggers", &MiniGameRoot::onHideTriggers)
        .Field("hideOnAwake", &MiniGameRoot::hideOnAwake)
        .Field("hideOnGameUnlock", &MiniGameRoot::hideOnGameUnlock)
        .Field("unlockDelay", &MiniGameRoot::unlockDelay)
        .Method("Show", &MiniGameRoot::Show)
        .Method("Hide", &MiniGameRoot::Hide)
        .Method("InternalHide", &MiniGameRoot::InternalHide);
}

} // namespace Quarrow

/*
 * Runs a timer that every reset starts over and, once more than a second has passed, compares the
 * game clock with the watched times. The first watcher that matches may unlock its flag and hide
 * the panel; then the event goes out, and last the virtual OnWatcherMatched deals with
 * achievements. A flag marks the timed check as done until ResetNotifier clears it, so hands left
 * at rest are checked once.
 */
#include "game/content/minigames/clocks/B1ClockNotifier.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/data/achievements/SocialManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/scene/minigames/MiniGameRoot.h"
#include "game/core/utility/GameAttributes.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

constexpr float restSeconds = 1.0f;

} // namespace

void B1ClockNotifier::ResetNotifier() {
    _notifyFlag = false;
    _notifyTime = 0;
}

void B1ClockNotifier::Update() {
    _notifyTime += Engine::Application::Current()->GetTime().DeltaTime();
    // The timer keeps counting after the check, so only the flag stops it from running again every
    // frame.
    if (_notifyTime > restSeconds && !_notifyFlag) {
        // Set before the check, so that a reset made while the event is being handled is not
        // overwritten.
        _notifyFlag = true;
        TryNotifyTime();
    }
}

void B1ClockNotifier::TryNotifyTime() {
    const ClockTime now = Clock::CurrentTime();
    for (size_t i = 0; i < timeWatchers.size(); ++i) {
        // A copy: the time posted below stays valid even if a handler changes the list.
        const B1ClockWatcher watcher = timeWatchers[i];
        if (!(watcher.time == now)) {
            continue;
        }
        // The panel hides only when the flag is newly unlocked; on a later match it stays open,
        // though the event still goes out.
        if (watcher.isUnlockGame && !Visitor::MiniGame().IsUnlock(watcher.gameID)) {
            Visitor::MiniGame().Unlock(watcher.gameID);
            if (miniGameRoot) {
                miniGameRoot->Hide();
            }
        }
        Visitor::EventCenter().PostEvent(EventConst::ClockTimeNotify, OrlimGame::AnyValue(watcher.time));
        OnWatcherMatched(i);
        return;
    }
}

void B1ClockNotifier::OnWatcherMatched(size_t index) {
    auto& social = Visitor::Social();
    auto& flags = Visitor::MiniGame();
    // Reads the flags of the first two watchers, whichever one matched, so they may be reached in
    // either order. The match unlocks its flag before this runs, so the second of them counts at
    // once.
    if (timeWatchers.size() >= 2 && flags.IsUnlock(timeWatchers[0].gameID) && flags.IsUnlock(timeWatchers[1].gameID) &&
        !social.IsAchievementUnlocked("B_3")) {
        social.UnlockAchievement("B_3");
    }
    // The third watcher in the list: reordering the list moves this achievement to another time.
    if (index == 2 && !social.IsAchievementUnlocked("B_4")) {
        social.UnlockAchievement("B_4");
    }
}

void B1ClockWatcher::Describe(Engine::TypeBuilder<B1ClockWatcher>& type) {
    type.Field("desc", &B1ClockWatcher::desc)
        .Field("isUnlockGame", &B1ClockWatcher::isUnlockGame)
        .Field("gameID", &B1ClockWatcher::gameID)
        .Attribute(FlagIdAttribute())
        .Field("time", &B1ClockWatcher::time)
        .Field("canFistcloseGameRoot", &B1ClockWatcher::canFistcloseGameRoot);
}

void B1ClockNotifier::Describe(Engine::TypeBuilder<B1ClockNotifier>& type) {
    type.Base<BaseObject>()
        .Field("timeWatchers", &B1ClockNotifier::timeWatchers)
        .Field("miniGameRoot", &B1ClockNotifier::miniGameRoot)
        .Method("ResetNotifier", &B1ClockNotifier::ResetNotifier)
        .Method("TryNotifyTime", &B1ClockNotifier::TryNotifyTime);
}

void P2_1ClockNotifier::Describe(Engine::TypeBuilder<P2_1ClockNotifier>& type) {
    type.Base<B1ClockNotifier>();
}

} // namespace Quarrow

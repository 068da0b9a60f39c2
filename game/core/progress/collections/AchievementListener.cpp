/*
 * Turns three signals into what the player sees or earns. A picked puzzle piece opens a pop-up
 * with the collection's progress, a high enough bubble count unlocks an achievement, and an unlock
 * reported by the social manager opens the achievement pop-up. Init makes the subscriptions, so
 * nothing is announced before it has run.
 */
#include "game/core/progress/collections/AchievementListener.h"

#include "engine/core/Log.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/achievements/AchievementCfg.h"
#include "framework/data/achievements/SocialManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/progress/collections/AchievementPuzzleManager.h"
#include "game/interface/windows/collections/PopWindows.h"

namespace Quarrow {

using OrlimGame::Visitor;

void AchievementListener::Init() {
    if (inited) {
        return;
    }
    // Without this flag a second call would subscribe the handlers twice and each signal would be
    // handled twice.
    inited = true;
    auto& events = Visitor::EventCenter();
    events.AddListener(EventConst::PickUpPuzzle,
                       OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(this, &AchievementListener::OnPickUpPuzzle));
    events.AddListener(EventConst::ClickBubble,
                       OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(this, &AchievementListener::OnClickBubble));
    OrlimGame::SocialManager::Instance().On_AchievementUnlockHandle +=
        Engine::Delegate<void(const std::string&)>::Bind(this, &AchievementListener::OnAchievementUnlock);
}

void AchievementListener::OnPickUpPuzzle(OrlimGame::AnyValue puzzleID) {
    // Only the pop-up is skipped here: PickUp records the piece before it posts the event.
    if (!Visitor::Logic() || !Visitor::Window()) {
        return;
    }
    const std::string* id = std::any_cast<std::string>(&puzzleID);
    auto args = std::make_shared<PopAchievementPuzzleArgs>();
    // The new piece is already counted: the fifth piece shows 5, not 4.
    args->currentNum = AchievementPuzzleManager::Instance().PuzzleCount();
    args->totalNum = AchievementPuzzleManager::TotalPuzzleCount();
    // A payload that is not a string still opens the pop-up, with an empty id.
    args->puzzleID = id ? *id : std::string();
    PuzzlePopWindow::Instance()->ShowPuzzlePop(args);
}

void AchievementListener::OnClickBubble(OrlimGame::AnyValue count) {
    const int* taps = std::any_cast<int>(&count);
    auto& social = OrlimGame::SocialManager::Instance();
    // Ten taps are not enough, the eleventh unlocks. Once unlocked, later counts do nothing.
    if (taps && *taps > 10 && !social.IsAchievementUnlocked(BubbleAchievement)) {
        social.UnlockAchievement(BubbleAchievement);
    }
}

void AchievementListener::OnAchievementUnlock(const std::string& achievementID) {
    // Looked up before the managers are tested, so a missing row is logged even when no pop-up
    // could open.
    const OrlimGame::AchievementVO* row = OrlimGame::AchievementCfg::Instance().Find(achievementID);
    if (!row) {
        Engine::Log::Error("the achievement {} has no row in the achievement table; it shows no pop-up", achievementID);
        return;
    }
    if (Visitor::Logic() && Visitor::Window()) {
        AchievementPopWindow::Instance()->ShowAchievement(*row);
    }
}

} // namespace Quarrow

namespace OrlimGame {

Quarrow::AchievementListener& Visitor::achievementListener() {
    return *RunState::Of().Single<Quarrow::AchievementListener>();
}

} // namespace OrlimGame

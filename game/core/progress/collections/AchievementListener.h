#pragma once

#include "engine/core/Object.h"
#include "framework/core/EventCenter.h"

#include <string>

namespace Quarrow {

/// Announces what the player collects: a picked puzzle piece and an unlocked achievement go to their pop-ups, and
/// a long run of taps on bubbles unlocks the bubble achievement. One for the run, made by the launcher.
class AchievementListener : public Engine::Object {
public:
    /// The achievement that more than ten taps on bubbles unlock.
    static constexpr const char* BubbleAchievement = "7";

    /// Listens from now on; a second call does nothing.
    void Init();

private:
    void OnPickUpPuzzle(OrlimGame::AnyValue puzzleID);
    void OnClickBubble(OrlimGame::AnyValue count);
    void OnAchievementUnlock(const std::string& achievementID);

    bool inited = false;
};

} // namespace Quarrow

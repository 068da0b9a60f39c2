#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/data/achievements/BaseSocialPlatform.h"

#include <cstdint>
#include <memory>
#include <string>

namespace OrlimGame {

/// The one achievement manager of the run: takes progress reports as counts or percentages, unlocks, cleans and
/// resets achievements through the active platform, and announces shown progress, unlocks and resets. It keeps no
/// progress itself. Without a platform its reports still raise their events, but nothing is stored.
class SocialManager : public Engine::Object {
public:
    using AchievementProgressHandle =
        Engine::Delegate<void(const std::string& achievementId, uint32_t current, uint32_t max)>;
    using AchievementUnlockHandle = Engine::Delegate<void(const std::string& achievementId)>;
    using AchievementResetHandle = Engine::Delegate<void()>;

    /// The run's manager, made on first use.
    static SocialManager& Instance();

    Engine::Chain<const std::string&, uint32_t, uint32_t> On_AchievementProgressHandle;
    Engine::Chain<const std::string&> On_AchievementUnlockHandle;
    Engine::Chain<> On_AchievementResetHandle;

    /// Without a platform, logs the error and stays without one. `initFinish` runs once the platform says it is
    /// ready; a platform that is ready at once never says so.
    void Init(std::shared_ptr<BaseSocialPlatform> socialPlatform, BaseSocialPlatform::InitFinish initFinish);
    const std::shared_ptr<BaseSocialPlatform>& ActivePlatform() const { return _socialPlatform; }

    /// 0 without a platform.
    float GetAchieveProgress(const std::string& achievementId);
    bool IsAchievementUnlocked(const std::string& achievementId);
    /// Shows the count (the count already reached added first when `isAdd`), then stores it as a percentage. The
    /// total must be above 0.
    void ReportAchievementProgress(const std::string& achievementId, uint32_t currentCount, uint32_t totalCount,
                                   bool isAdd);
    /// An unlocked achievement ignores it; 100 or more unlocks.
    void ReportAchievementProgress(const std::string& achievementId, float progress, bool isAdd);
    void ShowAchievementProgress(const std::string& achievementId, uint32_t current, uint32_t max);
    /// Raises the unlock event every time, also for an achievement unlocked before.
    void UnlockAchievement(const std::string& achievementId);
    /// Neither unlocks nor raises an event.
    void SetAchieveProgress(const std::string& achievementId, float progress);
    void CleanAchievement(const std::string& achievementId);
    /// Cleans every achievement of the table, then raises the reset event once.
    void ResetAllAchievement();
    /// Tells the platform of every achievement of the table that is already unlocked; raises no event.
    void CheckUnlockData();

private:
    void OnInitFinish();

    std::shared_ptr<BaseSocialPlatform> _socialPlatform;
    BaseSocialPlatform::InitFinish _initFinish;
};

} // namespace OrlimGame

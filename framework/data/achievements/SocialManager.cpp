/*
 * Carries achievement reports from the game to the active platform and raises the matching events.
 * A count is turned into a percentage and passed to the percentage overload, which either stores
 * it or, from 100 on, goes through UnlockAchievement. There is no separate unlocked flag: an
 * achievement is unlocked when its stored progress is at least 100. Init must supply a platform
 * before progress can be kept, and once that platform reports ready, stored unlocks are sent to it
 * again.
 */
#include "framework/data/achievements/SocialManager.h"

#include "engine/core/Log.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/achievements/AchievementCfg.h"

#include <cmath>

namespace OrlimGame {

SocialManager& SocialManager::Instance() {
    return *RunState::Of().Single<SocialManager>();
}

SocialManager& Visitor::Social() {
    return SocialManager::Instance();
}

// Both members are set before the platform starts, since it may report ready from inside its own
// Init and OnInitFinish reads them. Without a platform the callback is held but not run.
void SocialManager::Init(std::shared_ptr<BaseSocialPlatform> socialPlatform,
                         BaseSocialPlatform::InitFinish initFinish) {
    _socialPlatform = std::move(socialPlatform);
    _initFinish = std::move(initFinish);
    if (!_socialPlatform) {
        Engine::Log::Error("未实现SocialPlatform！");
        return;
    }
    // The local copy keeps the platform alive through the call, even if the finish callback sets
    // another one.
    auto platform = _socialPlatform;
    platform->Init(Engine::Bind(this, &SocialManager::OnInitFinish));
}

// Stored unlocks reach the platform before the caller hears that it is ready.
void SocialManager::OnInitFinish() {
    CheckUnlockData();
    // Taken out and cleared before the call, so a second ready report runs nothing and a callback
    // that calls Init again does not lose its new callback.
    BaseSocialPlatform::InitFinish call = std::move(_initFinish);
    _initFinish = {};
    if (call) {
        call();
    }
}

void SocialManager::CheckUnlockData() {
    if (!_socialPlatform) {
        return;
    }
    auto platform = _socialPlatform;
    for (const AchievementVO& vo : AchievementCfg::Instance().ConfigList()) {
        if (platform->Internal_GetAchieveProgress(vo.id) >= 100) {
            // Calls the platform directly, because the manager's own UnlockAchievement would raise
            // the unlock event for old unlocks too.
            platform->UnlockAchievement(vo.id);
        }
    }
}

float SocialManager::GetAchieveProgress(const std::string& achievementId) {
    return _socialPlatform ? _socialPlatform->Internal_GetAchieveProgress(achievementId) : 0.0f;
}

bool SocialManager::IsAchievementUnlocked(const std::string& achievementId) {
    return _socialPlatform && _socialPlatform->Internal_GetAchieveProgress(achievementId) >= 100;
}

// With 40 stored, a total of 5 and 1 added, the count already reached is 40 * 5 / 100 = 2, so 3 of
// 5 is shown and about 60 is stored. The progress event comes before the store, so a handler that
// asks for the progress still gets the old value.
void SocialManager::ReportAchievementProgress(const std::string& achievementId, uint32_t currentCount,
                                              uint32_t totalCount, bool isAdd) {
    const float prev = GetAchieveProgress(achievementId);
    if (isAdd) {
        // A stored third reads back a hair above its count; without the margin the ceiling counts it twice.
        const float reached = std::ceil(prev * static_cast<float>(totalCount) / 100.0f - 0.001f);
        // With nothing stored the margin makes the value slightly negative and its ceiling zero,
        // so nothing is added.
        currentCount += reached > 0 ? static_cast<uint32_t>(reached) : 0u;
    }
    ShowAchievementProgress(achievementId, currentCount, totalCount);
    // The count already includes the earlier progress; passing true here would add that progress a
    // second time.
    ReportAchievementProgress(achievementId, static_cast<float>(currentCount) / static_cast<float>(totalCount) * 100.0f,
                              false);
}

// Adding 40 to a stored 70 gives 110 and unlocks. Without isAdd the value replaces the stored one,
// even by a lower one: 30 over 50 stores 30. Without a platform the earlier progress counts as 0.
void SocialManager::ReportAchievementProgress(const std::string& achievementId, float progress, bool isAdd) {
    float prev = 0;
    if (_socialPlatform) {
        prev = _socialPlatform->Internal_GetAchieveProgress(achievementId);
        if (prev >= 100) {
            return;
        }
    }
    if (isAdd) {
        progress = prev + progress;
    }
    if (progress >= 100) {
        UnlockAchievement(achievementId);
        // UnlockAchievement has already stored 100, so there is nothing left to store.
        return;
    }
    if (_socialPlatform) {
        _socialPlatform->Internal_SetAchieveProgress(achievementId, progress);
    }
}

// Stores nothing; the platform is told first, then the event's listeners.
void SocialManager::ShowAchievementProgress(const std::string& achievementId, uint32_t current, uint32_t max) {
    if (auto platform = _socialPlatform) {
        platform->ShowAchievementProgress(achievementId, current, max);
    }
    On_AchievementProgressHandle(achievementId, current, max);
}

void SocialManager::UnlockAchievement(const std::string& achievementId) {
    if (auto platform = _socialPlatform) {
        // Stored before the platform and the listeners are told, so a handler that asks
        // IsAchievementUnlocked finds it unlocked.
        platform->Internal_SetAchieveProgress(achievementId, 100);
        platform->UnlockAchievement(achievementId);
    }
    On_AchievementUnlockHandle(achievementId);
}

// A value of 100 makes the achievement count as unlocked, but the platform's own unlock call waits
// until CheckUnlockData or UnlockAchievement runs.
void SocialManager::SetAchieveProgress(const std::string& achievementId, float progress) {
    if (auto platform = _socialPlatform) {
        platform->Internal_SetAchieveProgress(achievementId, progress);
    }
}

void SocialManager::CleanAchievement(const std::string& achievementId) {
    if (auto platform = _socialPlatform) {
        // With the progress back at 0, CheckUnlockData no longer reports it as unlocked and new
        // reports count again.
        platform->Internal_SetAchieveProgress(achievementId, 0);
        platform->ResetAchievement(achievementId);
    }
}

void SocialManager::ResetAllAchievement() {
    for (const AchievementVO& vo : AchievementCfg::Instance().ConfigList()) {
        CleanAchievement(vo.id);
    }
    // Raised after the loop, so a listener sees the whole table cleaned; it is raised without a
    // platform too.
    On_AchievementResetHandle();
}

} // namespace OrlimGame

#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace OrlimGame {

/// Where achievement progress lives: the base keeps each progress in the Global save store, and a subclass adds the
/// calls that show, unlock and clean an achievement on an outside achievement service. Made with Engine::Make.
class BaseSocialPlatform : public Engine::Object {
public:
    using InitFinish = Engine::Delegate<void()>;

    /// Stores the callback, then starts the platform.
    void Init(InitFinish initFinish);
    /// A platform calls this once it is ready; the callback stays held.
    void InitFinishCallBack();

    /// "EAchieve_" and the id.
    static std::string GetAchievementSaveKey(const std::string& achievementId);

    float Internal_GetAchieveProgress(const std::string& id) { return OnGetAchieveProgress(id); }
    void Internal_SetAchieveProgress(const std::string& id, float progress) { OnSetAchieveProgress(id, progress); }
    void ShowAchievementProgress(const std::string& id, uint32_t current, uint32_t max) {
        OnShowAchProgressImplement(id, current, max);
    }
    void UnlockAchievement(const std::string& id) { OnUnlockAchievementImplement(id); }
    void ResetAchievement(const std::string& id) { OnCleanAchievementImplement(id); }

    virtual void OnInitHandle() {}
    virtual void OnShowAchProgressImplement(const std::string& achievementId, uint32_t current, uint32_t max) = 0;
    virtual void OnUnlockAchievementImplement(const std::string& achievementId) = 0;
    virtual void OnCleanAchievementImplement(const std::string& achievementId) = 0;
    /// 0 when nothing is stored.
    virtual float OnGetAchieveProgress(const std::string& achievementId);
    /// Stores at most 100.
    virtual void OnSetAchieveProgress(const std::string& achievementId, float progress);

private:
    InitFinish _initFinish;
};

/// The application's platform: progress in the Global save store and no outside service.
class DefaultSocialPlatform : public BaseSocialPlatform {
public:
    void OnShowAchProgressImplement(const std::string&, uint32_t, uint32_t) override {}
    void OnUnlockAchievementImplement(const std::string&) override {}
    void OnCleanAchievementImplement(const std::string&) override {}
};

} // namespace OrlimGame

/*
 * Keeps achievement progress as a percentage in the Global save store and tells the owner when a
 * platform is ready. Init holds the callback and starts the subclass through OnInitHandle, and the
 * subclass answers with InitFinishCallBack. Reads and writes build the same save key, so they meet
 * at one entry per achievement.
 */
#include "framework/data/achievements/BaseSocialPlatform.h"

#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"

#include <algorithm>

namespace OrlimGame {

void BaseSocialPlatform::Init(InitFinish initFinish) {
    // Held before the platform starts, because OnInitHandle may already call InitFinishCallBack.
    _initFinish = std::move(initFinish);
    OnInitHandle();
}

void BaseSocialPlatform::InitFinishCallBack() {
    if (_initFinish) {
        // Runs a copy, so a callback that calls Init again can replace the held one while it runs.
        InitFinish call = _initFinish;
        call();
    }
}

// Id "a1" gives "EAchieve_a1". Another prefix would leave progress already saved under the old
// keys unread.
std::string BaseSocialPlatform::GetAchievementSaveKey(const std::string& achievementId) {
    return "EAchieve_" + achievementId;
}

float BaseSocialPlatform::OnGetAchieveProgress(const std::string& achievementId) {
    return Visitor::SaveData()->Global()->GetFloat(GetAchievementSaveKey(achievementId), 0.0f);
}

// A progress of 130 is stored as 100.
void BaseSocialPlatform::OnSetAchieveProgress(const std::string& achievementId, float progress) {
    Visitor::SaveData()->Global()->SetFloat(GetAchievementSaveKey(achievementId), std::min(progress, 100.0f));
}

} // namespace OrlimGame

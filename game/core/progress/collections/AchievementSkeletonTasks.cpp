/*
 * Two tree tasks turn an achievement's saved count into a stage, then show that stage's object and
 * play its clip on the skeleton. Both tasks read the count through ReadStage and hold it to each
 * list separately with ClampStage, because the clip and object lists may differ in length. The
 * first task succeeds within its start; the second stays running until its one-shot clip reports
 * back to OnClickAnimComplete. That callback and OnActionEnd share the maskOpen flag, so whichever
 * comes first closes the mask and the other leaves it alone.
 */
#include "game/core/progress/collections/AchievementSkeletonTasks.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/interaction/attributes/AchievementIdAttribute.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/core/progress/AchievementSaveData.h"
#include "game/interface/windows/MaskWindow.h"

#include <algorithm>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

// The count comes back through the second argument of CheckisFinish; the finished flag it returns
// is not needed here. Starting from 0 gives the first stage if the call leaves the argument as it
// was.
int ReadStage(const std::string& achievementID) {
    int schedule = 0;
    Achievement_Schedule_SaveData::Shared()->CheckisFinish(achievementID, schedule);
    return schedule;
}

} // namespace

// With three entries, -1 gives 0, 1 stays 1 and 5 gives 2. The empty list is handled first because
// std::clamp is undefined when its upper bound is below its lower one, here -1 below 0. Callers
// must test for a negative result before indexing.
int ClampStage(int index, size_t count) {
    if (count == 0) {
        return -1;
    }
    return std::clamp(index, 0, static_cast<int>(count) - 1);
}

void ShowAchievementStage(const std::vector<Engine::Ref<Engine::SceneObject>>& showObj, int index) {
    const int stage = ClampStage(index, showObj.size());
    if (stage < 0) {
        return;
    }
    const Engine::Ref<Engine::SceneObject>& shown = showObj[static_cast<size_t>(stage)];
    // Objects are compared by address, not by position in the list. If the stage's own entry is
    // null, the other objects are still switched off and nothing is switched on.
    for (const auto& entry : showObj) {
        // An object that serves several stages stays on.
        if (entry && !(shown && &*entry == &*shown)) {
            entry->SetActive(false);
        }
    }
    if (shown) {
        shown->SetActive(true);
    }
}

void InitAchievementSkeleton::OnActionStart() {
    // A controller that already exists is kept, and a task without a skeleton still shows its
    // object.
    if (!_ctl && skAnim) {
        _ctl = OrlimGame::SKAnimCtl::Create(skAnim);
    }
    index = ReadStage(achievementID);
    Engine::Log::Info("{} 当前阶段 {}", achievementID, index);
    ShowAchievementStage(showObj, index);
    // With a count of 4, five objects and three clips, the object is entry 4 while the clip is
    // entry 2.
    const int clip = ClampStage(index, initAnim.size());
    if (clip < 0) {
        Engine::Log::Error("{}: the achievement {} has no stage clips", Where(), achievementID);
    } else if (_ctl) {
        _ctl->SetAnimation(trackIndex, initAnim[static_cast<size_t>(clip)], true, {});
    }
    TaskSuccess();
}

void InitAchievementSkeleton::OnActionEnd() {
    if (_ctl) {
        _ctl->Destroy();
    }
}

void InitAchievementSkeleton::Describe(Engine::TypeBuilder<InitAchievementSkeleton>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("skAnim", &InitAchievementSkeleton::skAnim)
        .Field("achievementID", &InitAchievementSkeleton::achievementID)
        .Attribute(OrlimGame::AchievementIdAttribute())
        .Field("initAnim", &InitAchievementSkeleton::initAnim)
        .Field("showObj", &InitAchievementSkeleton::showObj)
        .Field("trackIndex", &InitAchievementSkeleton::trackIndex)
        .Field("index", &InitAchievementSkeleton::index);
}

void ClickAchievementSkeleton::OnActionStart() {
    if (!_ctl && skAnim) {
        _ctl = OrlimGame::SKAnimCtl::Create(skAnim);
    }
    _isComplete = false;
    index = ReadStage(achievementID);
    // The tap is already in the count, so the clip for the first tap is entry 0 at a count of 1. A
    // count of 0 gives -1, which the clamp brings back to 0. With continuous interaction the count
    // is used as it stands.
    if (!isContinuousInteraction) {
        --index;
    }
    Engine::Log::Info("{} 点击阶段 {}", achievementID, index);
    const int clip = ClampStage(index, clickAnim.size());
    // Without a clip no callback would ever arrive, so the task shows the object and succeeds
    // here, before the mask is opened.
    if (clip < 0 || !_ctl) {
        Engine::Log::Error("{}: the achievement {} has no tap clips or no skeleton", Where(), achievementID);
        ShowAchievementStage(showObj, index);
        _isComplete = true;
        TaskSuccess();
        return;
    }
    if (const auto& windows = Visitor::Window()) {
        windows->Open(MaskWindow::Instance());
        maskOpen = true;
    }
    _ctl->SetAnimation(trackIndex, clickAnim[static_cast<size_t>(clip)], false,
                       Engine::Bind(this, &ClickAchievementSkeleton::OnClickAnimComplete));
    ShowAchievementStage(showObj, index);
}

void ClickAchievementSkeleton::OnClickAnimComplete() {
    // Only the first completion of a run counts; a later call must not restart the looping clip or
    // report success twice.
    if (_isComplete) {
        return;
    }
    _isComplete = true;
    // This list is clamped by its own length. When it is empty, no looping clip follows and the
    // task still succeeds.
    const int clip = ClampStage(index, clickEndAnim.size());
    if (clip >= 0 && _ctl) {
        _ctl->SetAnimation(trackIndex, clickEndAnim[static_cast<size_t>(clip)], true, {});
    }
    if (maskOpen && Visitor::Window()) {
        Visitor::Window()->Close(MaskWindow::Instance(), true);
    }
    // Cleared so that OnActionEnd does not close the mask a second time.
    maskOpen = false;
    TaskSuccess();
}

void ClickAchievementSkeleton::OnActionEnd() {
    // A run stopped before its clip ended must not leave the scene under the mask.
    if (maskOpen && Visitor::Window()) {
        Visitor::Window()->Close(MaskWindow::Instance(), true);
    }
    maskOpen = false;
    if (_ctl) {
        _ctl->Destroy();
    }
}

void ClickAchievementSkeleton::Describe(Engine::TypeBuilder<ClickAchievementSkeleton>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("skAnim", &ClickAchievementSkeleton::skAnim)
        .Field("achievementID", &ClickAchievementSkeleton::achievementID)
        .Attribute(OrlimGame::AchievementIdAttribute())
        .Field("clickAnim", &ClickAchievementSkeleton::clickAnim)
        .Field("clickEndAnim", &ClickAchievementSkeleton::clickEndAnim)
        .Field("showObj", &ClickAchievementSkeleton::showObj)
        .Field("isContinuousInteraction", &ClickAchievementSkeleton::isContinuousInteraction)
        .Field("trackIndex", &ClickAchievementSkeleton::trackIndex)
        .Field("index", &ClickAchievementSkeleton::index);
}

} // namespace Quarrow

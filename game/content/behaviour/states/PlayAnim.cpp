/*
 * Plays a clip through a skeleton controller and turns its completion callback into a task status.
 * OnStart makes the controller, opens the mask if asked and sets the clip; OnAnimComplete only
 * raises _isComplete, and the next OnUpdate turns that into success. Both the callback and OnEnd
 * may close the mask, with _maskOpened keeping them from closing it twice.
 */
#include "game/content/behaviour/states/PlayAnim.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/content/behaviour/states/SceneMask.h"

namespace Quarrow::Nodes {

namespace {

const char* Text(bool value) {
    return value ? "True" : "False";
}

} // namespace

void PlayAnim::OnAwake() {
    if (!skAnim) {
        Engine::Log::Error("{}: the skeleton component of PlayAnim is not set", Owner().Name());
    }
}

void PlayAnim::OnStart() {
    SetStatus(Engine::TaskStatus::Running);
    if (!_ctl && skAnim) {
        _ctl = OrlimGame::SKAnimCtl::Create(skAnim);
    }
    // Cleared before the clip is set, so that a completion reported from then on is not wiped out.
    _isComplete = false;
    Engine::Log::Info("{}  {}    {}", Text(isLoop), Text(showMask), animName);
    if (!_ctl) {
        // Nothing would ever complete the clip: the task ends at once, under no mask.
        Engine::Log::Error("没有设置动画控制器{}     {}", Owner().Name(), animName);
        _isComplete = true;
        return;
    }
    if (!isLoop && showMask) {
        // Open gives false when a service it needs is absent, so the flag stands only for a mask
        // this task has opened.
        _maskOpened = SceneMask::Open();
    }
    Engine::Log::Info("设置动画{}     {}", Owner().Name(), animName);
    _ctl->SetAnimation(trackIndex, animName, isLoop, Engine::Bind(this, &PlayAnim::OnAnimComplete));
}

void PlayAnim::OnAnimComplete() {
    _isComplete = true;
    if (!forceDisplayMask) {
        CloseMask();
    }
}

Engine::TaskStatus PlayAnim::OnUpdate() {
    // A single clip passes once _isComplete is set, by the callback or by a start that found no
    // controller; a loop does not wait for either.
    if (isLoop || _isComplete) {
        TaskSuccess();
    }
    return BaseBTAction::OnUpdate();
}

void PlayAnim::OnEnd() {
    if (_ctl) {
        _ctl->Destroy();
    }
    if (!forceDisplayMask) {
        CloseMask();
    }
}

void PlayAnim::CloseMask() {
    if (_maskOpened) {
        _maskOpened = false;
        SceneMask::Close();
    }
}

void PlayAnim::Describe(Engine::TypeBuilder<PlayAnim>& type) {
    type.Base<BaseBTAction>()
        .Field("skAnim", &PlayAnim::skAnim)
        .Field("animName", &PlayAnim::animName)
        .Field("isLoop", &PlayAnim::isLoop)
        .Field("forceDisplayMask", &PlayAnim::forceDisplayMask)
        .Field("trackIndex", &PlayAnim::trackIndex)
        .Field("showMask", &PlayAnim::showMask);
}

} // namespace Quarrow::Nodes

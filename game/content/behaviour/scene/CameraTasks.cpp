/*
 * Starts camera effects from a behaviour tree and lets the tree wait for their completion
 * callbacks. The fade finishes its task straight from the callback, while the shake and the zoom
 * only set `complete` there and report it at the next update. With `isDirectCompletion` that flag
 * is true from the start, so the tree moves on while the effect still plays. A start hook that
 * catches an exception marks its task as failed and then passes the exception on.
 */
#include "game/content/behaviour/scene/CameraTasks.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/CameraFade.h"
#include "game/core/utility/CameraExt.h"

namespace Quarrow::Nodes {

using Engine::TaskStatus;
using OrlimGame::Visitor;

// A start hook that raises is only logged by the tree; these tasks remember it, so that the tree sees them fail.

void CameraFadeLightToDark::OnActionStart() {
    const auto& fade = Visitor::CameraFade();
    if (!fade) {
        // Nothing to wait for: the scene load that follows still comes.
        TaskSuccess();
        return;
    }
    try {
        fade->LightToDark(duration, Engine::Delegate<void()>::Bind(this, &CameraFadeLightToDark::OnFadeComplete));
    } catch (...) {
        // Without this the task would keep running and wait for a fade that never reports its end.
        TaskFailure();
        throw;
    }
}

void CameraFadeLightToDark::OnFadeComplete() {
    // A later run of the task waits for its own fade; the fade layer runs only the latest completion.
    if (IsRunning()) {
        TaskSuccess();
    }
}

void CameraShake::OnStart() {
    // Set before the tween starts: a callback that came during the call itself would otherwise be
    // overwritten with false.
    complete = isDirectCompletion;
    failed = false;
    try {
        CameraExt::TweenShake(Visitor::SceneCamera(), value, duration,
                              Engine::Delegate<void()>::Bind(this, &CameraShake::OnComplete));
    } catch (...) {
        failed = true;
        throw;
    }
}

TaskStatus CameraShake::OnUpdate() {
    // Tested before `complete`, because a failed start with `isDirectCompletion` leaves `complete`
    // true and would pass for a success.
    if (failed) {
        return TaskStatus::Failure;
    }
    return complete ? TaskStatus::Success : TaskStatus::Running;
}

void CameraShake::OnEnd() {
    complete = false;
}

void ChangeCameraSzie::OnStart() {
    // Both flags are reset ahead of the tween, as in CameraShake, so that nothing from the last
    // run decides this one.
    complete = isDirectCompletion;
    failed = false;
    try {
        auto camera = Visitor::SceneCamera();
        auto done = Engine::Delegate<void()>::Bind(this, &ChangeCameraSzie::OnComplete);
        if (toDefault) {
            // The zoom starts from the camera's current size; the 0 only avoids reading the size
            // of a null camera. `value` plays no part on this branch.
            CameraExt::TweenOrthoSizeToDefault(camera, camera ? camera->OrthographicSize() : 0, duration,
                                               std::move(done));
        } else {
            CameraExt::TweenOrthoSizeTo(camera, value, duration, std::move(done));
        }
    } catch (...) {
        failed = true;
        throw;
    }
}

TaskStatus ChangeCameraSzie::OnUpdate() {
    if (failed) {
        return TaskStatus::Failure;
    }
    return complete ? TaskStatus::Success : TaskStatus::Running;
}

void ChangeCameraSzie::OnEnd() {
    complete = false;
}

void CameraFadeLightToDark::Describe(Engine::TypeBuilder<CameraFadeLightToDark>& type) {
    type.Base<OrlimGame::BaseBTAction>().Field("duration", &CameraFadeLightToDark::duration);
}

// `complete` is registered along with the settings, but OnStart overwrites it, so a configured
// value does not change a run.
void CameraShake::Describe(Engine::TypeBuilder<CameraShake>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("value", &CameraShake::value)
        .Field("duration", &CameraShake::duration)
        .Field("isDirectCompletion", &CameraShake::isDirectCompletion)
        .Field("complete", &CameraShake::complete);
}

void ChangeCameraSzie::Describe(Engine::TypeBuilder<ChangeCameraSzie>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("toDefault", &ChangeCameraSzie::toDefault)
        .Field("value", &ChangeCameraSzie::value)
        .Field("duration", &ChangeCameraSzie::duration)
        .Field("isDirectCompletion", &ChangeCameraSzie::isDirectCompletion)
        .Field("complete", &ChangeCameraSzie::complete);
}

} // namespace Quarrow::Nodes

/*
 * Hands the scene camera's zoom to the camera helpers with Complete as the callback, so that the
 * base runs the listeners before OnComplete here turns the triggers on.
 */
#include "game/core/scene/tweens/TweenCameraOrthoSize.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "framework/core/Visitor.h"
#include "game/core/utility/CameraExt.h"

namespace Quarrow {

void TweenCameraOrthoSize::Play() {
    auto camera = OrlimGame::Visitor::SceneCamera();
    // Without a scene camera nothing starts and Complete is not called, so neither listeners nor
    // triggers hear of this play.
    if (!camera) {
        return;
    }
    auto done = Engine::Bind(this, &TweenCameraOrthoSize::Complete);
    if (toDefault) {
        CameraExt::TweenOrthoSizeToDefault(camera, camera->OrthographicSize(), duration, done);
    } else {
        CameraExt::TweenOrthoSizeTo(camera, value, duration, done);
    }
}

void TweenCameraOrthoSize::OnComplete() {
    TweenBase::OnComplete();
    OrlimGame::OrlimTool::TurnTriggers(OnFinish, true);
}

void TweenCameraOrthoSize::Describe(Engine::TypeBuilder<TweenCameraOrthoSize>& type) {
    type.Base<TweenBase>()
        .Field("toDefault", &TweenCameraOrthoSize::toDefault)
        .Field("value", &TweenCameraOrthoSize::value)
        .Field("duration", &TweenCameraOrthoSize::duration)
        .Field("OnFinish", &TweenCameraOrthoSize::OnFinish);
}

} // namespace Quarrow

/*
 * An alpha value is faded over the sprites and skeletons below a target. Awake collects the
 * drawers once, Play sets the start value and hands the rest to the tween manager, and each step
 * comes back through Apply. The completion hook makes sure that the end value is reached.
 */
#include "game/core/scene/tweens/TweenAlpha.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Quarrow {

void TweenAlpha::OnAwake() {
    TweenBase::OnAwake();
    if (!target) {
        return;
    }
    // Collected only here, so drawers added under the target later are not faded.
    _renderers = target->GetComponentsInChildren<Engine::Drawable>(true);
    for (const auto& renderer : _renderers) {
        auto skeleton = renderer->Owner().GetComponent<Engine::Skeleton>();
        // A skeleton is looked up on each drawer's owner, so two drawers on one object yield the
        // same skeleton; the search keeps it in the list once.
        if (skeleton &&
            std::find(_skeletonRenderers.begin(), _skeletonRenderers.end(), skeleton) == _skeletonRenderers.end()) {
            _skeletonRenderers.push_back(skeleton);
        }
    }
}

void TweenAlpha::Play() {
    // Must come before the tween is made, since the tween reads _progress as its starting point.
    // With 1 to 0, this sets _progress to 1 and the tween runs down from there; without it, a
    // replay would begin at the last value.
    Apply(startValue);
    auto* tweens = Tweens();
    // With no tween manager the fade ends within this call, and Complete still runs so that
    // listeners are told.
    if (!tweens) {
        Apply(endValue);
        Complete();
        return;
    }
    tweens->To(
              *this, [](TweenAlpha& self) { return self._progress; }, &TweenAlpha::Apply, endValue, duration)
        .OnComplete(Engine::Bind(this, &TweenAlpha::Complete));
}

void TweenAlpha::Apply(float value) {
    _progress = value;
    for (const auto& renderer : _renderers) {
        // Only sprites carry a material colour of their own; the fade leaves their tint alone.
        if (auto sprite = renderer.As<Engine::SpriteRenderer>()) {
            sprite->SetMaterialColor(sprite->MaterialColor().WithAlpha(value));
        }
    }
    for (const auto& skeleton : _skeletonRenderers) {
        // A skeleton may have been destroyed since awake, so each is tested on every step.
        if (skeleton) {
            skeleton->SetColor(skeleton->GetColor().WithAlpha(value));
        }
    }
}

void TweenAlpha::OnComplete() {
    TweenBase::OnComplete();
    // Skips a needless pass over all drawers when the last step was close enough: for an end value
    // of 0, 0.0005 is left alone and 0.01 is set to 0.
    if (std::abs(_progress - endValue) > 0.001f) {
        Apply(endValue);
    }
}

void TweenAlpha::Describe(Engine::TypeBuilder<TweenAlpha>& type) {
    type.Base<TweenBase>()
        .Field("target", &TweenAlpha::target)
        .Field("startValue", &TweenAlpha::startValue)
        .Field("endValue", &TweenAlpha::endValue)
        .Field("duration", &TweenAlpha::duration);
}

} // namespace Quarrow

/*
 * Drives a 2D light's intensity from one tweened progress value between 0 and 1. Begin builds a
 * tween sequence that calls SetProgress, which stores the progress and puts the matching intensity
 * on the light. The sequence is kept so that Stop, OnDisable or another Begin can kill it. The
 * progress outlives the sequence, so a restart carries on from there.
 */
#include "game/content/ambient/lights/LightEffect.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Quarrow {

float LightIntensityAt(float begin, float end, float progress) {
    // Clamping keeps an overshooting ease within the two ends: from 2 to 6, progress 0.25 gives 3
    // and progress 1.5 gives 6.
    return begin + std::clamp(progress, 0.0f, 1.0f) * (end - begin);
}

void LightEffectObject::Describe(Engine::TypeBuilder<LightEffectObject>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Method("Begin", &LightEffectObject::Begin)
        .Method("Stop", &LightEffectObject::Stop);
}

void LightIntensityEffect::OnEnable() {
    LightEffectObject::OnEnable();
    if (startOnEnable) {
        Begin();
    }
}

void LightIntensityEffect::OnDisable() {
    LightEffectObject::OnDisable();
    Stop();
}

void LightIntensityEffect::SetProgress(float value) {
    _progress = value;
    if (light2D) {
        light2D->SetIntensity(LightIntensityAt(begin, end, value));
    }
}

bool LightIntensityEffect::IsPlaying() const {
    // A sequence that ran out by itself is still held here, so holding one is not enough to count
    // as playing.
    return _sequence && _sequence->IsActive();
}

void LightIntensityEffect::Begin() {
    // The old run must die first, or two sequences would write the same progress.
    if (_sequence) {
        _sequence->Kill();
    }
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        return;
    }
    auto progressTo = [&](float value) {
        return tweens->To(*this, &LightIntensityEffect::Progress, &LightIntensityEffect::SetProgress, value, duration)
            .SetEase(ease);
    };
    Engine::Sequence sequence = tweens->MakeSequence();
    sequence.Append(progressTo(1));
    // A loop holds the way up and the way back as one pass and repeats endlessly; otherwise a pass
    // is only the way to 1, run `playCount` times.
    if (loop) {
        sequence.Append(progressTo(0));
        sequence.SetLoops(-1, loopType);
    } else {
        sequence.SetLoops(playCount, loopType);
    }
    sequence.Play();
    _sequence = sequence;
}

void LightIntensityEffect::Stop() {
    if (_sequence) {
        _sequence->Kill();
        _sequence.reset();
    }
}

void LightIntensityEffect::Describe(Engine::TypeBuilder<LightIntensityEffect>& type) {
    type.Base<LightEffectObject>()
        .Field("light2D", &LightIntensityEffect::light2D)
        .Field("startOnEnable", &LightIntensityEffect::startOnEnable)
        .Field("loop", &LightIntensityEffect::loop)
        .Field("playCount", &LightIntensityEffect::playCount)
        .Field("loopType", &LightIntensityEffect::loopType)
        .Field("duration", &LightIntensityEffect::duration)
        .Field("begin", &LightIntensityEffect::begin)
        .Field("end", &LightIntensityEffect::end)
        .Field("ease", &LightIntensityEffect::ease);
}

} // namespace Quarrow

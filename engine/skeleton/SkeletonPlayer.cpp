/*
 * Keeps a pose and an animation state in step with a handful of settings. Time goes into the
 * state, the state is applied to the pose, and the pose is compared with the last one shown to
 * decide whether the version rises. The accessors and playing calls go through EnsureBuilt, so
 * settings may be filled in before anything is built from them.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ScopeGuard.h"
#include "engine/skeleton/SkeletonAnimator.h"

#include <cmath>

namespace Engine {

std::string SkeletonPlayer::HostLabel() const {
    return Host().Label();
}

void SkeletonPlayer::EnsureBuilt() {
    // Compares the data itself and not just a flag, because the type description binds the `data`
    // field directly and a write there does not pass through SetData. The flag covers null data,
    // where both pointers are equal before the first build.
    if (!everBuilt || built != data) {
        Rebuild();
    }
}

void SkeletonPlayer::SetData(std::shared_ptr<SkeletonData> value) {
    if (everBuilt && value == data) {
        return;
    }
    data = std::move(value);
    Rebuild();
}

void SkeletonPlayer::Rebuild() {
    if (rebuilding) {
        Log::Error("{}: a skeleton was rebuilt from inside its own rebuild", HostLabel());
        return;
    }
    FlagScope guard(rebuilding);
    // Recorded before the steps below, so that an EnsureBuilt reached from within them finds the
    // build done and does not ask for another.
    built = data;
    everBuilt = true;
    state.SetOwner(Host().weak_from_this());
    state.SetData(data);
    state.SetDefaultMix(defaultMix);
    pose = SkeletonPose(data);
    if (data) {
        if (!skin.empty() && !pose.SetSkin(skin)) {
            Log::Error("{}: no skin \"{}\" in the skeleton {}", HostLabel(), skin, data->Path());
        }
        if (!clip.empty()) {
            state.SetClip(0, clip, loop);
        }
    }
    PoseNow();
    // The guard is still set here: a handler may use State or Pose, but a call to Rebuild is
    // refused with the log line.
    if (!onRebuilt.Empty()) {
        onRebuilt.Call(HostLabel(), "rebuild");
    }
}

AnimationState& SkeletonPlayer::State() {
    EnsureBuilt();
    return state;
}

SkeletonPose& SkeletonPlayer::Pose() {
    EnsureBuilt();
    return pose;
}

const std::string& SkeletonPlayer::ClipName() {
    const auto current = State().Current(0);
    static const std::string none;
    return current ? current->ClipName() : none;
}

void SkeletonPlayer::SetClip(const std::string& name) {
    EnsureBuilt();
    if (name.empty()) {
        clip.clear();
        state.ClearTrack(0);
        PoseNow();
        return;
    }
    // The setting follows only when the state accepts the name, so an unknown clip never becomes
    // the one a rebuild starts.
    if (state.SetClip(0, name, loop)) {
        clip = name;
        PoseNow();
    }
}

void SkeletonPlayer::SetTimeScale(float value) {
    timeScale = std::isfinite(value) && value > 0 ? value : 0;
}

bool SkeletonPlayer::SetSkin(const std::string& name) {
    EnsureBuilt();
    if (!pose.SetSkin(name)) {
        Log::Error("{}: no skin \"{}\" in the skeleton {}", HostLabel(), name, data ? data->Path() : "(none)");
        return false;
    }
    skin = name;
    // Rest values first, then the clips over them, so what no clip keys does not linger from
    // before the change.
    pose.SetToSetupPose();
    PoseNow();
    return true;
}

void SkeletonPlayer::SetDefaultMix(float seconds) {
    defaultMix = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    state.SetDefaultMix(defaultMix);
}

void SkeletonPlayer::SetColor(const Color& value) {
    color = value;
    ++version;
}

void SkeletonPlayer::Advance(float seconds) {
    EnsureBuilt();
    if (!pose.Data()) {
        return;
    }
    state.Update(seconds * timeScale);
    PoseNow();
}

void SkeletonPlayer::PoseNow() {
    state.Apply(pose);
    // Only a pose that differs from the one shown counts as a change, so a still skeleton is not drawn again.
    if (pose.Bones() != shownBones || pose.Slots() != shownSlots) {
        shownBones = pose.Bones();
        shownSlots = pose.Slots();
        ++version;
    }
}

void SkeletonPlayer::BuildGeometry(SkeletonGeometry& out) {
    EnsureBuilt();
    BuildSkeletonGeometry(pose, color, out);
}

void SkeletonPlayer::StartStepping() {
    if (SkeletonAnimator* animator = SkeletonAnimator::OfRunningApplication()) {
        // An aliasing pointer: it points at this player but shares ownership of the host, since
        // the player is a part of that component and has no owner of its own. The cast is needed
        // because Host gives a const reference.
        auto host = std::const_pointer_cast<Object>(Host().shared_from_this());
        animator->Add(std::shared_ptr<SkeletonPlayer>(host, this));
    }
}

void SkeletonPlayer::StopStepping() {
    if (SkeletonAnimator* animator = SkeletonAnimator::OfRunningApplication()) {
        animator->Remove(*this);
    }
}

} // namespace Engine

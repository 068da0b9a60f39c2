/*
 * Drives a skeleton player: starts, queues and seeks clips, changes skins and reports completions
 * and events. Calls reach the player through Player(), and without one they do nothing or return
 * an empty value. Completions and events arrive through one subscription each on the player's
 * animation state, guarded by a flag, and are passed on to the callback recorded for a track and
 * to the listener chains. Before the animation changes, the subscriptions are removed and the
 * flags cleared, so that a later registration can attach to the state current by then.
 */
#include "framework/interaction/skeleton/BaseSkCtl.h"

#include "engine/core/Application.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonPlayer.h"

#include <algorithm>

namespace OrlimGame {
namespace {

using CompleteHandler = Engine::Delegate<void(std::shared_ptr<Engine::TrackEntry>)>;
using EventHandler = Engine::Delegate<void(std::shared_ptr<Engine::TrackEntry>, const Engine::SkeletonEvent&)>;

} // namespace

Engine::AnimationState* BaseSkCtl::CurrentAnimState() const {
    Engine::SkeletonPlayer* player = Player();
    return player ? &player->State() : nullptr;
}

// Stricter than CurrentAnimState: the player must have skeleton data too. A pose therefore implies
// a state, which is why callers that checked the pose use the state without a test.
Engine::SkeletonPose* BaseSkCtl::CurrentSkeleton() const {
    Engine::SkeletonPlayer* player = Player();
    return player && player->Data() ? &player->Pose() : nullptr;
}

std::shared_ptr<Engine::TrackEntry> BaseSkCtl::SetAnimation(int trackIndex, const std::string& animName, bool isLoop,
                                                            Action complete) {
    std::shared_ptr<Engine::TrackEntry> entry;
    if (CurrentSkeleton()) {
        entry = CurrentAnimState()->SetClip(trackIndex, animName, isLoop);
    }
    // Recorded even when no clip could be started. An empty callback also replaces the earlier
    // one, so a new clip doesn't inherit the old clip's callback.
    SetAnimOnComplete(trackIndex, animName, std::move(complete));
    return entry;
}

void BaseSkCtl::SetAnimOnComplete(int trackIndex, const std::string& animName, Action complete) {
    // One record per track; the clip name is kept so that HandleComplete can tell this clip from
    // others on the same track.
    completeHandles[trackIndex] = TrackParam{std::move(complete), animName};
    AddCompleteHandle();
}

std::shared_ptr<Engine::TrackEntry> BaseSkCtl::AddAnimation(int trackIndex, const std::string& animName, bool isLoop,
                                                            float delay) {
    // Records no callback, so the track's record still names the clip given before.
    return CurrentSkeleton() ? CurrentAnimState()->QueueClip(trackIndex, animName, isLoop, delay) : nullptr;
}

std::shared_ptr<Engine::TrackEntry> BaseSkCtl::GetAnimation(int trackIndex) const {
    Engine::AnimationState* state = CurrentAnimState();
    return state ? state->Current(trackIndex) : nullptr;
}

void BaseSkCtl::ClearTrack(int trackIndex) {
    if (Engine::AnimationState* state = CurrentAnimState()) {
        state->ClearTrack(trackIndex);
    }
}

void BaseSkCtl::ClearTracks() {
    if (Engine::AnimationState* state = CurrentAnimState()) {
        state->ClearTracks();
    }
}

// Zeroes the blend time of the track's current entry; the clip itself keeps playing.
void BaseSkCtl::ClearTrackMix(int trackIndex) {
    if (auto entry = GetAnimation(trackIndex)) {
        entry->SetMixDuration(0);
    }
}

void BaseSkCtl::SetMix(const std::string& fromName, const std::string& toName, float duration) {
    if (Engine::AnimationState* state = CurrentAnimState()) {
        state->SetMix(fromName, toName, duration);
    }
}

float BaseSkCtl::DefaultMix() const {
    Engine::AnimationState* state = CurrentAnimState();
    return state ? state->DefaultMix() : 0;
}

void BaseSkCtl::SetDefaultMix(float duration) {
    // Through the component, so that the mix outlives a rebuild.
    if (Engine::SkeletonPlayer* player = Player()) {
        player->SetDefaultMix(duration);
    }
}

// Moves every occupied track to the same time and applies the pose at once. The time scale is left
// alone, so after one of the stopping variants the player stays frozen until SetTimeScale sets
// another value.
void BaseSkCtl::GotoAndPlayTime(float time) {
    Engine::AnimationState* state = CurrentAnimState();
    if (!state) {
        return;
    }
    for (int track = 0; track < state->TrackCount(); ++track) {
        if (auto entry = state->Current(track)) {
            entry->SetTrackTime(time);
        }
    }
    Player()->PoseNow();
}

void BaseSkCtl::GotoAndStopTime(float time) {
    GotoAndPlayTime(time);
    // Freezes the whole player, not only the tracks that were moved.
    SetTimeScale(0);
}

void BaseSkCtl::GotoAndStopFrame(int frame) {
    GotoAndPlayFrame(frame);
    SetTimeScale(0);
}

void BaseSkCtl::GotoAndPlayPercent(float percent) {
    // The range is 0 to 1, with values outside it clamped: 0.25 of a 2 second clip seeks to 0.5.
    // The length comes from track 0 but the time goes to all tracks; with track 0 empty, they go
    // to 0.
    GotoAndPlayTime(std::clamp(percent, 0.0f, 1.0f) * TotalTime());
}

void BaseSkCtl::GotoAndStopPercent(float percent) {
    GotoAndPlayPercent(percent);
    SetTimeScale(0);
}

std::shared_ptr<Engine::TrackEntry> BaseSkCtl::GotoTime(const std::shared_ptr<Engine::TrackEntry>& trackEntry,
                                                        float time, bool skipEvents, bool stop) {
    if (!trackEntry) {
        return nullptr;
    }
    // A seek passes over the events between the old time and the new one, so skipping them needs nothing more.
    (void)skipEvents;
    trackEntry->SetTrackTime(time);
    if (stop) {
        // Stops this entry only; other tracks go on, unlike with GotoAndStopTime. The pose isn't
        // applied here either.
        trackEntry->SetTimeScale(0);
    }
    return trackEntry;
}

// Length, time and clip name are all read from track 0, and are 0 or empty when nothing plays
// there.
float BaseSkCtl::TotalTime() const {
    auto entry = GetAnimation(0);
    return entry ? entry->Duration() : 0;
}

float BaseSkCtl::CurrentTime() const {
    auto entry = GetAnimation(0);
    return entry ? entry->TrackTime() : 0;
}

std::string BaseSkCtl::AnimationName() const {
    auto entry = GetAnimation(0);
    return entry ? entry->ClipName() : std::string();
}

std::string BaseSkCtl::CurrentSkin() const {
    Engine::SkeletonPose* pose = CurrentSkeleton();
    return pose ? pose->SkinName() : std::string();
}

void BaseSkCtl::ChangeSkin(const std::string& skinName) {
    if (!CurrentSkeleton()) {
        return;
    }
    // The component's setting shows the skin and keeps it for the next rebuild.
    SetInitialSkinName(skinName);
    SetToSetupPose();
}

// Changes the live pose only, by the skin's name. Unlike ChangeSkin it doesn't go through the
// component's setting.
void BaseSkCtl::SetSkin(const Engine::Skin& skin) {
    if (Engine::SkeletonPose* pose = CurrentSkeleton()) {
        pose->SetSkin(skin.name);
        pose->SetToSetupPose();
    }
}

bool BaseSkCtl::HasSkin(const std::string& skinName) const {
    Engine::SkeletonPlayer* player = Player();
    // FindSkin gives an index, negative when there is no such skin.
    return player && player->Data() && player->Data()->FindSkin(skinName) >= 0;
}

void BaseSkCtl::SetToSetupPose() {
    if (Engine::SkeletonPose* pose = CurrentSkeleton()) {
        pose->SetToSetupPose();
    }
}

void BaseSkCtl::SetBonesToSetupPose() {
    if (Engine::SkeletonPose* pose = CurrentSkeleton()) {
        pose->SetBonesToSetupPose();
    }
}

void BaseSkCtl::SetSlotsToSetupPose() {
    if (Engine::SkeletonPose* pose = CurrentSkeleton()) {
        pose->SetSlotsToSetupPose();
    }
}

void BaseSkCtl::AddCompleteListener(PlayCompleteHandle handle) {
    On_PlayCompleteHandle.Add(std::move(handle));
    AddCompleteHandle();
}

// The subscription stays even when the last listener goes, because the callbacks recorded per
// track depend on it as well.
void BaseSkCtl::RemoveCompleteListener(const PlayCompleteHandle& handle) {
    On_PlayCompleteHandle.Remove(handle);
}

void BaseSkCtl::AddAnimationEventListener(SkeletonEventHandle handle) {
    On_SkeletonEventHandle.Add(std::move(handle));
    AddAnimationEvent();
}

void BaseSkCtl::RemoveAnimationEventListener(const SkeletonEventHandle& handle) {
    On_SkeletonEventHandle.Remove(handle);
    // Only this chain is fed by the event subscription, so it can end with its last listener.
    if (On_SkeletonEventHandle.Empty()) {
        RemoveAnimationEvent();
    }
}

BaseSkCtl::Action BaseSkCtl::GetCompleteHandle(int trackIndex) const {
    const TrackParam* param = GetTrackParam(trackIndex);
    return param ? param->completeHandle : Action();
}

const BaseSkCtl::TrackParam* BaseSkCtl::GetTrackParam(int trackIndex) const {
    auto found = completeHandles.find(trackIndex);
    return found == completeHandles.end() ? nullptr : &found->second;
}

// Runs the track's callback by hand, without comparing clip names, and leaves it recorded.
void BaseSkCtl::ExcuteEvent(int trackIndex) {
    if (Action callback = GetCompleteHandle(trackIndex)) {
        callback();
    }
}

void BaseSkCtl::AddCompleteHandle() {
    if (hasRegisterCompleteEvent) {
        return;
    }
    // Reaching the state may build the component, and a rebuild notice may change the flags: read them after.
    Engine::AnimationState* state = CurrentAnimState();
    if (hasRegisterCompleteEvent) {
        return;
    }
    hasRegisterCompleteEvent = true;
    if (state) {
        // Needs the controller to be held by a shared_ptr already, so this can't be reached from
        // its constructor.
        auto self = std::static_pointer_cast<BaseSkCtl>(shared_from_this());
        state->onComplete.Add(CompleteHandler::Owning(self, &BaseSkCtl::HandleComplete));
    }
}

void BaseSkCtl::RemoveCompleteHandle() {
    hasRegisterCompleteEvent = false;
    Unsubscribe(true, false);
}

void BaseSkCtl::AddAnimationEvent() {
    if (hasRegisterAnimEvent) {
        return;
    }
    // Read before the second flag test for the same reason as in AddCompleteHandle: a rebuild
    // notice may have registered meanwhile, and adding again would deliver events twice.
    Engine::AnimationState* state = CurrentAnimState();
    if (hasRegisterAnimEvent) {
        return;
    }
    hasRegisterAnimEvent = true;
    if (state) {
        auto self = std::static_pointer_cast<BaseSkCtl>(shared_from_this());
        state->onEvent.Add(EventHandler::Owning(self, &BaseSkCtl::HandleEvent));
    }
}

void BaseSkCtl::RemoveAnimationEvent() {
    hasRegisterAnimEvent = false;
    Unsubscribe(false, true);
}

void BaseSkCtl::Unsubscribe(bool complete, bool events) {
    Engine::SkeletonPlayer* player = Player();
    if (!player) {
        return;
    }
    Engine::AnimationState& state = player->State();
    if (complete) {
        // Must name the same object and method as the delegate added in AddCompleteHandle;
        // changing one without the other would leave the subscription in place.
        state.onComplete.Remove(CompleteHandler::Bind(this, &BaseSkCtl::HandleComplete));
    }
    if (events) {
        state.onEvent.Remove(EventHandler::Bind(this, &BaseSkCtl::HandleEvent));
    }
}

// Detaches from the state in use before it is replaced. Clearing the flags matters as much as
// unsubscribing: with a flag still set, the next registration would return early and the new state
// would have no subscriber.
void BaseSkCtl::AnimationChangedBefore() {
    RemoveCompleteHandle();
    CleanEventListeners();
    RemoveAnimationEvent();
    OnRemoveRebuildEvent();
}

void BaseSkCtl::Destroy() {
    OnRemoveRebuildEvent();
    RemoveCompleteHandle();
    CleanEventListeners();
    On_PlayCompleteHandle.Clear();
    On_SkeletonEventHandle.Clear();
}

void BaseSkCtl::HandleComplete(std::shared_ptr<Engine::TrackEntry> entry) {
    if (const TrackParam* record = GetTrackParam(entry->Track())) {
        // With "idle" recorded on track 0 and "walk" queued behind it, the end of "walk" stops
        // here, and the general listeners aren't told either. A track without a record goes
        // straight to them.
        if (record->animName != entry->ClipName()) {
            return;
        }
        // Copied, since the callback may record another in its place.
        Action callback = record->completeHandle;
        // The record isn't erased, so the callback runs again at the next completion of the same
        // clip.
        if (callback) {
            callback();
        }
    }
    On_PlayCompleteHandle(entry);
}

// Listeners get the event's values copied into a plain record, without the track entry, so they
// can't tell which track raised it.
void BaseSkCtl::HandleEvent(std::shared_ptr<Engine::TrackEntry> /*entry*/, const Engine::SkeletonEvent& event) {
    SkeletonEventData data;
    data.eventName = event.name;
    data.intValue = event.intValue;
    data.floatValue = event.floatValue;
    data.stringValue = event.text;
    data.audioPath = event.audio;
    data.audioVolume = event.volume;
    data.audioBalanace = event.balance;
    On_SkeletonEventHandle(data);
}

void BaseSkCtl::OnUpdateImmediately() {
    Engine::Application* app = Engine::Application::Current();
    if (Engine::SkeletonPlayer* player = Player(); player && app) {
        // Moves the animation on by the frame's delta time at once, within this call.
        player->Advance(app->GetTime().DeltaTime());
    }
}

// Gives 0 without a player, which looks the same as a stopped one.
float BaseSkCtl::TimeScale() const {
    Engine::SkeletonPlayer* player = Player();
    return player ? player->TimeScale() : 0;
}

void BaseSkCtl::SetTimeScale(float value) {
    if (Engine::SkeletonPlayer* player = Player()) {
        player->SetTimeScale(value);
    }
}

// The component's setting, while CurrentSkin reads the live pose; the two can differ after
// SetSkin.
std::string BaseSkCtl::InitialSkinName() const {
    Engine::SkeletonPlayer* player = Player();
    return player ? player->SkinName() : std::string();
}

void BaseSkCtl::SetInitialSkinName(const std::string& value) {
    if (Engine::SkeletonPlayer* player = Player()) {
        player->SetSkin(value);
    }
}

} // namespace OrlimGame

#pragma once

#include "engine/core/Delegate.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class AnimationState;
class SkeletonPlayer;
class SkeletonPose;
} // namespace Engine

namespace OrlimGame {

/// What an animation event listener receives: the event's values and the sound its definition names.
struct SkeletonEventData {
    std::string eventName;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float audioVolume = 1;
    float audioBalanace = 0;
};

using PlayCompleteHandle = Engine::Delegate<void(std::shared_ptr<Engine::TrackEntry>)>;
using SkeletonEventHandle = Engine::Delegate<void(const SkeletonEventData&)>;

/// Plays, queues and seeks the clips of one skeleton component, of either kind, and passes on its completions and
/// events. Made with Create on a subclass and held by whoever calls it next; its subscriptions to the component's
/// animation state hold it too, so a controller that is dropped goes on serving what it recorded.
class BaseSkCtl : public Engine::Object {
public:
    using Action = Engine::Delegate<void()>;
    static constexpr float framesPerSecond = 30;

    /// A track's completion record: the callback runs when `animName` completes on that track.
    struct TrackParam {
        Action completeHandle;
        std::string animName;
    };

    Engine::Chain<std::shared_ptr<Engine::TrackEntry>> On_PlayCompleteHandle;
    Engine::Chain<const SkeletonEventData&> On_SkeletonEventHandle;
    std::map<int, TrackParam> completeHandles;
    bool hasRegisterCompleteEvent = false;
    bool hasRegisterAnimEvent = false;

    /// Null while the component is gone.
    virtual Engine::AnimationState* CurrentAnimState() const;
    /// Null while the component is gone or has no skeleton data.
    virtual Engine::SkeletonPose* CurrentSkeleton() const;
    virtual void OnPlayAnimation(const std::string& animName, bool isLoop, Action complete) = 0;
    /// Re-initialises the component, with other skeleton data when `asset` is given.
    virtual void OnResetHandle(std::shared_ptr<Engine::SkeletonData> asset) = 0;
    /// Advances the component by this frame's time at once, so its pose follows when it is next drawn.
    virtual void OnUpdateImmediately();
    // The component's own time scale and skin; 0 and the empty name while it is gone.
    virtual float TimeScale() const;
    virtual void SetTimeScale(float value);
    virtual std::string InitialSkinName() const;
    virtual void SetInitialSkinName(const std::string& value);
    virtual void OnAddRebuildEvent() {}
    virtual void OnRemoveRebuildEvent() {}

    void PlayAnimation(const std::string& animName, bool isLoop) { OnPlayAnimation(animName, isLoop, {}); }
    void PlayAnimation(const std::string& animName, bool isLoop, Action complete) {
        OnPlayAnimation(animName, isLoop, std::move(complete));
    }
    /// Replaces the track's entry and its completion record, also with an empty callback.
    std::shared_ptr<Engine::TrackEntry> SetAnimation(int trackIndex, const std::string& animName, bool isLoop,
                                                     Action complete);
    void SetAnimOnComplete(int trackIndex, const std::string& animName, Action complete);
    /// Queues behind the track's entry; records nothing, so it completes silently behind a recorded clip.
    std::shared_ptr<Engine::TrackEntry> AddAnimation(int trackIndex, const std::string& animName, bool isLoop,
                                                     float delay);
    std::shared_ptr<Engine::TrackEntry> GetAnimation(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    void ClearTrackMix(int trackIndex);
    void SetMix(const std::string& fromName, const std::string& toName, float duration);
    float DefaultMix() const;
    void SetDefaultMix(float duration);

    void GotoAndPlayTime(float time);
    void GotoAndPlayFrame(int frame) { GotoAndPlayTime(static_cast<float>(frame) / framesPerSecond); }
    void GotoAndStopTime(float time);
    void GotoAndStopFrame(int frame);
    /// The share of TotalTime, clamped to 0..1.
    void GotoAndPlayPercent(float percent);
    void GotoAndStopPercent(float percent);
    std::shared_ptr<Engine::TrackEntry> GotoTime(const std::shared_ptr<Engine::TrackEntry>& trackEntry, float time,
                                                 bool skipEvents, bool stop);
    /// Of track 0's entry; 0 without one.
    float TotalTime() const;
    float CurrentTime() const;
    int CurrentFrame() const { return ToFrame(CurrentTime()); }
    int TotalFrame() const { return ToFrame(TotalTime()); }
    /// The clip of track 0's entry, or the empty text.
    std::string AnimationName() const;

    std::string CurrentSkin() const;
    void ChangeSkin(const std::string& skinName);
    void SetSkin(const Engine::Skin& skin);
    bool HasSkin(const std::string& skinName) const;
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    void UpdateImmediately() { OnUpdateImmediately(); }
    void Reset() { OnResetHandle(nullptr); }
    void Reset(std::shared_ptr<Engine::SkeletonData> asset) { OnResetHandle(std::move(asset)); }

    void AddCompleteListener(PlayCompleteHandle handle);
    void RemoveCompleteListener(const PlayCompleteHandle& handle);
    void AddAnimationEventListener(SkeletonEventHandle handle);
    /// Unsubscribes the event handler once the last listener is gone.
    void RemoveAnimationEventListener(const SkeletonEventHandle& handle);
    Action GetCompleteHandle(int trackIndex) const;
    const TrackParam* GetTrackParam(int trackIndex) const;
    void CleanCompleteListener(int trackIndex) { completeHandles.erase(trackIndex); }
    /// Drops every track's completion record.
    void CleanEventListeners() { completeHandles.clear(); }
    void ExcuteEvent(int trackIndex);

    // Each handler is subscribed at most once; its flag says whether it is, or is to be once there is a state.
    void AddCompleteHandle();
    void RemoveCompleteHandle();
    void AddAnimationEvent();
    void RemoveAnimationEvent();
    void AddRebuildEvent() { OnAddRebuildEvent(); }
    void RemoveRebuildEvent() { OnRemoveRebuildEvent(); }

    void AnimationChangedBefore();
    void AnimationChangedAfter() { OnAddRebuildEvent(); }
    /// Lets go of the component's notices and of every record and listener; the controller may be used again.
    void Destroy();

    static int ToFrame(float seconds) { return static_cast<int>(seconds * framesPerSecond); }

protected:
    /// The component as the player both kinds share, or null while it is gone.
    virtual Engine::SkeletonPlayer* Player() const = 0;
    void HandleComplete(std::shared_ptr<Engine::TrackEntry> entry);
    void HandleEvent(std::shared_ptr<Engine::TrackEntry> entry, const Engine::SkeletonEvent& event);
    /// Takes both handlers off the state without touching their flags.
    void Unsubscribe(bool complete, bool events);
};

} // namespace OrlimGame

#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>

namespace Engine {

/// One clip set or queued on a track of an animation state: where it stands in its clip, how fast and which way it
/// plays, and how it mixes in over the entry it replaced. Handed to completion and event handlers.
class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const SkeletonClip> clip, int track, bool loop)
        : clip(std::move(clip)), track(track), loop(loop) {}

    /// Null for the empty clip, which keys nothing and lets the track fade to what lies beneath it.
    const std::shared_ptr<const SkeletonClip>& Clip() const { return clip; }
    /// The empty text for the empty clip.
    const std::string& ClipName() const;
    bool IsEmptyClip() const { return !clip; }
    int Track() const { return track; }
    float Duration() const { return clip ? clip->duration : 0; }

    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Plays the clip from its end to its start; events then come in that order.
    bool Reverse() const { return reverse; }
    void SetReverse(bool value) { reverse = value; }
    float TimeScale() const { return timeScale; }
    /// Below 0 (or not a number) counts as 0; a reversed clip uses SetReverse.
    void SetTimeScale(float value);

    /// Seconds played since the entry began, scaled by its time scale; past the duration for a loop.
    float TrackTime() const { return trackTime; }
    /// Seeks. Events between the old time and the new one are passed over, and a clip that ended may end again.
    void SetTrackTime(float seconds);
    /// Where the entry stands in its clip, from 0 to the duration, reversal included.
    float ClipTime() const;
    /// Seconds left before a clip queued on an empty track begins.
    float Delay() const { return delay; }

    /// Seconds over which it mixes in over the entry it replaced; 0 replaces at once.
    float MixDuration() const { return mixDuration; }
    void SetMixDuration(float seconds);
    float MixTime() const { return mixTime; }
    /// How much of the pose is this entry's rather than the one it mixes from, from 0 to 1.
    float MixWeight() const;
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom; }
    /// True once a call set it aside before it ended: it then sends no more notices.
    bool Replaced() const { return replaced; }

private:
    friend class AnimationState;

    std::shared_ptr<const SkeletonClip> clip;
    std::shared_ptr<TrackEntry> mixingFrom;
    int track = 0;
    bool loop = false;
    bool reverse = false;
    bool completed = false;
    bool replaced = false;
    float timeScale = 1;
    float trackTime = 0;
    float delay = 0;
    /// For a queued entry: the track time of the entry before it at which it begins.
    float startAt = 0;
    float mixDuration = 0;
    float mixTime = 0;
};

/// An event that a playing clip reached, with the values of its key and of its definition.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
    std::string audio;
    float volume = 1;
    float balance = 0;
    /// Its time in the clip.
    float time = 0;
};

} // namespace Engine

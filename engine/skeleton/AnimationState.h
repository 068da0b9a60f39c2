#pragma once

#include "engine/core/Object.h"
#include "engine/skeleton/NoticeList.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TrackEntry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Plays clips of one skeleton on layered tracks: each track has a current entry and a queue behind it, later
/// tracks lay their keys over earlier ones, and a new entry cross-fades over the one it replaces. Completions and
/// events are queued while time advances and delivered afterwards, in order, so that handlers may change the state;
/// a notice of an entry that was set aside before its turn is dropped. Subscribers stay for the state's whole life,
/// whatever data it is given.
class AnimationState {
public:
    /// Tracks are numbered from 0 to one below this; any other number is refused with a log line.
    static constexpr int maximumTracks = 16;

    /// Clears the tracks and takes the new data; mixes and subscribers stay.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return data; }
    /// The object named in log lines.
    void SetOwner(std::weak_ptr<const Object> value) { owner = std::move(value); }

    /// Replaces the track's entry and its queue, mixing over the old entry. Null, with a log line, for an unknown
    /// clip; setting the current clip again restarts it.
    std::shared_ptr<TrackEntry> SetClip(int track, std::string_view clip, bool loop);
    /// Plays `clip` once the last entry of the track ends (a looping one at the end of the loop it is in), `delay`
    /// seconds of that entry's time later; on an empty track, `delay` seconds from now.
    std::shared_ptr<TrackEntry> QueueClip(int track, std::string_view clip, bool loop, float delay = 0);
    /// Fades the track out to what lies beneath it over `mixDuration`, then empties it.
    std::shared_ptr<TrackEntry> SetEmptyClip(int track, float mixDuration);
    std::shared_ptr<TrackEntry> QueueEmptyClip(int track, float mixDuration, float delay = 0);
    /// Empties the track at once: what it keyed returns to the tracks beneath, or to rest.
    void ClearTrack(int track);
    void ClearTracks();
    /// The entry playing on the track, or null.
    std::shared_ptr<TrackEntry> Current(int track) const;
    int TrackCount() const { return static_cast<int>(tracks.size()); }

    /// The mix of any pair without one of its own.
    float DefaultMix() const { return defaultMix; }
    void SetDefaultMix(float seconds);
    void SetMix(std::string_view from, std::string_view to, float seconds);
    float Mix(std::string_view from, std::string_view to) const;

    /// Advances every track by `seconds`, then delivers the notices that came due, in order: each entry's events
    /// before its completion, which comes at the end of every loop.
    void Update(float seconds);
    /// Poses the skeleton: rest first, then each track over the ones before it.
    void Apply(SkeletonPose& pose);

    NoticeList<std::shared_ptr<TrackEntry>> onComplete;
    NoticeList<std::shared_ptr<TrackEntry>, const SkeletonEvent&> onEvent;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    struct Notice {
        std::shared_ptr<TrackEntry> entry;
        /// An index into the clip's events, or -1 for the completion.
        int event = -1;
    };
    struct Mixing {
        std::string from, to;
        float seconds = 0;
    };
    /// What one layer of evaluation holds: bones and slots in the skeleton's order.
    struct Layer {
        std::vector<BonePose> bones;
        std::vector<SlotPose> slots;
    };

    Track* TrackFor(int track, bool make);
    std::shared_ptr<const SkeletonClip> FindClip(std::string_view name) const;
    std::shared_ptr<TrackEntry> Replace(int track, std::shared_ptr<TrackEntry> entry, float mix);
    std::shared_ptr<TrackEntry> Enqueue(int track, std::shared_ptr<TrackEntry> entry, float delay, float mix);
    static void SetAside(const std::shared_ptr<TrackEntry>& entry);
    void UpdateTrack(Track& track, float seconds);
    void Collect(const std::shared_ptr<TrackEntry>& entry, float from, float to);
    void CollectSpan(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool throughEnd);
    void Deliver();
    void Evaluate(const TrackEntry& entry, size_t depth);
    void Sample(const TrackEntry& entry, Layer& layer) const;
    std::string Label() const;

    std::shared_ptr<const SkeletonData> data;
    std::weak_ptr<const Object> owner;
    std::vector<Track> tracks;
    std::vector<Mixing> mixes;
    float defaultMix = 0;
    std::vector<Notice> notices;
    bool delivering = false;
    /// Layer 0 holds what lies beneath the track being evaluated, layer 1 its result, and further layers the
    /// entries it mixes from. Kept from frame to frame.
    std::vector<Layer> layers;
};

} // namespace Engine

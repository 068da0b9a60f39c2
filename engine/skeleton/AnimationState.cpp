/*
 * Plays entries on tracks and reports the completions and keyed events they pass. Setting or
 * queueing a clip builds an entry that goes through Replace or Enqueue; Update then moves the
 * tracks with UpdateTrack, which hands each stretch of played time to Collect and CollectSpan.
 * Those write into `notices`, and Deliver calls the subscribers once all tracks have moved, so no
 * handler runs while a track is being advanced. Entries taken off by Replace or ClearTrack are
 * marked `replaced`, which is how Deliver knows to drop what they still had pending.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Seconds that a caller may pass: anything else counts as 0.
float Seconds(float value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

/// How many entries one track may keep fading out at once; a longer chain loses its oldest.
constexpr size_t maximumMixDepth = 6;

/// How many notices one delivery passes on before it gives up on handlers that keep making more.
constexpr size_t maximumNotices = 10000;

} // namespace

const std::string& TrackEntry::ClipName() const {
    // Static, because the method returns a reference and an entry without a clip has no name to
    // refer to.
    static const std::string none;
    return clip ? clip->name : none;
}

// A scale of 0 holds the entry still. Negative values become 0 too, so track time doesn't run
// backwards; playing in reverse is done in ClipTime.
void TrackEntry::SetTimeScale(float value) {
    timeScale = std::isfinite(value) && value > 0 ? value : 0;
}

void TrackEntry::SetTrackTime(float seconds) {
    trackTime = Seconds(seconds);
    // Lets a clip that had already ended report its end again. The jump itself collects no events.
    completed = false;
}

void TrackEntry::SetMixDuration(float seconds) {
    mixDuration = Seconds(seconds);
}

// With a 2 s clip and a track time of 4.5, a looping entry is at 0.5, or at 1.5 when reversed; one
// that doesn't loop rests at 2, or at 0 when reversed.
float TrackEntry::ClipTime() const {
    const float duration = Duration();
    if (duration <= 0) {
        return 0;
    }
    const float played = loop ? std::fmod(trackTime, duration) : std::min(trackTime, duration);
    return reverse ? duration - played : played;
}

// The new entry's share of the fade: 0.1 s into a 0.4 s mix gives 0.25. No mix counts as a
// finished one, which also avoids dividing by zero.
float TrackEntry::MixWeight() const {
    return mixDuration <= 0 ? 1 : std::min(1.0f, mixTime / mixDuration);
}

std::string AnimationState::Label() const {
    auto object = owner.lock();
    return object ? object->Label() : std::string("a skeleton");
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> value) {
    // Pending notices hold indices into the old clips, whose events index the old data, so both go
    // before the new data comes in.
    ClearTracks();
    notices.clear();
    data = std::move(value);
}

// The pointer leads into `tracks` and holds only until that vector is next resized. Without
// `make`, a valid track that doesn't exist yet gives null and no log line.
AnimationState::Track* AnimationState::TrackFor(int track, bool make) {
    if (track < 0 || track >= maximumTracks) {
        Log::Error("{}: no track {}: tracks run from 0 to {}", Label(), track, maximumTracks - 1);
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks.size()) {
        if (!make) {
            return nullptr;
        }
        tracks.resize(static_cast<size_t>(track) + 1);
    }
    return &tracks[static_cast<size_t>(track)];
}

std::shared_ptr<const SkeletonClip> AnimationState::FindClip(std::string_view name) const {
    auto clip = data ? data->FindClip(name) : nullptr;
    if (!clip) {
        Log::Error("{}: no clip \"{}\" in the skeleton {}", Label(), name,
                   !data                  ? "(none yet)"
                   : data->Path().empty() ? "(unnamed)"
                                          : data->Path());
    }
    return clip;
}

// Marks the whole chain, since the entries being faded from may have notices pending as well. The
// entries live on as long as something holds them.
void AnimationState::SetAside(const std::shared_ptr<TrackEntry>& entry) {
    for (auto at = entry; at; at = at->mixingFrom) {
        at->replaced = true;
    }
}

std::shared_ptr<TrackEntry> AnimationState::Replace(int index, std::shared_ptr<TrackEntry> entry, float mix) {
    Track* track = TrackFor(index, true);
    if (!track) {
        return nullptr;
    }
    for (const auto& queued : track->queue) {
        SetAside(queued);
    }
    track->queue.clear();
    // The old entry is marked even when it fades out below: it goes on posing under the new one,
    // but its pending notices are dropped.
    if (track->current) {
        SetAside(track->current);
        // An entry still waiting for its delay has shown nothing to fade from.
        if (mix > 0 && track->current->delay <= 0) {
            entry->mixDuration = mix;
            entry->mixingFrom = track->current;
        }
    }
    track->current = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Enqueue(int index, std::shared_ptr<TrackEntry> entry, float delay,
                                                    float mix) {
    Track* track = TrackFor(index, true);
    if (!track) {
        return nullptr;
    }
    // A reference into the track, so it is read before the push_back below, which can move the
    // queue.
    const std::shared_ptr<TrackEntry>& last = track->queue.empty() ? track->current : track->queue.back();
    if (!last) {
        entry->delay = Seconds(delay);
        track->current = entry;
        return entry;
    }
    // The end of the entry before: its clip's end, or the end of the loop it is in.
    float end = last->Duration();
    // A 2 s loop at track time 5 ends its present round at (2 + 1) * 2 = 6. A looping entry that
    // is itself still queued counts as one round.
    if (last->loop && end > 0 && last == track->current) {
        end = (std::floor(last->trackTime / end) + 1) * end;
    }
    entry->startAt = end + (std::isfinite(delay) ? delay : 0);
    // Only the length is set here; UpdateTrack links the entry to the one it fades from when the
    // switch comes.
    entry->mixDuration = mix;
    track->queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetClip(int track, std::string_view name, bool loop) {
    auto clip = FindClip(name);
    // An unknown clip leaves the track as it was.
    if (!clip) {
        return nullptr;
    }
    const auto current = Current(track);
    const float mix = current ? Mix(current->ClipName(), name) : 0;
    return Replace(track, std::make_shared<TrackEntry>(std::move(clip), track, loop), mix);
}

std::shared_ptr<TrackEntry> AnimationState::QueueClip(int track, std::string_view name, bool loop, float delay) {
    auto clip = FindClip(name);
    if (!clip) {
        return nullptr;
    }
    const Track* existing = TrackFor(track, false);
    // The mix is looked up against the entry that will play just before this one, not the one
    // playing now.
    const auto& last = !existing ? nullptr : existing->queue.empty() ? existing->current : existing->queue.back();
    const float mix = last ? Mix(last->ClipName(), name) : 0;
    return Enqueue(track, std::make_shared<TrackEntry>(std::move(clip), track, loop), delay, mix);
}

// An entry with no clip keys nothing, so fading to it uncovers what lies beneath. UpdateTrack
// empties the track once that fade is over.
std::shared_ptr<TrackEntry> AnimationState::SetEmptyClip(int track, float mixDuration) {
    return Replace(track, std::make_shared<TrackEntry>(nullptr, track, false), Seconds(mixDuration));
}

std::shared_ptr<TrackEntry> AnimationState::QueueEmptyClip(int track, float mixDuration, float delay) {
    // Enqueue takes the delay before the mix, the other way round from this method.
    return Enqueue(track, std::make_shared<TrackEntry>(nullptr, track, false), delay, Seconds(mixDuration));
}

void AnimationState::ClearTrack(int index) {
    Track* track = TrackFor(index, false);
    if (!track) {
        return;
    }
    for (const auto& queued : track->queue) {
        SetAside(queued);
    }
    if (track->current) {
        SetAside(track->current);
    }
    *track = Track{};
}

void AnimationState::ClearTracks() {
    // Goes through ClearTrack so that the entries are marked before the tracks disappear.
    for (size_t i = 0; i < tracks.size(); ++i) {
        ClearTrack(static_cast<int>(i));
    }
    tracks.clear();
}

std::shared_ptr<TrackEntry> AnimationState::Current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) {
        return nullptr;
    }
    return tracks[static_cast<size_t>(track)].current;
}

void AnimationState::SetDefaultMix(float seconds) {
    defaultMix = Seconds(seconds);
}

// The order of the pair counts: a mix from one clip to another says nothing of the way back. A mix
// of 0 is kept too, and makes that pair cut whatever the default is.
void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    for (Mixing& mixing : mixes) {
        if (mixing.from == from && mixing.to == to) {
            mixing.seconds = Seconds(seconds);
            return;
        }
    }
    mixes.push_back({std::string(from), std::string(to), Seconds(seconds)});
}

float AnimationState::Mix(std::string_view from, std::string_view to) const {
    for (const Mixing& mixing : mixes) {
        if (mixing.from == from && mixing.to == to) {
            return mixing.seconds;
        }
    }
    return defaultMix;
}

void AnimationState::Update(float seconds) {
    seconds = Seconds(seconds);
    for (Track& track : tracks) {
        UpdateTrack(track, seconds);
    }
    // Comes after the loop because a handler may set a clip on a new track, which resizes the
    // vector being walked.
    Deliver();
}

void AnimationState::UpdateTrack(Track& track, float seconds) {
    auto entry = track.current;
    if (!entry) {
        return;
    }
    if (entry->delay > 0) {
        entry->delay -= seconds;
        if (entry->delay > 0) {
            return;
        }
        // What is left of the step after the wait is played: a delay of 0.1 and a step of 0.25
        // leave 0.15.
        seconds = -entry->delay;
        entry->delay = 0;
    }
    // The entries it fades from play on silently while they fade.
    for (auto from = entry->mixingFrom; from; from = from->mixingFrom) {
        from->trackTime += seconds * from->timeScale;
    }
    // Fades run in the seconds given to Update, whatever the time scale of the entries.
    for (auto at = entry; at; at = at->mixingFrom) {
        at->mixTime += seconds;
    }
    // The entry plays up to the time at which the next one in the queue begins, and that one goes on from there.
    float left = seconds;
    // At track time 0.9, a step of 0.3 with the next entry due at 1 plays 0.1 here and gives 0.2
    // to that next one. Each further round takes an entry off the queue, so the loop ends.
    while (true) {
        const float from = entry->trackTime;
        const float to = from + left * entry->timeScale;
        const auto next = track.queue.empty() ? nullptr : track.queue.front();
        if (!next || to < next->startAt) {
            Collect(entry, from, to);
            entry->trackTime = to;
            break;
        }
        // The start can already lie behind, after a negative delay or a jump in track time; the
        // switch then happens here and time doesn't go back.
        const float switchAt = std::max(from, next->startAt);
        Collect(entry, from, switchAt);
        entry->trackTime = switchAt;
        // Dividing turns track time back into seconds: 0.4 played at scale 2 used up 0.2. An entry
        // at scale 0 used none.
        left = entry->timeScale > 0 ? std::max(0.0f, left - (switchAt - from) / entry->timeScale) : left;
        track.queue.erase(track.queue.begin());
        if (next->mixDuration > 0) {
            next->mixingFrom = entry;
            // The outgoing entry moves on for the rest of the step, as the loop above did for the
            // older ones, and that stretch isn't collected.
            entry->trackTime += left * entry->timeScale;
        }
        next->mixTime = left;
        track.current = next;
        entry = next;
    }
    // A finished fade lets go of what it faded from; a long chain of fades loses its oldest.
    size_t depth = 0;
    for (auto at = entry; at; at = at->mixingFrom) {
        // Counting from the current entry, the sixth is the last one kept, which fits the layers
        // that Apply makes.
        if (at->MixWeight() >= 1 || ++depth >= maximumMixDepth) {
            at->mixingFrom = nullptr;
        }
    }
    // While something is queued the empty entry must stay: with no current entry UpdateTrack
    // returns at its top, and the queue would stand still.
    if (entry->IsEmptyClip() && !entry->mixingFrom && track.queue.empty()) {
        track.current = nullptr;
    }
}

// Takes track time, not wrapped to the clip. A step that moves nothing collects nothing, so an
// event at the present time isn't repeated.
void AnimationState::Collect(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    if (entry->IsEmptyClip() || !(to > from)) {
        return;
    }
    const float duration = entry->Duration();
    if (!entry->loop) {
        // With a 1 s clip, going from 0.9 to 1.2 collects 0.9 to 1, the end included, then one
        // completion. `completed` keeps later steps from sending another.
        if (!entry->completed && to >= duration) {
            CollectSpan(entry, std::min(from, duration), duration, true);
            notices.push_back({entry, -1});
            entry->completed = true;
        } else if (from < duration) {
            CollectSpan(entry, from, std::min(to, duration), false);
        }
        return;
    }
    // Without a length there are no rounds to count, and the division below would fail; each step
    // that advances completes once.
    if (duration <= 0) {
        CollectSpan(entry, 0, 0, true);
        notices.push_back({entry, -1});
        return;
    }
    // Every loop passed ends in a completion, its events before it. A frame cannot pass more loops than this, so
    // that a tiny clip can't stall it; the earliest are skipped.
    constexpr double maximumLoops = 1000;
    double first = std::floor(from / duration);
    const double last = std::floor(to / duration);
    bool skipped = false;
    if (last - first > maximumLoops) {
        first = last - maximumLoops;
        skipped = true;
    }
    // With a 1 s clip, 0.8 to 2.3 gives 0.8 to 1 and a completion, 0 to 1 and a completion, then 0
    // to 0.3.
    for (double loop = first; loop <= last; ++loop) {
        const float base = static_cast<float>(loop * duration);
        const float start = loop == first && !skipped ? std::clamp(from - base, 0.0f, duration) : 0.0f;
        if (loop < last) {
            CollectSpan(entry, start, duration, true);
            notices.push_back({entry, -1});
        } else {
            CollectSpan(entry, start, std::clamp(to - base, 0.0f, duration), false);
        }
    }
}

void AnimationState::CollectSpan(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool throughEnd) {
    const auto& events = entry->clip->events;
    const float duration = entry->Duration();
    // The far end is left to the next span, so an event on the border of two steps is reported
    // once. At a clip's end no later span covers it, hence `throughEnd`.
    const auto reached = [&](float played) { return played >= from && (played < to || (throughEnd && played <= to)); };
    // Played time runs the other way through a reversed clip, so its events come last to first.
    if (entry->reverse) {
        for (size_t i = events.size(); i-- > 0;) {
            // In a reversed 2 s clip, an event keyed at 0.5 is reached after 1.5 s of play.
            if (reached(duration - events[i].time)) {
                notices.push_back({entry, static_cast<int>(i)});
            }
        }
        return;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        if (reached(events[i].time)) {
            notices.push_back({entry, static_cast<int>(i)});
        }
    }
}

void AnimationState::Deliver() {
    // A handler that calls Update ends up here again; its notices are left to the pass already
    // running.
    if (delivering) {
        return;
    }
    FlagScope guard(delivering);
    ScopeGuard clear([this] { notices.clear(); });
    const std::string label = notices.empty() ? std::string() : Label();
    // Handlers may set clips, and so queue further notices: those are delivered in this same pass.
    for (size_t i = 0; i < notices.size(); ++i) {
        if (i == maximumNotices) {
            Log::Error("{}: handlers keep making skeleton notices; {} are dropped", label, notices.size() - i);
            break;
        }
        // A copy, because a handler can grow or clear the list. It also keeps the entry alive
        // through the call.
        const Notice notice = notices[i];
        // Tested at delivery and not when collected, so that a handler earlier in the pass can
        // still silence an entry by replacing it.
        if (notice.entry->replaced) {
            continue;
        }
        if (notice.event < 0) {
            onComplete.Call(label, "completion", notice.entry);
            continue;
        }
        const KeyedEvent& keyed = notice.entry->clip->events[static_cast<size_t>(notice.event)];
        const EventData& definition = data->events[static_cast<size_t>(keyed.event)];
        const SkeletonEvent event{definition.name,  keyed.intValue,    keyed.floatValue,   keyed.text,
                                  definition.audio, definition.volume, definition.balance, keyed.time};
        onEvent.Call(label, "skeleton event", notice.entry, event);
    }
}

} // namespace Engine

/*
 * Plays are recorded as weak links to pooled tracks, each with a flag that turns false once the
 * track starts or stops again. Play obtains a track and Add attaches the listeners that clear the
 * flag. Live then decides whether a record still counts, and both fading and counting rely on it.
 * Release must detach the listeners before a record is dropped.
 */
#include "game/core/scene/triggers/SoundPlays.h"

#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/data/audio/SoundTrack.h"

namespace Quarrow {

using OrlimGame::EventName;
using OrlimGame::SoundTrack;

bool SoundPlays::Play(const std::string& audioId, bool loop) {
    const auto& audio = OrlimGame::Visitor::Audio();
    if (!audio) {
        return false;
    }
    auto track = audio->Sound().Play(audioId, loop);
    if (!track) {
        return false;
    }
    Add(track);
    return true;
}

void SoundPlays::Add(const std::shared_ptr<SoundTrack>& track) {
    if (!track) {
        return;
    }
    // Dead records are cleared out only when a new play is added, so the list may hold finished
    // ones in between; Live filters those out wherever it matters.
    std::erase_if(plays, [](const Entry& play) {
        if (Live(play)) {
            return false;
        }
        Release(play);
        return true;
    });
    // The record owns the flag and the listener holds it weakly, so a listener that outlives its
    // record does nothing. The listeners go on after the track was started, so the start of this
    // very play does not clear the flag.
    auto ours = std::make_shared<bool>(true);
    // Any later start or stop of the track ends this play: the track serves someone else from then on.
    OrlimGame::EventHandle<std::shared_ptr<SoundTrack>> handoff(
        [weak = std::weak_ptr<bool>(ours)](std::shared_ptr<SoundTrack>) {
            if (auto flag = weak.lock()) {
                *flag = false;
            }
        });
    track->AddListener(EventName::START, handoff);
    track->AddListener(EventName::STOP, handoff);
    plays.push_back({track, std::move(ours), std::move(handoff)});
}

std::shared_ptr<SoundTrack> SoundPlays::Live(const Entry& play) {
    auto track = play.track.lock();
    // IsPlaying alone is not enough: a reused track is playing too, but for someone else, and only
    // the flag tells the two apart.
    if (!track || !*play.ours || !track->IsPlaying()) {
        return nullptr;
    }
    return track;
}

void SoundPlays::Release(const Entry& play) {
    if (auto track = play.track.lock()) {
        track->RemoveListener(EventName::START, play.handoff);
        track->RemoveListener(EventName::STOP, play.handoff);
    }
}

void SoundPlays::FadeOutAll(float fadeOut) {
    // The list is emptied before any track is touched, so a callback that comes back into this
    // object meets an empty list and not one being walked.
    auto fading = std::move(plays);
    plays.clear();
    for (const Entry& play : fading) {
        // Live is asked before Release, while the listeners are still keeping the flag up to date.
        // Finished plays are released as well, then skipped.
        auto track = Live(play);
        Release(play);
        if (!track) {
            continue;
        }
        // A new sound on the track, or its return to the pool, ends the fade unfinished, so the stop never
        // reaches another owner's sound.
        track->FadeOut(fadeOut, [weak = std::weak_ptr<SoundTrack>(track)] {
            if (auto held = weak.lock()) {
                held->Stop();
            }
        });
    }
}

int SoundPlays::Sounding() const {
    int count = 0;
    for (const Entry& play : plays) {
        count += Live(play) ? 1 : 0;
    }
    return count;
}

void SoundPlays::Forget() {
    for (const Entry& play : plays) {
        Release(play);
    }
    plays.clear();
}

} // namespace Quarrow

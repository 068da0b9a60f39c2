#pragma once

#include "framework/core/EventCenter.h"

#include <memory>
#include <string>
#include <vector>

namespace OrlimGame {
class SoundTrack;
}

namespace Quarrow {

/// The sounds that one owner started on pooled tracks. A track serves the owner only until it stops or starts
/// another sound, since the pool hands finished tracks out again; so fading them out reaches the owner's own plays
/// that still sound, every one of them, and nobody else's.
class SoundPlays {
public:
    SoundPlays() = default;
    SoundPlays(const SoundPlays&) = delete;
    SoundPlays& operator=(const SoundPlays&) = delete;
    ~SoundPlays() { Forget(); }

    /// Plays the id on a new track of the sound manager and keeps the play; false when nothing plays.
    bool Play(const std::string& audioId, bool loop);
    void Add(const std::shared_ptr<OrlimGame::SoundTrack>& track);
    /// Fades each play that still sounds out over `fadeOut` seconds, then stops it; forgets them all.
    void FadeOutAll(float fadeOut);
    /// The plays that still sound.
    int Sounding() const;

private:
    struct Entry {
        std::weak_ptr<OrlimGame::SoundTrack> track;
        std::shared_ptr<bool> ours;
        OrlimGame::EventHandle<std::shared_ptr<OrlimGame::SoundTrack>> handoff;
    };

    static std::shared_ptr<OrlimGame::SoundTrack> Live(const Entry& play);
    static void Release(const Entry& play);
    void Forget();

    std::vector<Entry> plays;
};

} // namespace Quarrow

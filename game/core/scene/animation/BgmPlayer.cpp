/*
 * Cross-fades the default music track to the object's own music, at the object's start or when
 * Play is called through the type description. Nothing changes when no audio id is set or no audio
 * system exists.
 */
#include "game/core/scene/animation/BgmPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/MusicManager.h"

namespace Quarrow {

void BgmPlayer::Play() {
    const auto& audio = OrlimGame::Visitor::Audio();
    if (audioId.empty() || !audio) {
        return;
    }
    OrlimGame::MusicManager& music = audio->Music();
    // A missing track, source or clip counts as different music and falls through to the fade.
    // Without the name check, a scene with the same music would restart it.
    if (auto track = music.DefaultBgmTrack(); track && track->AudioSource()) {
        // A music clip is named after its audio id, so the same name means the same music.
        if (const auto& clip = track->AudioSource()->Clip(); clip && clip->Name() == audioId) {
            return;
        }
    }
    music.FadeChangeBgm(audioId, 0.5f, true);
}

void BgmPlayer::Describe(Engine::TypeBuilder<BgmPlayer>& type) {
    type.Base<Engine::Script>()
        .Field("audioId", &BgmPlayer::audioId)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Method("Play", &BgmPlayer::Play);
}

} // namespace Quarrow

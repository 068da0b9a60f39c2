/*
 * Checks tracks and the sound and music managers that hand them out, both by their state and by
 * the tones in the rendered output. SetUp loads the store before it starts the service and drops
 * the errors logged so far, so a test sees only its own. Time moves only through Frames, 0.05 s a
 * frame, so 20 frames make a second of a fade. Heard covers just the last frame, so a change needs
 * a frame before it can be heard.
 */
#include "framework/core/EventName.h"
#include "tests/framework/data/audio/AudioRun.h"

using namespace OrlimGame;
using OrlimGame::Testing::AudioFixture;
using OrlimGame::Testing::Strength;
using testing::ElementsAre;

namespace {

struct Tracks : AudioFixture {
    AudioSystem* audio = nullptr;
    void SetUp() override {
        auto& run = Start();
        run.Load();
        audio = &run.StartAudio();
        run.errors.clear(); // the duplicate rows of the fixture's table
    }
    /// The strength of a tone in what the last frame rendered.
    double Heard(double hertz) const { return Strength(run->audio->RenderedSamples(), hertz); }
};

TEST_F(Tracks, PlaysByIdTakeNewTracksOrTheNamedOneAndRefuseUnknownIds) {
    SoundManager& sound = audio->Sound();
    auto first = sound.Play("low");
    auto second = sound.Play("low");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
    EXPECT_FLOAT_EQ(first->AudioSource()->Volume(), 0.8f);

    auto named = sound.Play("low", false, "door");
    EXPECT_EQ(sound.Play("high", true, "door"), named) << "the named track's sound is replaced";
    EXPECT_EQ(named->AudioSource()->Clip()->Name(), "high");
    EXPECT_FLOAT_EQ(named->AudioSource()->Pitch(), 1.5f);
    EXPECT_TRUE(named->AudioSource()->Loop());
    // Four plays but three tracks: two unnamed ones and "door", which served both of its sounds.
    EXPECT_EQ(sound.AudioPool()->ActiveCount(), 3);

    EXPECT_FALSE(sound.Play(""));
    EXPECT_FALSE(sound.Play("none"));
    EXPECT_THAT(run->errors, ElementsAre("播放音频id不能为空", "播放音频项未配置:none"));

    // Both unnamed sounds are heard together, at the factor of the moment.
    Visitor::UserData()->SetSoundVolume(0.5f);
    // 0.5 * 0.8 = 0.4 on a track already playing. The row of blip names no volumeFactor, so it
    // comes out at the user volume alone.
    EXPECT_FLOAT_EQ(first->AudioSource()->Volume(), 0.4f);
    auto later = sound.Play("blip");
    EXPECT_FLOAT_EQ(later->AudioSource()->Volume(), 0.5f);
}

TEST_F(Tracks, APausedTrackIsGivenBackByTheNextReleaseAndAStoppedOneTellsOnlyItsListenersOfTheMoment) {
    SoundManager& sound = audio->Sound();
    auto paused = sound.Play("low");
    auto playing = sound.Play("low");
    auto clip = paused->AudioSource()->Clip();
    paused->Pause();
    EXPECT_FALSE(paused->IsPlaying());
    // The release treats a paused track like a finished one: it leaves the active set and loses
    // its clip.
    sound.CheckRelease();
    EXPECT_FALSE(sound.AudioPool()->ContainsActive(paused));
    EXPECT_FALSE(paused->AudioSource()->Clip());
    EXPECT_TRUE(clip->IsLoaded()) << "another active track plays the clip";
    EXPECT_EQ(sound.Play("blip"), paused) << "the next play takes the idle track";
    sound.StopAll();
    // StopAll unloads the clip although the test still holds a reference to it; what keeps a clip
    // loaded is an active track.
    EXPECT_FALSE(clip->IsLoaded()) << "no active track holds it any more";

    std::vector<std::string> heard;
    auto track = sound.Play("high");
    track->AddListener(EventName::STOP, EventHandle<std::shared_ptr<SoundTrack>>([&](std::shared_ptr<SoundTrack> t) {
                           heard.push_back(t == track ? "stopped" : "other");
                       }));
    track->Stop();
    track->AddListener(EventName::STOP, EventHandle<std::shared_ptr<SoundTrack>>(
                                            [&](std::shared_ptr<SoundTrack>) { heard.push_back("late"); }));
    // Stop tells its listeners during the call, so the one added after it has nothing to hear.
    EXPECT_THAT(heard, ElementsAre("stopped"));
    EXPECT_TRUE(sound.AudioPool()->ContainsActive(track)) << "until the next release";
}

TEST_F(Tracks, AFadeEndsWithItsSoundAndAPauseEndsWithTheNextPlay) {
    SoundManager& sound = audio->Sound();
    auto track = sound.Play("low", true, "loop");
    // The sound is stopped 0.2 s into this 2 s fade. If the fade lived on, it would be 1.2 s in
    // after the 20 frames below, and the volume would be off 0.5.
    track->FadeOut(2);
    run->Frames(4);
    sound.StopAll();
    // The same track serves the next sound, which the old fade must not silence.
    auto next = sound.Play("high", true, "loop");
    ASSERT_EQ(next, track);
    run->Frames(20);
    EXPECT_FLOAT_EQ(next->AudioSource()->Volume(), 0.5f);
    // The 1200 Hz tone at pitch 1.5 sounds at 1800 Hz.
    EXPECT_GT(Heard(1800), 0.1) << "the tone at the row's pitch";

    next->Pause();
    next->FadeOut(1);
    next->Play(next->AudioSource()->Clip(), 0.5f, true, 1, false);
    EXPECT_TRUE(next->IsPlaying()) << "a play ends the pause";
    // These 1.5 s outlast the 1 s fade, so a fade that survived the play would have reached
    // silence.
    run->Frames(30);
    EXPECT_FLOAT_EQ(next->AudioSource()->Volume(), 0.5f) << "and the fade";

    // Given back in the middle of a fade, the track's fade ends there: its finish never comes.
    bool finished = false;
    next->FadeOut(1, [&finished] { finished = true; });
    run->Frames(2);
    // The release comes 0.1 s into a 1 s fade, so a surviving fade would finish, and set the flag,
    // within the 30 frames that follow.
    sound.ReleaseTrack(next);
    run->Frames(30);
    EXPECT_FALSE(finished);
}

TEST_F(Tracks, MusicCrossFadesInTheMixedOutput) {
    MusicManager& music = audio->Music();
    auto low = music.PlayBgm("low");
    run->Frames(4);
    // The level of low at its row's 0.8, kept as a yardstick: high at 0.5 should later measure
    // 0.625 of it.
    const double alone = Heard(300);
    EXPECT_GT(alone, 0.1);
    EXPECT_LT(Heard(1200), 0.01);

    music.FadeChangeBgm("high", 1.0f);
    std::vector<double> falling;
    std::vector<double> rising;
    for (int frame = 0; frame < 20; ++frame) {
        run->Frames(1);
        falling.push_back(Heard(300));
        // Listened for at 1200 Hz and not 1800: the music plays high without the pitch of 1.5 in
        // its row.
        rising.push_back(Heard(1200));
        if (frame == 10) {
            EXPECT_EQ(music.AudioPool()->ActiveCount(), 2) << "both pieces sound during the fade";
            EXPECT_GT(falling.back(), 0.02);
            EXPECT_GT(rising.back(), 0.02);
        }
    }
    for (size_t i = 1; i < falling.size(); ++i) {
        EXPECT_LE(falling[i], falling[i - 1] + 1e-3) << i;
        EXPECT_GE(rising[i], rising[i - 1] - 1e-3) << i;
    }
    // The 20 frames above fill the whole second of the fade; two more leave room for the old track
    // to go back to the pool.
    run->Frames(2);
    EXPECT_LT(Heard(300), 0.005);
    EXPECT_NEAR(Heard(1200), alone * 0.5 / 0.8, 0.02) << "the new piece at its own volume";
    EXPECT_EQ(music.AudioPool()->ActiveCount(), 1);
    auto high = music.DefaultBgmTrack();
    EXPECT_NE(high, low);
    EXPECT_EQ(high->AudioSource()->Clip()->Name(), "high");

    // An unknown id is logged as a play logs it, and the music goes on.
    music.FadeChangeBgm("none", 1.0f);
    EXPECT_THAT(run->errors, ElementsAre("播放音频项未配置:none"));
    run->Frames(2);
    EXPECT_GT(Heard(1200), 0.1);

    // A paused piece is not faded out: the same track fades the new one in.
    music.PauseBgm();
    music.FadeChangeBgm("low", 0.5f);
    EXPECT_EQ(music.DefaultBgmTrack(), high);
    EXPECT_TRUE(high->IsPlaying());
    run->Frames(15);
    EXPECT_GT(Heard(300), 0.1);
    EXPECT_LT(Heard(1200), 0.005);
}

TEST_F(Tracks, MusicThatDoesNotLoopPlaysOnceAndTellsItsEnd) {
    MusicManager& music = audio->Music();
    auto track = music.PlayBgm(run->resources->Load<Engine::AudioClip>("Audios/blip"), 1, false);
    int completed = 0;
    track->AddListener(EventName::COMPLETE,
                       EventHandle<std::shared_ptr<SoundTrack>>([&](std::shared_ptr<SoundTrack>) { ++completed; }));
    // Paused, the music neither ends nor tells an end; resumed, it plays on and tells its end once.
    track->Pause();
    // blip lasts 0.2 s, or four frames, so ten would run past its end if the pause did not hold
    // it.
    run->Frames(10);
    EXPECT_EQ(completed, 0);
    music.UnPauseBgm();
    EXPECT_TRUE(track->IsPlaying());
    run->Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(track->IsPlaying());
    auto once = music.PlayBgm("blip", false);
    run->Frames(10);
    EXPECT_FALSE(once->IsPlaying());
}

} // namespace

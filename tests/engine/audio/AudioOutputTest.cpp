/*
 * Checks what comes out of the Audio service: the samples rendered into memory, the side on which
 * a positioned source is heard, and equal playing times on each kind of output. The fixture steps
 * the service first in a frame, so a test starts a source, runs frames of a set length and reads
 * the samples of the newest frame. The last test builds its runs by hand, because it needs a clip
 * that outlives an Application.
 */
#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"

namespace Engine::Testing {
namespace {

TEST_F(AudioTest, MemoryHoldsTheSoundOfAPlayingClipAndSilenceAfterItEnded) {
    ASSERT_TRUE(audio->RendersToMemory());
    EXPECT_EQ(audio->SampleRate(), Audio::memoryRate);
    auto source = AddSource(PackClip("Fixture/Chime"));
    Frames(1);
    // A tenth of a second at 44100 Hz is 4410 moments, each with a left and a right sample.
    EXPECT_EQ(audio->RenderedSamples().size(), 2u * 4410);
    EXPECT_EQ(Peak(audio->RenderedSamples()), 0);

    source->Play();
    // The chime's 70448 samples last 1.597 seconds: fifteen frames cover 1.5 of them, and the
    // sixteenth plays the rest and ends the clip.
    for (int frame = 0; frame < 15; ++frame) {
        app.Frame(0.1f);
        ASSERT_GT(Peak(audio->RenderedSamples()), 0.001f) << "frame " << frame;
    }
    app.Frame(0.1f);
    EXPECT_GT(Peak(audio->RenderedSamples()), 0) << "the last hundredth of a second of the clip";
    EXPECT_FALSE(source->IsPlaying());
    app.Frame(0.1f);
    EXPECT_EQ(Peak(audio->RenderedSamples()), 0);

    // Muted, the clip goes on and nothing is heard; a frame's length of samples follows the frame.
    source->SetMute(true);
    source->Play();
    app.Frame(1.0f / 60);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Peak(audio->RenderedSamples()), 0);
    size_t total = 0;
    for (int frame = 0; frame < 60; ++frame) {
        app.Frame(1.0f / 60);
        // Halved because the samples are stereo. Each frame should give about 735 moments, and the
        // sum may be off by one from rounding.
        total += audio->RenderedSamples().size() / 2;
    }
    EXPECT_NEAR(static_cast<double>(total), 44100, 1);
}

TEST_F(AudioTest, PositionedSourcesAreHeardFromTheListener) {
    // The test runs ten frames, one second in all, so a tone of two seconds never ends under a
    // measurement.
    auto tone = Tone(2);
    auto source = AddSource(tone);
    source->SetSpatial(true);
    source->Play();
    auto listener = app.GetWorld().CreateObject("Ears");
    listener->AddComponent<AudioListener>();

    struct Case {
        const char* what;
        glm::vec3 source;
        glm::vec3 listener;
        int louder;
    };
    // The last column is the channel that must be louder. In the third case the source is still at
    // 5, but the listener at 9 now has it 4 units to the left.
    const Case cases[] = {
        {"left of the listener", {-5, 0, 0}, {0, 0, 0}, 0},
        {"right of the listener", {5, 0, 0}, {0, 0, 0}, 1},
        {"the listener moved past it", {5, 0, 0}, {9, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->Owner().SetPosition(c.source);
        listener->SetPosition(c.listener);
        // Only the newest frame's samples are kept, so the peaks leave out the first frame after
        // the move.
        Frames(2);
        const float left = Peak(audio->RenderedSamples(), 0);
        const float right = Peak(audio->RenderedSamples(), 1);
        EXPECT_GT(c.louder == 0 ? left : right, 1.5f * (c.louder == 0 ? right : left)) << left << " " << right;
    }

    // Flat, it sounds the same on both sides wherever it is; far away and positioned, it fades.
    source->Owner().SetPosition({40, 0, 0});
    listener->SetPosition({0, 0, 0});
    Frames(2);
    const float far = Peak(audio->RenderedSamples());
    source->SetSpatial(false);
    Frames(2);
    EXPECT_NEAR(Peak(audio->RenderedSamples(), 0), Peak(audio->RenderedSamples(), 1), 1e-3);
    EXPECT_GT(Peak(audio->RenderedSamples()), 5 * far);
}

class EveryOutput : public AudioTest, public ::testing::WithParamInterface<AudioOutput> {
protected:
    // SetUp calls this when the Audio service is built, so the parameter decides the output before
    // the test body starts.
    AudioOutput Output() const override { return GetParam(); }
};

TEST_P(EveryOutput, PlaysBySameClock) {
    auto source = AddSource(Tone(0.5));
    // A frame steps before anything plays, while a sound card may still be opening.
    Frames(1);
    source->Play();
    source->PlayOneShot(PackClip("Fixture/Click"));
    EXPECT_TRUE(source->IsPlaying());
    // A silent service has no library voices, yet IsPlaying must hold all the same, since the
    // clock alone decides it.
    EXPECT_EQ(source->Voices().size(), audio->IsSilent() ? 0u : 2u);
    // Four frames reach 0.4 of the tone's 0.5 seconds, and the fifth reaches its end.
    Frames(4);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    if (GetParam() == AudioOutput::None) {
        EXPECT_TRUE(audio->IsSilent());
        EXPECT_EQ(audio->SampleRate(), 0);
        EXPECT_TRUE(audio->RenderedSamples().empty());
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_LE(infos.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Outputs, EveryOutput,
                         ::testing::Values(AudioOutput::SoundCard, AudioOutput::Memory, AudioOutput::None));

TEST(AudioRuns, TheEndOfARunLetsGoOfTheOutputAndALaterRunPlaysTheClipAgain) {
    // Declared outside the loop so that the clip outlives the first run. Its samples are gone
    // after that run's Shutdown, so the second Play has to bring them back before anything can be
    // heard.
    std::shared_ptr<AudioClip> kept;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Application app;
        auto& resources = app.AddService(std::make_shared<Resources>());
        resources.AddFolder(QUARROW_PACK_DIR);
        RegisterAudioLoader(resources);
        auto& audio = app.AddService(std::make_shared<Audio>(app.GetTime(), AudioOutput::Memory));
        app.AddFrameStep(FramePhase::Platform, [&audio] { audio.Step(); });
        if (!kept) {
            kept = resources.Load<AudioClip>("Fixture/Chime");
        }
        auto source = app.GetWorld().CreateObject("Speaker")->AddComponent<AudioSource>();
        source->SetClip(kept);
        source->SetLoop(true);
        source->Play();
        app.Frame(0.1f);
        EXPECT_GT(Peak(audio.RenderedSamples()), 0.05f);
        app.Shutdown();
        EXPECT_FALSE(kept->IsLoaded()) << "the output's copy went with the run";
    }
}

} // namespace
} // namespace Engine::Testing

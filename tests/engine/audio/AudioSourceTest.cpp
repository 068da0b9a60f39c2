/*
 * Checks how an AudioSource behaves as seen through its own methods: when it counts as playing,
 * where in the clip it is, and which voices it holds. Most tests start a source, run frames of a
 * known length and compare the result with times worked out by hand. Voices shows the state handed
 * to the library, with the clip's voice first and the one-shots after it in the order they were
 * played. The last two tests cover sources read from scene text or copied, and a run that has no
 * Audio service.
 */
#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioTypes.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/ObjectReader.h"

namespace Engine::Testing {
namespace {

TEST_F(AudioTest, PlayingIsTrueInsideTheCallAndTheClipEndsByTheClock) {
    struct Case {
        const char* what;
        std::shared_ptr<AudioClip> clip;
        float frame;
        float pitch;
        float timeScale;
        int framesPlaying;
    };
    // The last column counts the whole frames that finish before the clip does; one more frame
    // must end it. Half a second in tenths gives 4, because the fifth frame reaches the end. At
    // double pitch it lasts 0.25 seconds, which gives 2, and at half pitch a full second, which
    // gives 9. Stopped game time changes nothing, so that row matches the first.
    const Case cases[] = {
        {"half a second in tenths", Tone(0.5), 0.1f, 1, 1, 4},
        {"the chime from the pack", PackClip("Fixture/Chime"), 0.1f, 1, 1, 15},
        {"the click, shorter than a frame", PackClip("Fixture/Click"), 0.1f, 1, 1, 0},
        {"at double pitch", Tone(0.5), 0.1f, 2, 1, 2},
        {"at half pitch", Tone(0.5), 0.1f, 0.5f, 1, 9},
        {"ten frames of a sixtieth", Tone(10.0 / 60), 1.0f / 60, 1, 1, 9},
        {"with the game's time stopped", Tone(0.5), 0.1f, 1, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.GetTime().SetTimeScale(c.timeScale);
        auto source = AddSource(c.clip);
        source->SetPitch(c.pitch);
        EXPECT_FALSE(source->IsPlaying());
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->Voices().size(), 1u);
        for (int frame = 1; frame <= c.framesPlaying; ++frame) {
            app.Frame(c.frame);
            ASSERT_TRUE(source->IsPlaying()) << "frame " << frame;
        }
        // PlaybackTime is a place in the clip and not time passed, so pitch scales it: nine frames
        // of 0.1 at half pitch stand at 0.45.
        EXPECT_NEAR(source->PlaybackTime(), c.framesPlaying * c.frame * c.pitch, 1e-4);
        app.Frame(c.frame);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(source->Voices().empty()) << "the library's source is let go";
        EXPECT_EQ(source->PlaybackTime(), 0);
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(AudioTest, ALoopPlaysOnUntilItIsStoppedOrLetGo) {
    auto source = AddSource(Tone(0.25));
    source->SetLoop(true);
    source->Play();
    // Eleven frames are 1.1 seconds: four full rounds of 0.25 and 0.1 into the fifth.
    Frames(11);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.1f, 1e-4) << "1.1 seconds into a quarter-second loop";
    ASSERT_EQ(source->Voices().size(), 1u);
    EXPECT_TRUE(source->Voices()[0].looping);

    // Let go, it ends at the next end of the clip.
    source->SetLoop(false);
    EXPECT_FALSE(source->Voices()[0].looping);
    // From 0.1 this frame reaches 0.2, still inside the clip; the next one would reach 0.3 and so
    // passes the end at 0.25.
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    Frames(30);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->Voices().empty());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndEndByTheirOwnLength) {
    auto chime = PackClip("Fixture/Chime");
    auto click = PackClip("Fixture/Click");
    auto source = AddSource(chime);
    source->Play();
    source->PlayOneShot(click);
    source->PlayOneShot(Tone(0.15), 0.5f);
    // Voices are read before any frame has run, because the click lasts only 0.028 seconds and
    // would be gone after one.
    auto voices = source->Voices();
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_TRUE(voices[1].oneShot && voices[2].oneShot);
    EXPECT_TRUE(voices[0].playing && voices[1].playing && voices[2].playing);
    EXPECT_FALSE(voices[1].looping) << "a one-shot never loops";
    Frames(1);
    EXPECT_EQ(source->Voices().size(), 2u) << "the click is over";
    // The second frame passes the 0.15 seconds of the tone, which leaves the clip alone.
    Frames(1);
    EXPECT_EQ(source->Voices().size(), 1u);
    EXPECT_NEAR(source->PlaybackTime(), 0.2f, 1e-4) << "the clip went on under them";

    // A one-shot alone counts as playing, and a play of the clip leaves it sounding.
    auto quiet = AddSource(nullptr, false, "Quiet");
    quiet->PlayOneShot(Tone(0.3));
    EXPECT_TRUE(quiet->IsPlaying());
    // Playing without a clip is not an error: problems is still empty further down.
    quiet->Play();
    EXPECT_TRUE(quiet->IsPlaying()) << "no clip to play, but the one-shot goes on";
    Frames(3);
    EXPECT_FALSE(quiet->IsPlaying());

    // Stop ends them all; a one-shot without a clip is refused.
    source->PlayOneShot(chime);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->Voices().empty());
    EXPECT_TRUE(problems.empty());
    source->PlayOneShot(nullptr);
    ASSERT_EQ(problems.size(), 1u);
    // rfind from position 0 finds the text only at the very start, so the line has to begin with
    // the object's name.
    EXPECT_EQ(problems[0].rfind("Speaker", 0), 0u) << problems[0];
}

TEST_F(AudioTest, VolumeMutePitchAndPlaceReachTheLibrary) {
    auto source = AddSource(PackClip("Fixture/Chime"));
    source->SetVolume(0.5f);
    source->SetPitch(1.5f);
    source->Play();
    // The scale belongs to the one-shot and is kept apart from the volume: 0.5 times 0.5 gives
    // 0.25 here, and after the volume goes to 0.8 the same scale gives 0.4.
    source->PlayOneShot(Tone(1), 0.5f);
    auto voices = source->Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(voices[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(voices[1].gain, 0.25f) << "a one-shot plays at the volume times its scale";
    EXPECT_FLOAT_EQ(voices[1].pitch, 1.5f);

    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->Voices()[0].gain, 0);
    EXPECT_FLOAT_EQ(source->Voices()[1].gain, 0);
    Frames(2);
    EXPECT_TRUE(source->IsPlaying()) << "a muted source goes on by the clock";
    source->SetMute(false);
    source->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(source->Voices()[0].gain, 0.8f);
    EXPECT_FLOAT_EQ(source->Voices()[1].gain, 0.4f);

    // Out of range is held to the range; not a number changes nothing.
    source->SetVolume(3);
    source->SetPitch(-1);
    EXPECT_EQ(source->Volume(), 1);
    EXPECT_EQ(source->Pitch(), 0);
    EXPECT_FLOAT_EQ(source->Voices()[0].pitch, 0);
    source->SetVolume(std::nanf(""));
    EXPECT_EQ(source->Volume(), 1);
    // One line for all three calls above.
    EXPECT_EQ(problems.size(), 1u);

    // Flat sources sit on the listener; spatial ones at their object, and follow it.
    EXPECT_FALSE(source->Voices()[0].spatial);
    // Moved while still flat, so that the position read below shows that switching to spatial
    // places the voice at once, without a frame.
    source->Owner().SetPosition({3, -2, 0.5f});
    source->SetSpatial(true);
    EXPECT_TRUE(source->Voices()[0].spatial);
    EXPECT_EQ(source->Voices()[0].position, glm::vec3(3, -2, 0.5f));
    source->Owner().SetPosition({-4, 1, 0});
    // A later move is looked for only after a frame has run, and it must reach the one-shot as
    // well as the clip.
    Frames(1);
    EXPECT_EQ(source->Voices()[0].position, glm::vec3(-4, 1, 0));
    EXPECT_EQ(source->Voices()[1].position, glm::vec3(-4, 1, 0));
}

TEST_F(AudioTest, APausedClipKeepsItsPlaceUntilItGoesOn) {
    auto source = AddSource(Tone(0.5));
    source->Play();
    source->PlayOneShot(Tone(0.3));
    Frames(2);
    source->Pause();
    // A paused source does not count as playing, though it still holds both voices.
    EXPECT_FALSE(source->IsPlaying());
    for (const auto& voice : source->Voices()) {
        EXPECT_TRUE(voice.paused);
    }
    // A full second passes, longer than either sound, so a clock that ran on through the pause
    // would end both.
    Frames(10);
    EXPECT_NEAR(source->PlaybackTime(), 0.2f, 1e-4);
    EXPECT_EQ(source->Voices().size(), 2u);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Voices()[0].playing);
    // At the pause 0.2 seconds had played, which leaves 0.1 of the one-shot and 0.3 of the clip.
    // The one-shot therefore ends in this frame and the clip in the third.
    Frames(1);
    EXPECT_EQ(source->Voices().size(), 1u) << "the one-shot had a tenth left";
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PlaybackTimeSeeksAndSetsWhereTheNextPlayStarts) {
    auto source = AddSource(Tone(1));
    // Set while nothing plays, the time is kept as the starting place of the next Play. From 0.7
    // the one-second tone ends in the third frame.
    source->SetPlaybackTime(0.7f);
    source->Play();
    EXPECT_NEAR(source->Voices()[0].offset, 0.7f, 1e-3);
    Frames(2);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying()) << "0.3 seconds were left";

    source->Play();
    Frames(1);
    source->SetPlaybackTime(0.5f);
    EXPECT_NEAR(source->Voices()[0].offset, 0.5f, 1e-3);
    // Past the end, the time is held just below the clip's length, so the source still plays until
    // the next frame ends it.
    source->SetPlaybackTime(9);
    EXPECT_LT(source->PlaybackTime(), 1);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying()) << "a seek past the end leaves the last sample";
    source->Play();
    EXPECT_EQ(source->PlaybackTime(), 0) << "a play after the end starts at the beginning";
}

TEST_F(AudioTest, ASourceThatIsOffDoesNotPlay) {
    auto chime = PackClip("Fixture/Chime");
    // AddSource switches the object on last, so the clip and the play-on-awake flag are already
    // set when it wakes.
    auto source = AddSource(chime, true);
    EXPECT_TRUE(source->IsPlaying()) << "played on awake";
    source->PlayOneShot(chime);

    // Switching the object off ends the one-shot along with the clip, and the Play that follows is
    // refused with one logged line.
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->Voices().empty());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Speaker"), std::string::npos) << problems[0];
    source->Owner().SetActive(true);
    EXPECT_TRUE(source->IsPlaying()) << "played again as it came back on";

    // The component's own switch stops the sound just as the object's does.
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);

    // A new clip stops the old one; playing without a clip plays nothing.
    source->SetClip(Tone(1));
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    app.GetWorld().Destroy(source->OwnerRef());
    Frames(1);
    // The Ref does not keep the source alive; it turns false once the object is destroyed.
    EXPECT_FALSE(source);
}

TEST_F(AudioTest, SceneFilesSetTheFieldsAndACopyStartsAfresh) {
    // The reader is given this registry, so the component types must be in it before Read meets
    // their names in the text.
    RegisterSceneTypes(app.Types());
    RegisterAudioTypes(app.Types());
    std::string error;
    auto node = ReadDataText(R"(
- name: Fountain
  position: [2, 0]
  components:
    - AudioSource: {clip: Fixture/Chime, volume: 0.25, pitch: 1.5, loop: true, mute: false, spatial: true}
- name: Ears
  components: [AudioListener: {}]
)",
                             "fountain.scene.yaml", error);
    ASSERT_TRUE(node) << error;
    ObjectReader reader(app.Types(), *resources, app.GetWorld().GetLayers());
    int errors = 0;
    auto roots = reader.Read(*node, &errors);
    ASSERT_EQ(errors, 0);
    auto scene = app.GetWorld().CreateScene("Fountain");
    // Only now do the objects that were read join the world; the checks below expect the source to
    // be playing from here on, with no call to Play.
    app.GetWorld().AddRoots(scene, roots);

    auto source = roots[0]->GetComponent<AudioSource>();
    ASSERT_TRUE(source && roots[1]->GetComponent<AudioListener>());
    EXPECT_EQ(source->Clip(), PackClip("Fixture/Chime"));
    EXPECT_TRUE(source->IsPlaying()) << "played on awake, by default";
    auto voices = source->Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.25f);
    EXPECT_FLOAT_EQ(voices[0].pitch, 1.5f);
    EXPECT_TRUE(voices[0].looping && voices[0].spatial);
    EXPECT_EQ(voices[0].position, glm::vec3(2, 0, 0));
    // Three frames of 0.1 at pitch 1.5 bring the original to 0.45. No frame runs after the copy is
    // placed, so the copy must stand at 0 while the original keeps its place.
    Frames(3);

    auto copy = CloneTree(*roots[0], app.Types());
    app.GetWorld().Place(copy, {}, scene);
    auto copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(copied->Clip(), source->Clip());
    EXPECT_EQ(copied->Volume(), 0.25f);
    EXPECT_TRUE(copied->Loop() && copied->Spatial() && copied->PlayOnAwake());
    EXPECT_TRUE(copied->IsPlaying());
    EXPECT_EQ(copied->PlaybackTime(), 0);
    EXPECT_NEAR(source->PlaybackTime(), 0.45f, 1e-4);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Built without the fixture, which would add the Audio service. The clip is made in memory, so no
// Resources service is needed either, and the missing output is the one thing left to be logged.
TEST(AudioWithoutService, PlayingIsRefusedAndLogged) {
    Application app;
    std::vector<std::string> errors;
    app.GetLogger().SetMinimum(LogLevel::Error);
    app.GetLogger().AddListener([&errors](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    auto source = app.GetWorld().CreateObject("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone(0.2));
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no Audio service"), std::string::npos) << errors[0];
}

} // namespace
} // namespace Engine::Testing

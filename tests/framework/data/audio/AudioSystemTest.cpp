/*
 * Checks the audio service against files on disk: settings lookup, the return of finished tracks
 * to the pool, volumes kept across a restart, and components that drive a source of their own. The
 * restart tests start the service before the second run loads its stores, since the service must
 * pick up volumes that arrive later. Visitor is shared static state and the run's destructor
 * clears only the audio service, so the test that sets a game center clears it again itself.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/EventName.h"
#include "framework/core/GameCenter.h"
#include "framework/data/audio/LoopAudioControl.h"
#include "framework/data/audio/VolumeAdaption.h"
#include "tests/framework/data/audio/AudioRun.h"

#include <map>

using namespace OrlimGame;
using OrlimGame::Testing::AudioFixture;
using testing::Contains;
using testing::ElementsAre;

namespace {

using AudioService = AudioFixture;

TEST_F(AudioService, TheTablesKeepTheFirstRowOfAnIdAndOfAMaterialCombination) {
    auto& run = Start();
    run.Load();
    AudioRawGetter& getter = run.StartAudio().RawGetter();
    // The fourth audioParams row repeats low, and the second material row lists the first one's
    // materials in the other order. Both orders combine to stone_wood, so the later rows are
    // logged and dropped, which leaves low at 0.8 rather than 0.1.
    EXPECT_THAT(run.errors, ElementsAre("Audio键值重复：low", "AudioMaterial键值重复：stone_wood"));
    ASSERT_TRUE(getter.GetAudioParam("low"));
    EXPECT_EQ(getter.GetAudioParam("low")->volumeFactor, 0.8f);
    EXPECT_EQ(getter.GetClipByAudioId("low")->Name(), "low");
    EXPECT_FALSE(getter.GetAudioParam("none"));
    EXPECT_FALSE(getter.GetClipByAudioId("none"));
    EXPECT_FALSE(getter.GetClipByAudioId("silent")) << "a path without a clip";
    EXPECT_FALSE(getter.GetClipByResPath(""));

    EXPECT_EQ(AudioExtra::CombineId({"wood", "stone"}), "stone_wood");
    EXPECT_EQ(getter.GetAudioIdByMaterials({"wood", "stone"}), "blip");
    EXPECT_EQ(getter.GetAudioIdByMaterials({"stone", "wood"}), "blip");
    EXPECT_EQ(getter.GetAudioIdByMaterials({}), "low") << "the empty combination is an id too";
    EXPECT_EQ(getter.GetAudioIdByMaterials({"glass"}), "");

    // The row's own clip and its two randomAudios have equal chances, so 600 picks average 200 for
    // each. The standard deviation is about 11.5, which puts the tolerance of 50 beyond four
    // deviations and makes a chance failure very rare.
    std::map<std::string, int> picks;
    for (int i = 0; i < 600; ++i) {
        ++picks[getter.GetClipByAudioId("mixed")->Name()];
    }
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [name, count] : picks) {
        EXPECT_NEAR(count, 200, 50) << name;
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(getter.GetClipByAudioId("high")->Name(), "high");
    }
}

TEST_F(AudioService, WithoutTheSettingsEveryUseLogsAndTheServiceRunsOnDefaults) {
    std::filesystem::remove(folder / "AudioSystemSetting.yaml");
    auto& run = Start();
    run.Load();
    AudioSystem& audio = run.StartAudio();
    EXPECT_FALSE(AudioSystemSetting::Instance());
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), "项目未设置AudioSystemSetting"), 3);
    EXPECT_FALSE(audio.Sound().Play("low"));
    EXPECT_EQ(AudioSystemSetting::HelpText(), "帮助：请将音频文件放在\"Assets/Game/Resources/Audios/\"目录下");
}

TEST_F(AudioService, FinishedTracksGoBackOnEveryPeriodAndLowMemoryDestroysOnlyIdleOnes) {
    WriteSettings("gcFrameRate: 7\nmaxSoundPool: 1\naudioParams:\n  - {audioId: blip, audioPath: blip}\n"
                  "  - {audioId: low, audioPath: low}\n");
    auto& run = Start();
    run.Load();
    Visitor::SetGameCenter(GameCenter::Create());
    SoundManager& sound = run.StartAudio().Sound();
    for (int i = 0; i < 3; ++i) {
        sound.Play("blip");
    }
    auto held = sound.Play("low", true);
    run.Frames(1, 0.3f); // the blips end
    // Each pass runs on a frame whose count is a multiple of 7: the three blips go back, and two of them are
    // destroyed as surplus over the limit of one.
    std::vector<int64_t> passes;
    // The idle count is sampled after a whole frame, so three tracks coming back and two being
    // destroyed in one pass show as a single change from 0 to 1. Frames 7 and 14 both come before
    // the loop ends; the second finds nothing more to do, so passes keeps one entry.
    int idle = 0;
    while (run.app.FrameCount() < 16) {
        run.Frames(1);
        if (sound.AudioPool()->DeactiveCount() != idle) {
            idle = sound.AudioPool()->DeactiveCount();
            passes.push_back(run.app.FrameCount());
        }
    }
    EXPECT_EQ(idle, 1);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0] % 7, 0);

    // Low memory ignores the limit of one and destroys the idle track during the dispatch, while
    // the looping track stays active.
    Visitor::GameCenter()->DispatchEvent(EventName::LOW_MEMORY);
    EXPECT_EQ(sound.AudioPool()->DeactiveCount(), 0);
    EXPECT_TRUE(held->IsPlaying());
    EXPECT_EQ(sound.AudioPool()->ActiveCount(), 1);
    Visitor::SetGameCenter(nullptr);
}

TEST_F(AudioService, ASavedVolumeHoldsAfterARestart) {
    {
        auto& first = Start();
        first.Load();
        first.StartAudio();
        Visitor::UserData()->SetMusicVolume(0.25f);
        Visitor::UserData()->SetSoundVolume(0.5f);
        EXPECT_EQ(Visitor::Audio()->Music().VolumeFactor(), 0.25f);
        // Written out before the reset, because the second run reads the volumes back from this
        // file.
        first.store->SaveDataNow();
        run.reset();
    }
    // The launcher makes the service before the login loads the store that keeps the volumes.
    auto& second = Start();
    AudioSystem& audio = second.StartAudio();
    auto music = audio.Music().PlayBgm("low");
    second.Load();
    EXPECT_EQ(audio.Music().VolumeFactor(), 0.25f);
    EXPECT_EQ(audio.Sound().VolumeFactor(), 0.5f);
    // 0.25 from the store times 0.8 from the row of low gives 0.2, on a track that began before
    // the load.
    EXPECT_FLOAT_EQ(music->AudioSource()->Volume(), 0.25f * 0.8f) << "the music already playing follows";
    EXPECT_FLOAT_EQ(audio.Sound().Play("high")->AudioSource()->Volume(), 0.5f * 0.5f);
}

TEST_F(AudioService, ASavedVolumeHoldsAfterARestartWithTheGlobalStoreApart) {
    // As the login step sets them up: the player's preferences in a Global store of their own, beside the Default one.
    auto stores = [this] {
        auto global = SaveDataForFile::Create("", folder.string(), "preferences", nullptr);
        Visitor::SaveData()->SetGlobal(global);
        return global;
    };
    {
        auto& first = Start();
        // A run sets only the Default store, so this follows each Start. The same name,
        // "preferences", lets the second run open what the first one saved.
        auto global = stores();
        first.Load();
        bool loaded = false;
        global->LoadData([&](const std::string&) { loaded = true; }, {});
        ASSERT_TRUE(loaded);
        first.StartAudio();
        Visitor::UserData()->SetMusicVolume(0.3f);
        global->SaveDataNow();
        first.store->SaveDataNow();
        run.reset();
    }
    auto& second = Start();
    auto global = stores();
    AudioSystem& audio = second.StartAudio();
    EXPECT_EQ(audio.Music().VolumeFactor(), 1.0f) << "nothing is loaded yet";
    second.Load();
    global->LoadData([](const std::string&) {}, {});
    EXPECT_EQ(audio.Music().VolumeFactor(), 0.3f);
}

/// Components on objects with their own sources.
struct AudioComponents : AudioFixture {
    // The object is switched off before the source is added, so a test can set the fields of
    // further components before they come on; switching it on is left to the caller. Needs a
    // started run.
    Engine::Ref<Engine::AudioSource> Speaker(const std::string& name = "Speaker") {
        auto object = run->app.GetWorld().CreateObject(name);
        object->SetActive(false);
        auto source = object->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        return source;
    }
};

TEST_F(AudioComponents, VolumeFollowersApplyTheirVolumeFromTheirFirstFrameAndWhileOn) {
    auto& run = Start();
    run.Load();
    run.StartAudio();
    Visitor::UserData()->SetSoundVolume(0.8f);
    Visitor::UserData()->SetMusicVolume(0.6f);
    auto soundSource = Speaker("Sound");
    auto sound = soundSource->Owner().AddComponent<SoundVolumeAdaption>();
    sound->ratio = 0.5f;
    auto musicSource = Speaker("Music");
    auto music = musicSource->Owner().AddComponent<MusicVolumeAdaption>();
    auto plainSource = Speaker("Plain");
    auto plain = plainSource->Owner().AddComponent<VolumeAdaption>();
    plain->ratio = 0.3f;
    for (auto* source : {&soundSource, &musicSource, &plainSource}) {
        (*source)->Owner().SetActive(true);
        EXPECT_TRUE((*source)->Mute()) << "muted until its first frame";
    }
    run.Frames(1);
    EXPECT_FALSE(soundSource->Mute());
    // The sound volume 0.8 times the ratio 0.5 gives 0.4. The music follower keeps its default
    // ratio and shows the full 0.6, and the plain one follows no user volume, so its ratio alone
    // counts.
    EXPECT_FLOAT_EQ(soundSource->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(musicSource->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(plainSource->Volume(), 0.3f);

    Visitor::UserData()->SetSoundVolume(0.2f);
    // No frame runs between the change and the check, so the follower has to react within the
    // setter: 0.2 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(soundSource->Volume(), 0.1f);
    EXPECT_FLOAT_EQ(musicSource->Volume(), 0.6f) << "the music follower hears only the music volume";
    EXPECT_FLOAT_EQ(plainSource->Volume(), 0.3f);

    // Switched off it hears nothing; switched on it takes the volume of the moment.
    soundSource->Owner().SetActive(false);
    Visitor::UserData()->SetSoundVolume(1);
    EXPECT_FLOAT_EQ(soundSource->Volume(), 0.1f);
    soundSource->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(soundSource->Volume(), 0.5f);
}

TEST_F(AudioComponents, ALoopControlPlaysAPickOfItsIdEachTimeItIsSwitchedOn) {
    auto& run = Start();
    run.Load();
    run.StartAudio();
    auto source = Speaker();
    auto control = source->Owner().AddComponent<LoopAudioControl>();
    control->audioSource = source;
    control->audioId = "low";
    // With this set, the play on activation ends paused: the clip is in place, but the source does
    // not run until UnPauseAudio.
    control->isEnablePause = true;
    source->Owner().SetActive(true);
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Name(), "low");
    EXPECT_FALSE(source->IsPlaying()) << "started and paused at once";
    control->UnPauseAudio();
    EXPECT_TRUE(source->IsPlaying());
    // Four frames of 0.05 s play about 0.2 s, so the 0 after ReplayAudio is a real jump back and
    // not a source that had yet to move.
    run.Frames(4);
    EXPECT_GT(source->PlaybackTime(), 0.1f);
    control->ReplayAudio();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0) << "from the start";
    control->PlayAudio(true);
    EXPECT_TRUE(source->Loop());
    control->PlayFromRandomTime();
    EXPECT_GE(source->PlaybackTime(), 0);
    EXPECT_LE(source->PlaybackTime(), source->Clip()->Length());
    control->StopAudio();
    EXPECT_FALSE(source->IsPlaying());

    // An id without settings leaves the source without a clip, and the controls then do nothing.
    control->audioId = "none";
    // The source still holds low from the earlier play, so the next check shows that a failed
    // lookup also clears the old clip.
    control->PlayAudio();
    EXPECT_FALSE(source->Clip());
    control->PlayAudioOneShot();
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace

/*
 * Checks how animations, skeleton players and room music start, end and repeat as flags are
 * unlocked and rooms are entered again. An AnimController picks the behaviours to run by a saved
 * record of whether its animation has played, and their trees leave notes that Played reads.
 * Played, Heard and Errors hand over what has gathered since their last call, so an added or
 * dropped call changes what the next check sees.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/MusicManager.h"
#include "framework/data/audio/SoundTrack.h"
#include "game/core/progress/AnimSaveData.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/scene/animation/AnimController.h"
#include "game/core/scene/animation/BgmPlayer.h"
#include "game/core/scene/animation/SkAnimPlayer.h"
#include "game/core/scene/triggers/AnimTriggers.h"
#include "tests/game/states/StatesFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct Animations : Testing::StatesFixture {
    /// A controller with a noting tree for each condition, not yet woken.
    Engine::Ref<AnimController> Controller(const std::string& flag) {
        auto holder = Object("Mill");
        // Left inactive so that a test decides when the controller wakes, with its flag, id and
        // behaviours already filled in.
        holder->SetActive(false);
        auto controller = holder->AddComponent<AnimController>();
        controller->requireMiniGameUnlock = flag;
        controller->animID = "mill_turns";
        // A first play thus notes "whole" and "sound", a later one "end" and "sound".
        for (auto [condition, note] : {std::pair{AnimBehavior::EPlayAnimCondition::FirstTimeOnly, "whole"},
                                       std::pair{AnimBehavior::EPlayAnimCondition::ExceptFirstTime, "end"},
                                       std::pair{AnimBehavior::EPlayAnimCondition::Always, "sound"}}) {
            AnimBehavior behavior;
            behavior.condition = condition;
            behavior.behaviorTree = NotingTree(note);
            controller->behaviors.push_back(behavior);
        }
        // This behaviour is given no tree; the controller has to get past it without a note.
        controller->behaviors.push_back(AnimBehavior());
        return controller;
    }
};

TEST_F(Animations, TheFlagsUnlockPlaysTheWholeAnimationOnceAndLaterVisitsItsEnd) {
    auto controller = Controller("P2_giveApple");
    controller->Owner().SetActive(true);
    EXPECT_THAT(Played(), IsEmpty()) << "the flag is not set";
    Visitor::MiniGame().Unlock("P2_dorrGame");
    EXPECT_THAT(Played(), IsEmpty()) << "another flag";

    Visitor::MiniGame().Unlock("P2_giveApple");
    EXPECT_THAT(Played(), ElementsAre("whole tick", "sound tick"));
    EXPECT_THAT(Read(DataFile("savedata")), testing::HasSubstr(R"("Anim_Savedata":"{\"mill_turns\":1}")"))
        << "saved at once";

    // The old controller is removed, with a frame in between, before the next one is made, so that
    // only the new one can add notes. The flag is set by now, so no further unlock is needed.
    app.GetWorld().Destroy(Engine::Ref<Engine::SceneObject>(controller->Owner()));
    Frames(1);
    Controller("P2_giveApple")->Owner().SetActive(true);
    EXPECT_THAT(Played(), ElementsAre("end tick", "sound tick")) << "the next visit";
    EXPECT_TRUE(AnimSaveData::Shared()->PlayedAnim("mill_turns"));
}

TEST_F(Animations, AControllerWithoutAFlagPlaysAtItsFirstFrameAndAgainAtEveryUnlock) {
    // The first play records mill_turns, so both unlocks below yield the end, even the second one,
    // whose flag is set already.
    Controller("None")->Owner().SetActive(true);
    EXPECT_THAT(Played(), ElementsAre("whole tick", "sound tick"));
    Visitor::MiniGame().Unlock("P2_dorrGame");
    EXPECT_THAT(Played(), UnorderedElementsAre("end tick", "sound tick"));
    Visitor::MiniGame().Unlock("P2_dorrGame");
    EXPECT_THAT(Played(), UnorderedElementsAre("end tick", "sound tick"));
}

TEST_F(Animations, APlayerPlaysItsOwnClipAndItsTriggerHearsTheEnd) {
    auto holder = Object("Wren");
    // A player looks for its skeleton on waking, as the last part of this test shows, so the
    // skeleton is set first.
    holder->SetActive(false);
    auto player = holder->AddComponent<SkAnimPlayer>();
    player->skeleton = Skeleton(holder);
    player->animName = "hop";
    holder->SetActive(true);
    auto trigger = Object("Hop")->AddComponent<SkAnimTrigger>();
    trigger->player = player;
    trigger->onComplete = {Note("landed")};
    trigger->TurnOn();
    EXPECT_EQ(player->skeleton->State().Current(0)->ClipName(), "hop");
    // The hop outlasts 0.3 s and is over by 0.7 s, so the note must come in the second run and not
    // when the play starts.
    Run(0.3f);
    EXPECT_THAT(Heard(), IsEmpty());
    Run(0.4f);
    EXPECT_THAT(Heard(), ElementsAre("landed"));

    auto clear = Object("Clear")->AddComponent<ClearSkAnimTrackTrigger>();
    player->skeleton->State().SetClip(1, "right", true);
    clear->skAnim = player->skeleton;
    clear->TurnOn();
    Frames(1);
    EXPECT_EQ(player->skeleton->State().Current(1), nullptr);
    clear->skAnim = {};
    // The trigger is on already, yet turning it on again still runs it, and the lost skeleton is
    // logged.
    clear->TurnOn();
    EXPECT_THAT(Errors(), ElementsAre("skeleton animation is invalid!"));

    // Added to an active object, this player wakes before it can be given a skeleton and logs at
    // once. Reading that line here lets the next count cover Play alone.
    auto blind = Object("Blind")->AddComponent<SkAnimPlayer>();
    EXPECT_THAT(Errors(), ElementsAre("Skeleton Animation Is Invalid !"));
    blind->Play();
    EXPECT_EQ(Errors().size(), 1u) << "a later play is refused with a line";
}

TEST_F(Animations, TheRoomsMusicCrossFadesInAndIsNotRestartedWhenItPlaysAlready) {
    auto& music = Visitor::Audio()->Music();
    auto first = Object("Lane")->AddComponent<BgmPlayer>();
    first->audioId = "hum";
    Run(1);
    auto playing = music.DefaultBgmTrack();
    ASSERT_TRUE(playing->IsPlaying());
    EXPECT_EQ(playing->AudioSource()->Clip()->Name(), "hum");
    const float time = playing->AudioSource()->PlaybackTime();

    // The second player asks for the clip that is already playing. The same track and a playback
    // time that has grown show that it was neither swapped nor started over.
    auto again = Object("Hall")->AddComponent<BgmPlayer>();
    again->audioId = "hum";
    Run(0.5f);
    EXPECT_EQ(music.DefaultBgmTrack(), playing) << "the same music goes on";
    EXPECT_GT(playing->AudioSource()->PlaybackTime(), time);

    auto other = Object("Clock")->AddComponent<BgmPlayer>();
    other->audioId = "chime";
    Run(1);
    EXPECT_EQ(music.DefaultBgmTrack()->AudioSource()->Clip()->Name(), "chime");
    // The old track may have stopped or may carry another clip by now; either way it no longer
    // plays the hum.
    EXPECT_FALSE(playing->IsPlaying() && playing->AudioSource()->Clip()->Name() == "hum") << "faded out";
}

} // namespace

/*
 * Checks scene triggers by turning them on by hand and looking at the effect on objects, flags,
 * events, sounds and dialogue. Fields are set right after a component is added, and a frame is run
 * where the trigger has to start up before it can react. Several tests turn a trigger on twice,
 * because triggers differ in whether a repeat acts again or is ignored.
 */
#include "engine/scene/World.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/data/audio/SoundTrack.h"
#include "game/content/ambient/sky/Sky.h"
#include "game/core/dialogue/DialogueController.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/scene/triggers/FlagTriggers.h"
#include "game/core/scene/triggers/LinkTriggers.h"
#include "game/core/scene/triggers/ObjectTriggers.h"
#include "game/core/scene/triggers/PlaySoundTrigger.h"
#include "tests/game/states/StatesFixture.h"

#include <algorithm>

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Triggers : Testing::StatesFixture {
    // Returns the trigger before a frame has run, so a test can still set options such as
    // autoPlayOnStart.
    Engine::Ref<PlaySoundTrigger> Sound(const std::string& audioId, bool loop, float delay = 0) {
        auto trigger = Object("Sound")->AddComponent<PlaySoundTrigger>();
        trigger->audioId = audioId;
        trigger->loop = loop;
        trigger->delay = delay;
        return trigger;
    }
    void Destroy(const Engine::Component& component) {
        // Destroys the whole object that owns the component, not just the component.
        app.GetWorld().Destroy(Engine::Ref<Engine::SceneObject>(component.Owner()));
    }
};

TEST_F(Triggers, ASwitchTogglesItsTargetAndAMoveRunsOnceUntilTurnedOff) {
    auto lamp = Object("Lamp");
    auto toggle = Object("Toggle")->AddComponent<ActiveSwitchTrigger>();
    toggle->target = lamp;
    toggle->hideOnStart = true;
    // hideOnStart takes effect in this frame; until then the lamp is still active.
    Frames(1);
    EXPECT_FALSE(lamp->ActiveSelf());
    toggle->TurnOn();
    EXPECT_TRUE(toggle->IsActive());
    toggle->TurnOn();
    EXPECT_FALSE(toggle->IsActive()) << "twice brings it back";

    auto move = Object("Move")->AddComponent<MovePosTrigger>();
    move->target = lamp;
    move->toPosition = {4, 0, 0};
    move->duration = 1;
    move->TurnOn();
    // Slightly longer than the move of 1 s, so the lamp has arrived when its position is read.
    Run(1.1f);
    EXPECT_FLOAT_EQ(lamp->Position().x, 4);
    // Put back to 0 to make a second move visible. The lamp stays there, as the trigger still
    // counts as on; after TurnOff() it moves to 4 again.
    lamp->SetPosition({0, 0, 0});
    move->TurnOn();
    Run(1.1f);
    EXPECT_FLOAT_EQ(lamp->Position().x, 0) << "already on: no second move";
    move->TurnOff();
    move->TurnOn();
    Run(1.1f);
    EXPECT_FLOAT_EQ(lamp->Position().x, 4);
}

TEST_F(Triggers, FlagTriggersAnnounceEveryUnlockAndFireOnTheirOwnFlagOrFirstEntry) {
    auto tree = NotingTree("gate");
    auto behaviour = Object("Run")->AddComponent<BehaviorTrigger>();
    // The chain under test: unlocking posts an event, the listener with the same id turns on this
    // trigger, and this trigger starts the gate tree.
    behaviour->trees = {tree};
    auto listener = Object("Listen")->AddComponent<MiniGameUnlockTrigger>();
    listener->miniGameID = "P2_giveApple";
    listener->triggers = behaviour;
    auto unlock = Object("Unlock")->AddComponent<UnlockMiniGameTrigger>();
    unlock->miniGameID = "P2_giveApple";
    Frames(1);

    int posts = 0;
    Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock, OrlimGame::EventHandle<OrlimGame::AnyValue>(
                                                                         [&](OrlimGame::AnyValue) { ++posts; }));
    unlock->TurnOn();
    unlock->TurnOn();
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("P2_giveApple"));
    EXPECT_EQ(posts, 2) << "a set flag is announced again";
    // Two unlocks within one frame still give one tick, since they start the same tree. Played()
    // then stops it, so the next call shows new runs only.
    EXPECT_THAT(Played(), ElementsAre("gate tick"));
    listener->SetEnabled(false);
    unlock->TurnOn();
    EXPECT_THAT(Played(), IsEmpty()) << "switched off, it hears nothing";
    unlock->miniGameID = "None";
    unlock->TurnOn();
    // The third post came from the unlock with the listener switched off. The id "None" adds no
    // post, so the count stays at 3.
    EXPECT_EQ(posts, 3);

    Object("Nameless")->AddComponent<MiniGameUnlockTrigger>();
    Frames(1);
    EXPECT_THAT(Errors(), ElementsAre("请设置正确的 MiniGameID"));

    auto entry = Object("Entry")->AddComponent<FirstTimeEnterLevelTrigger>();
    entry->triggers = {Note("welcome")};
    // The flag says whether this is the first entry; with false the trigger stays silent.
    Visitor::EventCenter().PostEvent(EventConst::EnterLevel, EnterLevelArgs::Create("Level_P1", false));
    EXPECT_THAT(Heard(), IsEmpty());
    Visitor::EventCenter().PostEvent(EventConst::EnterLevel, EnterLevelArgs::Create("Level_P1", true));
    EXPECT_THAT(Heard(), ElementsAre("welcome"));
}

TEST_F(Triggers, ASoundDestroyedDuringItsDelayPlaysNothingAndTalkIsNeverPlayed) {
    auto late = Sound("chime", false, 1);
    late->TurnOn();
    Run(0.5f);
    // Destroyed at 0.5 s of a 1 s delay. The run that follows reaches 1.5 s, so a sound still
    // pending would have started.
    Destroy(*late);
    Run(1);
    EXPECT_EQ(Sounding(), 0);

    // The id leads to the same file as hum, so the silence is due to the id and not to a missing
    // sound.
    auto talk = Sound("Talk_hum", false);
    talk->TurnOn();
    Frames(1);
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(Triggers, EveryLoopOfATriggerFadesOutWhenItIsDestroyedAndOnlyItsOwn) {
    auto looping = Sound("hum", true);
    looping->autoPlayOnStart = true;
    Frames(1);
    // The first loop started by itself in the frame before, so this turn on adds a second one
    // beside it.
    looping->TurnOn();
    Frames(1);
    EXPECT_EQ(looping->Plays().Sounding(), 2) << "the earlier loop is not forgotten";

    // A short sound of the trigger ends; its pooled track then serves somebody else's.
    auto ticker = Sound("tick", false);
    ticker->stopWhenDisable = true;
    ticker->TurnOn();
    Run(0.5f);
    EXPECT_EQ(ticker->Plays().Sounding(), 0);
    auto other = Visitor::Audio()->Sound().Play("chime");
    ASSERT_TRUE(other);
    // With stopWhenDisable set, switching the object off stops the trigger's own plays. Its tick
    // ended after 0.2 s, so it must not touch the chime, even if that now uses the same track.
    ticker->Owner().SetActive(false);
    Run(0.5f);
    EXPECT_TRUE(other->IsPlaying()) << "a track that plays another sound by now is not stopped";

    Destroy(*looping);
    Run(0.1f);
    // 0.1 s into the fade both hum loops still count, and with the chime that makes 3. At 0.3 s
    // the loops are gone and the chime, 3 s long, remains.
    EXPECT_EQ(Sounding(), 3) << "fading";
    Run(0.2f);
    EXPECT_EQ(Sounding(), 1) << "both loops stop within the fade of 0.2 s";
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(Triggers, ATriggerStartsATalkersDialogueAndAnotherSetsTheCloudsSpeed) {
    auto talker = Object("Postman")->AddComponent<DialogueController>();
    talker->behaviorTree = NotingTree("talk");
    auto talk = Object("Talk")->AddComponent<DialogueTrigger>();
    talk->controller = talker;
    Frames(1);
    talk->TurnOn();
    EXPECT_THAT(Played(), ElementsAre("talk tick"));
    // Played() stopped the talk tree, so the second tick can come only from this turn on.
    talk->TurnOn();
    EXPECT_THAT(Played(), ElementsAre("talk tick")) << "every turn on starts it again";

    auto sky = Object("Sky")->AddComponent<Sky>();
    auto wind = Object("Wind")->AddComponent<ChangeCloudSpeedTrigger>();
    wind->sky = sky;
    wind->speed = 1.5f;
    wind->TurnOn();
    EXPECT_FLOAT_EQ(sky->cloudMoveSpeed, 1.5f);
    // Changes the speed behind the trigger's back. Turning the trigger on again must restore 1.5,
    // so unlike the move trigger it acts on a repeat.
    sky->ChangeCloudSpeed(0.2f);
    wind->TurnOn();
    EXPECT_FLOAT_EQ(sky->cloudMoveSpeed, 1.5f);
}

} // namespace

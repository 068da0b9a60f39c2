/*
 * Runs state actions and animation triggers against a real skeleton and checks which clip plays
 * and which events are heard. The actions are reached through a machine: changing its state enters
 * the one simple state, which passes entry and exit on to the actions in its list. The triggers
 * stand alone and are turned on directly. Timing rests on the fixture's frames of 0.0625 s, so
 * waits of 1.0625 s are 17 frames, one more than a one-second clip needs. Most tests run one frame
 * before the first state change.
 */
#include "../skeleton/SkeletonFixture.h"
#include "framework/interaction/skeleton/SkeletonAnimControl.h"
#include "framework/interaction/states/LazyAnimAction.h"
#include "framework/interaction/states/OrlimStateMachine.h"
#include "framework/interaction/states/SKAnimTriggers.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

// Wires one skeleton, one machine and one state together for each test, and collects event names
// in `heard`.
struct StateActions : SkeletonControlTest {
    /// A world skeleton over the arm with a machine beside it whose one state is a SimpleState on a child.
    void SetUp() override {
        skeleton = MakeSkeleton<Engine::Skeleton>("Bird");
        machine = skeleton->Owner().AddComponent<OrlimStateMachine>();
        auto child = app.GetWorld().CreateObject("Idle");
        child->SetParent(skeleton->OwnerRef(), false);
        state = child->AddComponent<SimpleState>();
        machine->totalStates.push_back(state);
        // A negative first index keeps the machine from entering the state on its first frame, so
        // each test picks the moment of entry itself.
        machine->firstStateIndex = -1;
    }
    // Adds an action beside the state and appends it to the state's list. The skeleton is assigned
    // only to action types that have a `skAnim` field; the check is made at compile time, so
    // TriggerAction can use the same helper.
    template <typename A>
    Ref<A> Action() {
        auto action = state->Owner().AddComponent<A>();
        if constexpr (requires { action->skAnim; }) {
            action->skAnim = skeleton;
        }
        state->actions.push_back(action);
        return action;
    }
    std::string Current() { return SkeletonAnimControl::GetOrCreateAnimCtl(skeleton)->Controller()->AnimationName(); }
    void Note(Engine::CallList& list, const std::string& text) {
        list.AddListener([this, text] { heard.push_back(text); });
    }

    Ref<Engine::Skeleton> skeleton;
    Ref<OrlimStateMachine> machine;
    Ref<SimpleState> state;
    std::vector<std::string> heard;
};

TEST_F(StateActions, ASimpleStatePassesItsLifeOnToItsActions) {
    auto anim = Action<AnimAction>();
    anim->idleAnim = "wave";
    auto triggers = Action<TriggerAction>();
    auto lamp = app.GetWorld().CreateObject("Lamp")->AddComponent<TriggerObject>();
    // The second entry is an empty reference, which entering and leaving the state must tolerate.
    triggers->triggers = {lamp, {}};
    Note(triggers->exitEvent, "exit");
    EXPECT_FALSE(state->HasAction());
    Seconds(step);
    machine->ChangeState(0);
    EXPECT_EQ(Current(), "wave");
    EXPECT_TRUE(lamp->IsTurnOn());
    EXPECT_TRUE(anim->IsEnter() && triggers->IsEnter());
    machine->Exit();
    EXPECT_THAT(heard, ElementsAre("exit"));
    EXPECT_TRUE(lamp->IsTurnOn()) << "left on without offTriggersWhenExit";
    triggers->offTriggersWhenExit = true;
    // The earlier Exit left no state current, so index 0 counts as a change and the actions are
    // entered again.
    machine->ChangeState(0);
    machine->Exit();
    EXPECT_FALSE(lamp->IsTurnOn());
    EXPECT_FALSE(anim->IsEnter());
}

TEST_F(StateActions, ALazyActionShowsALazyClipAtOnceThenIdlesAndSchedulesTheNextUntilLeft) {
    auto lazy = Action<LazyAnimAction>();
    lazy->idleAnims = {"wave"};
    lazy->lazyAnims = {"swing"};
    // Equal bounds take the chance out of the pause: the next lazy clip is due exactly 0.5 s after
    // the idle clip begins.
    lazy->randomTimeMin = lazy->randomTimeMax = 0.5f;
    SkeletonAnimControl::SetDefaultMix(skeleton, 0.2f);
    Seconds(step);
    machine->ChangeState(0);
    EXPECT_EQ(Current(), "swing");
    EXPECT_GE(lazy->seed, 2);
    EXPECT_LE(lazy->seed, 10);
    EXPECT_FLOAT_EQ(SkeletonAnimControl::GetDefaultMix(skeleton), 0.2f) << "the mix is given back after the entry";
    Seconds(1.0625f);
    EXPECT_EQ(Current(), "wave");
    EXPECT_TRUE(lazy->IsInvoking("PlayLazyAnim"));
    Seconds(0.5f);
    EXPECT_EQ(Current(), "swing") << "the next lazy clip after the pause";
    // Exit comes while swing is still playing. Its completion therefore arrives after the action
    // was left, and has to start the idle clip without queueing another lazy one.
    machine->Exit();
    Seconds(1.0625f);
    EXPECT_EQ(Current(), "wave") << "a lazy clip ending after the exit still idles";
    EXPECT_FALSE(lazy->IsInvoking("PlayLazyAnim")) << "but schedules nothing";
}

TEST_F(StateActions, ALazyActionBlendsItsFirstClipOnlyWhenEnteredAfterAnUnlockThatKeepsTheMix) {
    auto lazy = Action<LazyAnimAction>();
    lazy->idleAnims = {"wave"};
    lazy->lazyAnims = {"swing"};
    SkeletonAnimControl::SetDefaultMix(skeleton, 0.2f);
    Seconds(step);
    struct Case {
        bool unlock, keepMix;
        float mix;
    };
    // The 0.2 s mix survives only when both flags are true; either one being false gives a first
    // clip with no blend. In every case the skeleton's default mix must read 0.2 again afterwards.
    for (auto [unlock, keepMix, mix] : {Case{false, true, 0}, Case{true, true, 0.2f}, Case{true, false, 0}}) {
        // Each round starts from a looping raise, so there is a clip to blend from and swing is
        // not already current.
        SkeletonAnimControl::PlayAnimation(skeleton, "raise", true);
        lazy->keepMixOnEnter = keepMix;
        machine->ChangeState(0, unlock);
        auto entry = skeleton->State().Current(0);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->ClipName(), "swing");
        EXPECT_FLOAT_EQ(entry->MixDuration(), mix) << unlock << keepMix;
        EXPECT_FLOAT_EQ(SkeletonAnimControl::GetDefaultMix(skeleton), 0.2f);
        machine->Exit();
        // No frame has passed since the entry, so swing never completed and no pause was started.
        EXPECT_FALSE(lazy->IsInvoking("PlayLazyAnim"));
    }
}

TEST_F(StateActions, ALazyActionWithoutLazyClipsOnlyLoopsAnIdleClip) {
    auto lazy = Action<LazyAnimAction>();
    lazy->idleAnims = {"raise"};
    Seconds(step);
    machine->ChangeState(0, true);
    EXPECT_EQ(Current(), "raise");
    // Two and a half passes of the one-second raise, enough to show that it loops and that its
    // ends schedule nothing.
    Seconds(2.5f);
    EXPECT_EQ(Current(), "raise");
    EXPECT_FALSE(lazy->IsInvoking("PlayLazyAnim"));
}

TEST_F(StateActions, AnAnimationTriggerCanTurnItselfOffWhenItsClipEnds) {
    auto trigger = app.GetWorld().CreateObject("Gate")->AddComponent<SKAnimTrigger>();
    trigger->turnOn = "swing";
    trigger->turnOff = "raise";
    trigger->autoTurnOff = true;
    Note(trigger->onHandles, "on");
    Note(trigger->onFinishHandles, "on done");
    Note(trigger->offHandles, "off");
    Note(trigger->offFinishHandles, "off done");
    trigger->TurnOn();
    // The refused call also runs no handler: the list checked below starts with a single "on".
    EXPECT_FALSE(trigger->IsTurnOn()) << "without a skeleton reference it refuses";
    trigger->skAnim = skeleton;
    trigger->TurnOn();
    EXPECT_EQ(Current(), "swing");
    // The end of swing sets off a chain within the same wait: the finish handlers run, the trigger
    // turns itself off, and raise starts. The end of raise is then heard in the next wait.
    Seconds(1.0625f);
    EXPECT_THAT(heard, ElementsAre("on", "on done", "off"));
    EXPECT_EQ(Current(), "raise");
    Seconds(1.0625f);
    EXPECT_THAT(heard, ElementsAre("on", "on done", "off", "off done"));

    heard.clear();
    // Swing is already looping when the trigger asks for it, so the registry declines the request
    // and drops its callback. The 34 frames below cover two full loops without an "on done".
    SkeletonAnimControl::PlayAnimation(skeleton, "swing", true);
    trigger->autoTurnOff = false;
    trigger->TurnOn();
    Seconds(2.125f);
    EXPECT_THAT(heard, ElementsAre("on")) << "the current clip is not restarted and no completion is recorded";
}

TEST_F(StateActions, ARandomAnimationTriggerRestartsItsOneClipAtEveryTurnOn) {
    auto trigger = app.GetWorld().CreateObject("Bell")->AddComponent<RandomAnimTrigger>();
    trigger->skAnim = skeleton;
    trigger->multiTurnOn = true;
    trigger->animations = {"wave"};
    Note(trigger->onFinishHandles, "done");
    trigger->TurnOn();
    // Wave lasts two seconds, so the second turn-on interrupts it at 1.5 s. The first play would
    // have ended 0.5 s later, inside the next silent wait; the restarted one ends after 1.5 +
    // 0.5625 = 2.0625 s.
    Seconds(1.5f);
    trigger->TurnOn();
    EXPECT_FLOAT_EQ(SkeletonAnimControl::GetOrCreateAnimCtl(skeleton)->Controller()->CurrentTime(), 0);
    Seconds(1.5f);
    EXPECT_THAT(heard, IsEmpty()) << "restarted, so the first play never finished";
    Seconds(0.5625f);
    EXPECT_THAT(heard, ElementsAre("done"));

    // With no clips to choose from, turning on must pass without an error.
    auto empty = app.GetWorld().CreateObject("Mute")->AddComponent<RandomAnimTrigger>();
    empty->skAnim = skeleton;
    empty->TurnOn();
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace OrlimGame::Testing

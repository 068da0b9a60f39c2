/*
 * Runs single behaviour tasks inside small trees written as text and checks their effect on
 * skeletons, state machines, triggers and sound. A task is followed by a noting leaf in a
 * Sequence, or has one as its fallback in a Selector, so a tick note tells whether the task
 * succeeded, failed or is still waiting. Tasks find their targets by object path, such as /Wren,
 * or through tree variables, so object names in the tests must match the text.
 */
#include "engine/scene/World.h"
#include "framework/core/Visitor.h"
#include "game/core/progress/AnimSaveData.h"
#include "game/core/states/BehaviorFsmObject.h"
#include "game/core/states/FsmObject.h"
#include "tests/game/states/StatesFixture.h"

using namespace Quarrow;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The number has no use but to give three distinct classes, since the machine tells its states
// apart by class.
template <int N>
class Lamp : public FsmStateObject {
public:
    // The parameter's type depends on N, so the call to Base needs the template keyword to parse.
    static void Describe(Engine::TypeBuilder<Lamp>& type) { type.template Base<FsmStateObject>(); }
};
using Lit = Lamp<1>;
using Dark = Lamp<2>;
using Broken = Lamp<3>;

struct Tasks : Testing::StatesFixture {
    Engine::Ref<Engine::Skeleton> wren;

    Tasks() {
        app.Types().Register<Lit>("Test.Lit");
        app.Types().Register<Dark>("Test.Dark");
        app.Types().Register<Broken>("Test.Broken");
        // The name matters: the tree texts refer to this skeleton as /Wren.
        wren = Skeleton(Object("Wren"));
    }
    /// A tree on its own object, started: `task`, then a note of "after" at every tick.
    Engine::Ref<Engine::BehaviourTree> Run(const std::string& task, const std::string& variables = "") {
        // Variables go in front of the tree as a block of their own, so the argument must end with
        // a line break. As the Sequence stops at a task that waits or fails, "after tick" appears
        // once the task has succeeded. This Run hides the timed one, which tests call as
        // ScreenFixture::Run.
        auto tree = Tree(Object("Script"),
                         variables + "tree:\n  Sequence:\n    - " + task + "\n    - Test.Note: {note: after}\n");
        tree->EnableTree();
        return tree;
    }
    std::vector<std::string> Ticks() { return std::exchange(app.Service<std::vector<std::string>>(), {}); }
};

TEST_F(Tasks, AClipPlayedOnceHoldsTheTreeUnderTheMaskAndALoopDoesNot) {
    Run("Quarrow.Nodes.PlayAnim: {skAnim: /Wren, animName: hop}");
    Frames(2);
    EXPECT_TRUE(MaskOpen());
    EXPECT_THAT(Ticks(), IsEmpty());
    // hop lasts 0.5 s and two frames have already passed, so this run goes beyond its end.
    ScreenFixture::Run(0.5f);
    EXPECT_FALSE(MaskOpen()) << "closed at the clip's end";
    EXPECT_THAT(Ticks(), testing::Contains("after tick"));

    // Uses track 1, which is where the check below looks for the clip. Waiting for a loop would
    // never end, so the task neither holds the tree nor opens the mask.
    Run("Quarrow.Nodes.PlayAnim: {skAnim: /Wren, animName: wave, isLoop: true, trackIndex: 1}");
    Frames(1);
    EXPECT_FALSE(MaskOpen());
    EXPECT_THAT(Ticks(), testing::Contains("after tick")) << "a loop succeeds at once";
    EXPECT_EQ(wren->State().Current(1)->ClipName(), "wave");

    Run("Quarrow.Nodes.PlayAnim: {skAnim: /Wren, animName: hop, forceDisplayMask: true}");
    // One second is twice the length of hop, so the mask is seen well after the clip has ended.
    ScreenFixture::Run(1);
    EXPECT_TRUE(MaskOpen()) << "forced to stay open";
}

TEST_F(Tasks, AClipStoppedEarlyClosesItsMaskAndOneWithoutSkeletonCompletesAtOnce) {
    auto tree = Run("Quarrow.Nodes.PlayAnim: {skAnim: /Wren, animName: wave}");
    Frames(2);
    EXPECT_TRUE(MaskOpen());
    // Only two frames into a clip of one second, so it is the stop, not the clip's end, that
    // closes the mask.
    tree->DisableTree();
    Frames(2);
    EXPECT_FALSE(MaskOpen()) << "the mask it opened goes with it";

    Run("Quarrow.Nodes.PlayAnim: {animName: wave}");
    Frames(1);
    EXPECT_FALSE(MaskOpen());
    EXPECT_THAT(Ticks(), testing::Contains("after tick")) << "nothing would end the wait";
    auto logged = Errors();
    // An ASSERT, as the lines below index the list and would read past its end if fewer errors
    // were logged.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_THAT(logged[0], HasSubstr("the skeleton component of PlayAnim is not set"));
    EXPECT_THAT(logged[1], HasSubstr("没有设置动画控制器"));
}

TEST_F(Tasks, TheSkeletonWaitsClearingAndTheRecordOfPlayedAnimations) {
    Run("Quarrow.Nodes.UntilAnim: {animation: /Wren, waitAnimName: wave}");
    Frames(2);
    EXPECT_THAT(Ticks(), IsEmpty());
    // The waiting task does not start the clip itself; it succeeds once something else plays
    // "wave" on the skeleton.
    wren->State().SetClip(0, "wave", false);
    Frames(1);
    EXPECT_THAT(Ticks(), ElementsAre("after tick"));

    Run("Quarrow.Nodes.UntilSkeletonEvent: {skAnim: /Wren, eventName: talk}");
    // Setting the clip again starts it from 0, so the talk event at 0.5 s lies ahead: not reached
    // after 0.4 s, passed after 0.4 + 0.2 = 0.6 s.
    wren->State().SetClip(0, "wave", false);
    ScreenFixture::Run(0.4f);
    EXPECT_THAT(Ticks(), testing::Each("after tick"));
    Ticks();
    ScreenFixture::Run(0.2f);
    EXPECT_THAT(Ticks(), testing::Contains("after tick")) << "the event at half a second";

    // The clip loops and would not end by itself, so an empty track 1 afterwards is the work of
    // ClearTrack.
    wren->State().SetClip(1, "right", true);
    Run("Quarrow.Nodes.ClearTrack: {skAnim: /Wren}");
    Frames(2);
    EXPECT_EQ(wren->State().Current(1), nullptr);

    // "mill" has not been recorded, so the question fails and the Inverter turns that into
    // success. After PlayAnim records it, the same question succeeds without the Inverter, this
    // time with the id read from a variable.
    Run("Inverter: [Quarrow.Nodes.IsPlayedAnim: {animID: mill}]");
    Frames(1);
    EXPECT_THAT(Ticks(), testing::Contains("after tick"));
    AnimSaveData::Shared()->PlayAnim("mill");
    Run("Quarrow.Nodes.IsPlayedAnim: {animID: $id}", "variables: {id: {text: mill}}\n");
    Frames(1);
    EXPECT_THAT(Ticks(), testing::Contains("after tick"));
}

TEST_F(Tasks, TreesChangeAndAskBothMachinesAndAMisuseFailsTheTaskOnly) {
    auto lamp = Object("Lamp");
    lamp->SetActive(false);
    auto machine = lamp->AddComponent<FsmObject>();
    auto lit = lamp->AddComponent<Lit>();
    auto dark = lamp->AddComponent<Dark>();
    // Broken is on the object, so the variable can refer to it, but it is left out of fsmStates.
    // Changing to it is the misuse tested below.
    lamp->AddComponent<Broken>();
    machine->fsmStates = {lit, dark};
    lamp->SetActive(true);
    Frames(1);
    const std::string vars =
        "variables: {lamp: {Quarrow.FsmObject: /Lamp}, dark: {Test.Dark: /Lamp}, broken: {Test.Broken: /Lamp}}\n";
    Run("Quarrow.Nodes.FsmChangeState: {fsmObject: $lamp, targetState: $dark}", vars);
    Frames(1);
    // Current() gives an interface pointer, so the component is cast to that interface before the
    // two are compared.
    EXPECT_EQ(machine->Current(), static_cast<IFsmState*>(dark.Get()));
    Run("Quarrow.Nodes.IsFsmState: {fsmObject: $lamp, targetStateObject: $dark}", vars);
    Frames(1);
    EXPECT_THAT(Ticks(), testing::Contains("after tick"));

    // The Selector reaches the note only if the change fails. The machine's complaint ends up in
    // the error log and the tree goes on to its next child.
    Run("Selector: [Quarrow.Nodes.FsmChangeState: {fsmObject: $lamp, targetState: $broken}, "
        "Test.Note: {note: refused}]",
        vars);
    Frames(1);
    EXPECT_THAT(Ticks(), testing::Contains("refused tick")) << "the task failed";
    auto logged = Errors();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("Next State Test.Broken Is Invalid !"));

    auto wrenHolder = Object("Bird");
    wrenHolder->SetActive(false);
    auto named = wrenHolder->AddComponent<BehaviorFsmObject>();
    // Perch comes first and is the start state. The states have no trees here, as the names alone
    // are tested.
    for (const char* name : {"Perch", "Fly"}) {
        named->allState.push_back(Object(name, wrenHolder)->AddComponent<BehaviorStateObject>());
    }
    wrenHolder->SetActive(true);
    Run("Quarrow.Nodes.BehaviorFsmChangeState: {fsm: /Bird, name: Fly}");
    Frames(1);
    EXPECT_EQ(named->CurrentName(), "Fly");
    Ticks();
    // The machine is in Fly by now, so the question fails and the Sequence ends before its note.
    Tree(Object("Ask"), "tree: {Sequence: [Quarrow.Nodes.IsBehaviorState: {fsm: /Bird, name: Perch}, "
                        "Test.Note: {note: perching}]}\n")
        ->EnableTree();
    Frames(1);
    EXPECT_THAT(Ticks(), testing::Not(testing::Contains("perching tick")));
}

TEST_F(Tasks, ATaskMissingItsMachineSkeletonOrTreeLogsAndFails) {
    for (const char* task : {"Quarrow.Nodes.BehaviorFsmChangeState: {name: Fly}", "Quarrow.Nodes.ClearTrack: {}",
                             "Quarrow.Nodes.UntilAnim: {waitAnimName: wave}",
                             "Quarrow.Nodes.UntilSkeletonEvent: {eventName: talk}", "Quarrow.Nodes.EnableTree: {}"}) {
        Run(std::string("Selector: [") + task + ", Test.Note: {note: refused}]");
        Frames(1);
        EXPECT_THAT(Ticks(), testing::Contains("refused tick")) << task;
        auto logged = Errors();
        // The log is emptied in each round, so one error per task also shows that trees from
        // earlier rounds, resting on their running note, do not log again.
        ASSERT_EQ(logged.size(), 1u) << task;
        EXPECT_THAT(logged[0], HasSubstr("has no")) << task;
    }
}

TEST_F(Tasks, ATreeStartsTriggersAndOtherTrees) {
    Note("bell");
    auto other = NotingTree("other");
    Run("Quarrow.Nodes.StartTrigger: {triggerObject: /bell}");
    Run("Quarrow.Nodes.EnableTree: {tree: /other}");
    // A trigger task without a target is accepted quietly: an error left in the log would fail the
    // fixture at its end.
    Run("Quarrow.Nodes.StartTrigger: {}");
    Frames(1);
    EXPECT_THAT(Heard(), ElementsAre("bell"));
    EXPECT_TRUE(other->IsRunning());
}

TEST_F(Tasks, ATreesSoundsStopWithItsObjectOrItsRunAndOnlyTheirOwn) {
    auto tree = Run("Quarrow.Nodes.PlaySound: {soundId: hum, loop: true}");
    Frames(1);
    tree->DisableTree();
    // Stopping a run does not stop its sound unless stopIfTreeCompleted is set, so the first loop
    // plays on and the second run adds another: 2.
    tree->EnableTree();
    Frames(2);
    EXPECT_EQ(Sounding(), 2) << "both runs' loops";
    app.GetWorld().Destroy(Engine::Ref<Engine::SceneObject>(tree->Owner()));
    ScreenFixture::Run(0.4f);
    EXPECT_EQ(Sounding(), 0) << "faded out and stopped with the tree object";

    // The sound task is the whole tree, so the run completes at once. The sound due after 1 s is
    // dropped, and nothing plays at 1.5 s.
    auto brief = Tree(Object("Brief"), "tree: {Quarrow.Nodes.PlaySound: {soundId: chime, delay: 1, "
                                       "stopIfTreeCompleted: true}}\n");
    brief->EnableTree();
    ScreenFixture::Run(1.5f);
    EXPECT_EQ(Sounding(), 0) << "the run ended before the delay";

    auto kept = Tree(Object("Kept"), "tree: {Quarrow.Nodes.PlaySound: {soundId: chime, stopIfTreeCompleted: true}}\n");
    kept->EnableTree();
    // The chime would last 3 s, so silence after 0.3 s comes from the fade at the end of the run.
    ScreenFixture::Run(0.3f);
    EXPECT_EQ(Sounding(), 0) << "its run completed, so its sound fades";
}

} // namespace

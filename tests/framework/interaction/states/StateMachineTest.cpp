/*
 * Checks the order in which a state machine leaves, enters and announces states, using probe
 * states that write to a common journal. The machine's change event writes to the same journal, so
 * one list shows hooks and event in sequence. Tests drain it between steps, which makes each
 * expectation cover only what happened since the last one. A change trigger is then put on top of
 * the machine to check its subscription to finished states.
 */
#include "../skeleton/SkeletonFixture.h"
#include "engine/core/TypeBuilder.h"
#include "framework/interaction/states/ChangeStateTrigger.h"
#include "framework/interaction/states/OrlimStateMachine.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::shared_ptr<std::vector<std::string>>;

/// Notes its entries, exits and steps by its object's name.
class ProbeState : public BaseOrlimState {
public:
    // Must be set before the state is first entered, since the hooks write through it unchecked.
    // Shared ownership keeps the list alive for as long as a probe holds it.
    Journal journal;
    int steps = 0;
    int fixedSteps = 0;
    static void Describe(Engine::TypeBuilder<ProbeState>& type) { type.Base<BaseOrlimState>(); }

protected:
    void OnEnterHandle() override {
        journal->push_back("enter " + Owner().Name() + (enterProperty.justUnlock ? " unlocked" : ""));
    }
    void OnExitHandle() override { journal->push_back("exit " + Owner().Name()); }
    void OnUpdateHandle() override { ++steps; }
    void OnFixedUpdateHandle() override { ++fixedSteps; }
};

struct StateMachines : SkeletonControlTest {
    // The base fixture has already filled the type registry; the probe type is added here so that
    // it is known before any test adds the component.
    StateMachines() { app.Types().Register<ProbeState>("Test.ProbeState"); }
    /// A machine on "Door" with three probe states on children, entering `first` on its first frame.
    Ref<OrlimStateMachine> Machine(int first = 0) {
        auto door = app.GetWorld().CreateObject("Door");
        auto machine = door->AddComponent<OrlimStateMachine>();
        for (const char* name : {"Shut", "Opening", "Open"}) {
            auto child = app.GetWorld().CreateObject(name);
            child->SetParent(door, false);
            auto state = child->AddComponent<ProbeState>();
            state->journal = journal;
            // The order of the names fixes the indices used throughout: 0 is Shut, 1 is Opening, 2
            // is Open. `states` mirrors the machine's list.
            machine->totalStates.push_back(state);
            states.push_back(state);
        }
        machine->firstStateIndex = first;
        machine->OnStateChanged += [this] { journal->push_back("changed"); };
        return machine;
    }
    // Returns the journal and empties it in one go, so calling it without using the result
    // discards earlier entries.
    std::vector<std::string> Heard() { return std::exchange(*journal, {}); }

    Journal journal = std::make_shared<std::vector<std::string>>();
    std::vector<Ref<ProbeState>> states;
};

TEST_F(StateMachines, ChangesLeaveTheOldStateEnterTheNewOneAndStepOnlyTheCurrentOne) {
    auto machine = Machine();
    Seconds(step);
    EXPECT_THAT(Heard(), ElementsAre("enter Shut", "changed"));
    machine->ChangeState(2, true);
    EXPECT_THAT(Heard(), ElementsAre("exit Shut", "enter Open unlocked", "changed"));
    machine->ChangeState(2);
    EXPECT_THAT(Heard(), IsEmpty()) << "a change to the current state is ignored";
    machine->ChangeState(-1);
    machine->ChangeState(3);
    EXPECT_THAT(errors, ElementsAre("Door找不到状态：-1", "Door找不到状态：3"));
    // The two rejected indices touched neither value: 2 is still current and 0 is still the one
    // before it.
    EXPECT_EQ(machine->CurrentIndex(), 2);
    EXPECT_EQ(machine->LastIndex(), 0);

    // Three frames, all after the change to Open, so its counter is exactly 3 while Shut keeps the
    // single step from the frame that entered it.
    Seconds(3 * step);
    EXPECT_EQ(states[2]->steps, 3);
    EXPECT_EQ(states[0]->steps, 1) << "stepped on its own first frame only";

    machine->Exit();
    EXPECT_THAT(Heard(), ElementsAre("exit Open"));
    EXPECT_EQ(machine->CurrentIndex(), -1);
    EXPECT_EQ(machine->LastIndex(), 0) << "Exit leaves the last state alone";

    machine->SetEnabled(false);
    machine->ChangeState(1);
    EXPECT_THAT(Heard(), IsEmpty()) << "a disabled machine ignores changes";
}

TEST_F(StateMachines, AStateSwitchedOffWhileCurrentStaysEnteredAndIsNotEnteredAgain) {
    auto machine = Machine(-1);
    Seconds(step);
    EXPECT_EQ(machine->CurrentIndex(), -1) << "a negative first index enters nothing";
    machine->ChangeState(1);
    // With its object inactive, Opening gets no exit call when the machine moves to Shut, so its
    // entered flag stays set. On the way back that flag suppresses a second entry: the journal
    // shows "exit Shut" and "changed" with no "enter Opening" between them.
    states[1]->Owner().SetActive(false);
    machine->ChangeState(0);
    EXPECT_TRUE(states[1]->IsEnter()) << "it was not controllable when it stopped being current";
    states[1]->Owner().SetActive(true);
    machine->ChangeState(1);
    EXPECT_THAT(Heard(), ElementsAre("enter Opening", "changed", "enter Shut", "changed", "exit Shut", "changed"))
        << "the change is told even though nothing was entered";
}

TEST_F(StateMachines, AChangeStateTriggerListensOnceReportsItsOwnStateOnlyAndCanForceAReentry) {
    auto machine = Machine();
    Seconds(step);
    auto trigger = app.GetWorld().CreateObject("Lever")->AddComponent<ChangeStateTrigger>();
    trigger->stateMachine = machine;
    trigger->newIndex = 1;
    trigger->multiTurnOn = true;
    trigger->onStateFinish.AddListener([this] { journal->push_back("finished"); });
    trigger->TurnOn();
    // Turning on twice must leave one subscription; a second one would show up as two "finished"
    // entries below.
    trigger->TurnOn();
    Heard();
    states[1]->FinishState();
    states[0]->FinishState();
    EXPECT_THAT(Heard(), ElementsAre("finished")) << "one subscription, and a state not current reports nothing";
    // Opening is current here, so a finish reported for Open is dropped. Once Open is current its
    // finish does reach the machine, but the trigger answers only to its own index, 1.
    machine->FinishState(states[2]);
    machine->ChangeState(2);
    states[2]->FinishState();
    EXPECT_THAT(Heard(), ElementsAre("exit Opening", "enter Open", "changed")) << "another index calls nothing";

    // Turning off ends the subscription, so the finish of Opening, which was heard before, now
    // goes unnoticed.
    trigger->TurnOff();
    machine->ChangeState(1);
    states[1]->FinishState();
    EXPECT_THAT(Heard(), ElementsAre("exit Open", "enter Opening", "changed"));

    // Opening is already current and a plain change would be ignored; the forced one leaves and
    // enters it again.
    trigger->forceEnter = true;
    trigger->TurnOn();
    EXPECT_THAT(Heard(), ElementsAre("exit Opening", "enter Opening", "changed"));

    // A trigger without a machine still counts as turned on and simply changes nothing.
    auto loose = app.GetWorld().CreateObject("Loose")->AddComponent<ChangeStateTrigger>();
    loose->TurnOn();
    EXPECT_TRUE(loose->IsTurnOn() && loose->HasTurnOn());
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
} // namespace OrlimGame::Testing

/*
 * Drives state machines keyed by class and by name, both bare and as scene components, and checks
 * the order of their hooks. Plain states, triggers and behaviour trees write to three separate
 * string lists. A test reads a list by emptying it, so an expectation covers what happened since
 * the last read. Scene machines are built on an inactive object, given their states and then
 * activated, because they set themselves up when they wake.
 */
#include "engine/scene/World.h"
#include "game/core/scene/triggers/StateTriggers.h"
#include "game/core/states/BehaviorFsmObject.h"
#include "game/core/states/FsmObject.h"
#include "tests/game/states/StatesFixture.h"

using namespace Quarrow;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Plain states that note their hooks as "Name hook".
template <int N>
class Noting : public FsmState<> {
public:
    // The pointer is separate for every N, so Idle and Walk each need it set before their first
    // hook dereferences it. A further Noting<3> would need its own assignment in the fixture.
    inline static std::vector<std::string>* journal = nullptr;
    static std::string Name() { return "S" + std::to_string(N); }
    void OnInit() override { journal->push_back(Name() + " init"); }
    void OnEnter() override { journal->push_back(Name() + " enter"); }
    void OnLeave() override { journal->push_back(Name() + " leave"); }
    void OnShutDown() override { journal->push_back(Name() + " down"); }
};
using Idle = Noting<1>;
using Walk = Noting<2>;

/// Two state components of their own classes, for a machine in a scene.
class Perched : public BaseFsmStateObject {};
class Flying : public BaseFsmStateObject {};

// Keeps hook notes of the plain states in `lines`, apart from the trigger journal behind Heard()
// and the tick list behind Ticks().
struct Machines : Testing::StatesFixture {
    std::vector<std::string> lines;
    Machines() {
        Idle::journal = &lines;
        Walk::journal = &lines;
        app.Types().Register<Perched>("Test.Perched");
        app.Types().Register<Flying>("Test.Flying");
    }
    // Hands the notes over and leaves the list empty; called as a bare statement, it discards what
    // setup steps have noted.
    std::vector<std::string> Lines() { return std::exchange(lines, {}); }

    template <typename T>
    Engine::Ref<T> State(const Engine::Ref<Engine::SceneObject>& owner, const std::string& note) {
        // The note triggers sit on objects of their own, not under the owner, so they can still
        // note "down" while the owner is being destroyed.
        auto state = owner->AddComponent<T>();
        state->onInitTriggers = {Note(note + " init")};
        state->onEnterTriggers = {Note(note + " enter")};
        state->onLeaveTriggers = {Note(note + " leave")};
        state->onShutDownTriggers = {Note(note + " down")};
        return state;
    }

    /// A name-keyed machine of states "Perch" and "Fly", each with a noting tree, not yet woken.
    Engine::Ref<BehaviorFsmObject> Bird(Engine::Ref<Engine::BehaviourTree>& perch,
                                        Engine::Ref<Engine::BehaviourTree>& fly) {
        auto holder = Object("Bird");
        // Inactive before the machine is added: it must not wake until allState is filled, and
        // callers may still set a start state or a leave tree.
        holder->SetActive(false);
        auto machine = holder->AddComponent<BehaviorFsmObject>();
        perch = NotingTree("perch");
        fly = NotingTree("fly");
        // Order matters: Perch becomes allState[0], the default start state, and Fly becomes
        // allState[1]. No name is set on the state component, so the machine knows it by the name
        // of its object.
        for (auto [name, tree] : {std::pair{"Perch", perch}, std::pair{"Fly", fly}}) {
            auto state = Object(name, holder)->AddComponent<BehaviorStateObject>();
            state->behavior = tree;
            machine->allState.push_back(state);
        }
        return machine;
    }
    std::vector<std::string> Ticks() { return std::exchange(app.Service<std::vector<std::string>>(), {}); }
};

TEST_F(Machines, TheTypeKeyedMachineInitsOnAddSwitchesByClassAndLeavesBeforeItShutsDown) {
    auto fsm = Engine::Make<Fsm<>>();
    fsm->AddState<Idle>();
    fsm->AddState<Walk>();
    EXPECT_THAT(Lines(), ElementsAre("S1 init", "S2 init"));
    EXPECT_EQ(fsm->StateCount(), 2);
    EXPECT_EQ(fsm->Current(), nullptr);

    // The three changes give: enter S1; leave S1, enter S2; leave S2, enter S2. That makes five
    // notes, with no special case for the state that is already current.
    fsm->Change<Idle>();
    fsm->Change(FsmType::Of<Walk>());
    fsm->Change<Walk>();
    EXPECT_THAT(Lines(), ElementsAre("S1 enter", "S1 leave", "S2 enter", "S2 leave", "S2 enter"))
        << "changing to the current state leaves and enters it again";
    EXPECT_NE(fsm->GetState<Walk>(), nullptr);

    fsm->RemoveState<Walk>();
    EXPECT_FALSE(fsm->Contains<Walk>());
    EXPECT_NE(fsm->Current(), nullptr) << "removing the current state leaves it current";
    // The machine now holds a new Walk while the removed one is still current. At shutdown "S2
    // leave" therefore comes from the old object and "S2 down" from the new one.
    fsm->AddState<Walk>();
    Lines();
    fsm->ShutDown();
    EXPECT_THAT(Lines(), ElementsAre("S2 leave", "S1 down", "S2 down"));
    EXPECT_EQ(fsm->StateCount(), 0);
    EXPECT_EQ(fsm->Current(), nullptr);

    // A machine with an owner, and a state that knows its machine.
    auto owner = Object("Owner");
    auto owned = Engine::Make<Fsm<Engine::SceneObject>>(owner);
    EXPECT_EQ(owned->Owner(), owner);
    // The state is built with its machine before it is added, so its Fsm member leads back to the
    // machine and from there to the owner.
    auto knowing = Engine::Make<FsmState<Fsm<Engine::SceneObject>>>(owned);
    owned->AddState(*knowing);
    EXPECT_EQ(knowing->Fsm->Owner(), owner);
}

TEST_F(Machines, TheTypeKeyedMachineRaisesAtEveryMisuseAndChangesNothing) {
    auto fsm = Engine::Make<Fsm<>>();
    fsm->AddState<Idle>();
    Lines();
    // Fails the test when the call returns normally. An exception of another type is not caught
    // here and ends the test as a failure too.
    auto raises = [](auto&& call, const std::string& text) {
        try {
            call();
            ADD_FAILURE() << "nothing raised; expected " << text;
        } catch (const FsmError& error) {
            EXPECT_THAT(error.what(), HasSubstr(text));
        }
    };
    raises([&] { fsm->AddState<Idle>(); }, "Fsm State Already Exist !");
    raises([&] { fsm->Change(FsmType::Of<std::string>()); }, "Is Not Assigned From");
    // The overload taking an FsmType and the template report the same missing state with different
    // texts, so both are called, here and for RemoveState below.
    raises([&] { fsm->Change(FsmType::Of<Walk>()); }, "Next State");
    raises([&] { fsm->Change<Walk>(); }, "Next State Is Invalid !");
    raises([&] { fsm->RemoveState(FsmType::Of<Walk>()); }, "Fsm State Is Not State Of FSM");
    raises([&] { fsm->RemoveState<Walk>(); }, "Fsm State Is Invalid ! ");
    raises([&] { fsm->GetState(FsmType::Of<int>()); }, "Is Not Assigned From");
    // Asking by template for a state that was not added gives null instead of raising; GetState
    // raises above because int is no state class at all.
    EXPECT_EQ(fsm->GetState<Walk>(), nullptr);
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_EQ(fsm->StateCount(), 1);
}

TEST_F(Machines, AMachineInASceneInitsItsStatesAtWakeEntersTheFirstAtStartAndShutsDownWhenDestroyed) {
    auto holder = Object("Lamp");
    holder->SetActive(false);
    auto machine = holder->AddComponent<FsmObject>();
    auto perched = State<Perched>(holder, "perched");
    auto flying = State<Flying>(holder, "flying");
    machine->fsmStates = {perched, flying};
    holder->SetActive(true);
    // No frame has run yet: activation alone runs the init hooks, in the order of fsmStates. The
    // first state is entered in the frame that follows.
    EXPECT_THAT(Heard(), ElementsAre("perched init", "flying init"));
    Frames(1);
    EXPECT_THAT(Heard(), ElementsAre("perched enter"));

    auto trigger = Object("Switch")->AddComponent<FsmChangeStateTrigger>();
    trigger->fsmObject = machine;
    trigger->targetState = flying;
    trigger->TurnOn();
    // The second turn on is not ignored. It changes to the state that is already current, which
    // adds "flying leave" and "flying enter".
    trigger->TurnOn();
    EXPECT_THAT(Heard(), ElementsAre("perched leave", "flying enter", "flying leave", "flying enter"));

    app.GetWorld().Destroy(holder);
    Frames(1);
    EXPECT_THAT(Heard(), ElementsAre("flying leave", "perched down", "flying down"));
}

TEST_F(Machines, TheNameKeyedMachineLogsMisuseAndItsShutDownLeavesNothing) {
    auto machine = Engine::Make<TarvoFsm>();
    auto idle = Engine::Make<Idle>();
    auto walk = Engine::Make<Walk>();
    machine->AddState("idle", *idle);
    // The first entry wins: "idle" still means the Idle object, as the S1 notes below show. The
    // refused Walk is not stored, so shutdown gives no "S2 down".
    machine->AddState("idle", *walk);
    EXPECT_THAT(Errors(), ElementsAre("Same State Name Already Exist ! idle"));
    EXPECT_THAT(Lines(), IsEmpty()) << "adding runs no hook";
    machine->Change("walk");
    EXPECT_THAT(Errors(), ElementsAre("Fsm State Not Exist! walk"));
    EXPECT_EQ(machine->Current(), nullptr);
    machine->Change("idle");
    // This machine enters its current state again when asked to, whereas BehaviorFsmObject, tested
    // below, ignores such a change.
    machine->Change("idle");
    EXPECT_THAT(Lines(), ElementsAre("S1 enter", "S1 leave", "S1 enter"));
    machine->ShutDown();
    EXPECT_THAT(Lines(), ElementsAre("S1 down")) << "the current state is not left";
    EXPECT_EQ(machine->StateCount(), 0);
}

TEST_F(Machines, ABehaviourStateRunsItsTreeWhileCurrentAndStopsItEarlyInTheFrameAfterItIsLeft) {
    Engine::Ref<Engine::BehaviourTree> perch, fly;
    auto machine = Bird(perch, fly);
    // Two answers mean "no state": an empty string before the machine has woken, and nullopt after
    // ShutDown at the end of this test.
    EXPECT_EQ(machine->CurrentName(), std::optional<std::string>("")) << "before the machine exists";
    machine->Owner().SetActive(true);
    EXPECT_EQ(machine->CurrentName(), "Perch");
    Frames(1);
    EXPECT_THAT(Ticks(), ElementsAre("perch tick"));

    machine->Change("Fly");
    EXPECT_TRUE(perch->IsRunning()) << "the tree runs on for the rest of the frame";
    // The perch tree is stopped before trees tick in this frame, so it adds no last "perch tick"
    // next to "fly tick".
    Frames(1);
    EXPECT_FALSE(perch->IsRunning());
    EXPECT_THAT(Ticks(), ElementsAre("fly tick"));

    machine->Change("Fly");
    Frames(1);
    EXPECT_THAT(Ticks(), ElementsAre("fly tick")) << "the current state is not entered again";

    // Fly is left and entered with no frame between, so the stop due from leaving it must not hit
    // its new run. Three frames give a late stop time to show.
    machine->Change("Perch");
    machine->Change("Fly");
    Frames(3);
    EXPECT_TRUE(fly->IsRunning()) << "left and entered again in one frame, its tree runs";
    EXPECT_FALSE(perch->IsRunning());

    machine->ShutDown();
    EXPECT_EQ(machine->CurrentName(), std::nullopt);
}

TEST_F(Machines, TheStartStateAndTheLeaveTreeAndTheTriggersOfTheNameKeyedMachine) {
    Engine::Ref<Engine::BehaviourTree> perch, fly;
    auto machine = Bird(perch, fly);
    machine->startStateName = "Fly";
    auto farewell = NotingTree("farewell");
    // Index 1 is the Fly state, by the order in Bird(). Its leave tree must start when the trigger
    // below changes the machine to Perch.
    machine->allState[1]->leaveBehavior = farewell;
    machine->Owner().SetActive(true);
    EXPECT_EQ(machine->CurrentName(), "Fly");

    auto change = Object("Change")->AddComponent<ChangeBehaviorStateTrigger>();
    change->fsm = machine;
    change->targetStateName = "Perch";
    change->TurnOn();
    Frames(2);
    EXPECT_TRUE(farewell->IsRunning());
    EXPECT_TRUE(perch->IsRunning());

    auto talk = Object("Talk")->AddComponent<DialogueStateTrigger>();
    talk->fsm = machine;
    talk->stateName = "Perch";
    talk->TurnOn();
    // HasTurnOn() stays false after TurnOn(), so it cannot be used to tell whether this trigger
    // has fired.
    EXPECT_FALSE(talk->HasTurnOn()) << "it keeps no record";
    Frames(1);
    EXPECT_TRUE(perch->IsRunning()) << "already there: nothing left or entered";
}

} // namespace

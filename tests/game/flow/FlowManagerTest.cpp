/*
 * These tests pin down the order in which the flow manager calls its flows' hooks. The flows write
 * each call into a journal that belongs to the running test, and the test compares the whole list.
 * A flow is created on the first change to it or by an explicit registration, kept as one instance
 * for its type, and shut down on removal or with the manager.
 */
#include "game/core/flow/FlowManager.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "game/core/flow/Flow.h"
#include "tests/game/support/GameFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

/// Each flow hook writes its name into the journal, so that a test sees the order of the calls.
std::vector<std::string>* journal = nullptr;

// The letter makes each instantiation a type of its own, which the manager can tell apart, and it
// marks the entries: Told<'L'> writes "L.init", "L.enter" and so on.
template <char Name>
class Told : public Flow {
public:
    void OnInit() override {
        Flow::OnInit();
        journal->push_back(std::string(1, Name) + ".init");
    }
    void OnEnter() override { journal->push_back(std::string(1, Name) + ".enter"); }
    void OnLeave() override {
        Flow::OnLeave();
        journal->push_back(std::string(1, Name) + ".leave");
    }
    void OnShutDown() override { journal->push_back(std::string(1, Name) + ".shut"); }
    // Naming the base lets a described type be recognised as a flow when a change is asked for by
    // type and not by template argument.
    static void Describe(Engine::TypeBuilder<Told>& type) { type.template Base<Flow>(); }
};
using Gate = Told<'L'>;
using Menu = Told<'M'>;

/// Changes on to the menu from inside its own entry, as the launcher's login flow is left at once.
class Relay : public Flow {
public:
    void OnEnter() override { Visitor::Flow().Change<Menu>(); }
};

struct Flows : Testing::GameFixture {
    std::vector<std::string> calls;
    Flows() {
        // The hooks write through this pointer without a check, so it is set before a test can
        // create a flow.
        journal = &calls;
        app.Types().Register<Menu>("Menu");
        app.Types().Register<Relay>("Relay");
    }
    ~Flows() override { journal = nullptr; }
};

TEST_F(Flows, ChangesCreateOnceAndLeaveBeforeEntering) {
    auto& flows = Visitor::Flow();
    EXPECT_EQ(flows.Current(), nullptr);
    flows.Change<Gate>();
    EXPECT_THAT(calls, ElementsAre("L.init", "L.enter"));
    auto login = flows.Current();
    flows.Change<Gate>();
    EXPECT_EQ(calls.size(), 2u) << "a change to the current flow does nothing";
    flows.Change<Menu>();
    flows.Change<Gate>();
    // The new flow is initialised before the old one is left, so "M.init" stands before "L.leave".
    // The way back to the first flow adds no second "L.init".
    EXPECT_THAT(calls, ElementsAre("L.init", "L.enter", "M.init", "L.leave", "M.enter", "M.leave", "L.enter"));
    EXPECT_EQ(flows.Current(), login) << "a flow is one instance for the run";
}

TEST_F(Flows, RegistrationKeepsTheFirstAndRemovalLeavesTheCurrentFlowAsItIs) {
    auto& flows = Visitor::Flow();
    auto first = flows.Register<Menu>();
    EXPECT_EQ(flows.Register<Menu>(), first);
    // A ready instance is refused like a second registration by type, and each refusal logs one
    // error, which makes two.
    flows.Register(Engine::Make<Menu>());
    EXPECT_EQ(flows.Get<Menu>(), first);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors, testing::Each(testing::StartsWith("重复注册的流程 ")));

    flows.Change<Menu>();
    // Removal shuts the flow down but does not leave it: it stays current, and its leave hook runs
    // only at the next change, after "M.shut".
    EXPECT_TRUE(flows.Remove<Menu>());
    EXPECT_FALSE(flows.Contains<Menu>());
    EXPECT_EQ(flows.Current(), first);
    EXPECT_FALSE(flows.Remove<Menu>());
    flows.Change<Gate>();
    // The instance refused by the second registration was never started.
    EXPECT_THAT(calls, ElementsAre("M.init", "M.enter", "M.shut", "L.init", "M.leave", "L.enter"));

    calls.clear();
    // The earlier instance was removed, so this change makes a new one and initialises it again.
    flows.Change<Menu>();
    // Shutting down calls no leave hook, not even for the current flow, and the flow registered
    // first goes first.
    flows.ShutDown();
    EXPECT_THAT(calls, ElementsAre("M.init", "L.leave", "M.enter", "L.shut", "M.shut")) << "no flow is left";
    EXPECT_EQ(flows.Current(), nullptr);
}

TEST_F(Flows, AChangeByDescribedTypeRefusesWhatIsNoFlow) {
    auto& flows = Visitor::Flow();
    flows.Change(*app.Types().Find("Menu"));
    EXPECT_THAT(calls, ElementsAre("M.init", "M.enter"));
    flows.Change(*app.Types().Find("Quarrow.GameLauncher"));
    EXPECT_THAT(errors, ElementsAre("Quarrow.GameLauncher is not assigned from Quarrow.IFlow"));
    EXPECT_EQ(flows.Current(), flows.Get<Menu>());
    // This flow writes nothing into the journal, so "M.leave" alone shows that the change went
    // through.
    flows.Change(*app.Types().Find("FlowAnyScene"));
    EXPECT_THAT(calls, ElementsAre("M.init", "M.enter", "M.leave"));
}

TEST_F(Flows, AChangeInsideAnEntryRunsAtOnceAndReplacingTheMachineShutsTheOldDown) {
    auto& flows = Visitor::Flow();
    // The inner change completes while the outer one is still inside the entry hook. The manager
    // must therefore have made the relay current before entering it; doing so afterwards would put
    // the relay over the menu.
    flows.Change<Relay>();
    EXPECT_EQ(flows.Current(), flows.Get<Menu>());
    EXPECT_THAT(calls, ElementsAre("M.init", "M.enter"));
    Visitor::SetFlow(std::make_shared<FlowManager>());
    EXPECT_THAT(calls, ElementsAre("M.init", "M.enter", "M.shut"));
    EXPECT_EQ(Visitor::Flow().Current(), nullptr);
}

} // namespace

/*
 * Drives a bird through its click handler and through small behaviour trees, and checks its state
 * machine, facing, clips and position. Script puts the tasks under test in a Sequence that ends in
 * a note, so Done tells whether they have all succeeded. Done also empties the notes, so a call
 * answers only for the time since the one before.
 */
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/content/ambient/bird/LittleBird.h"
#include "game/core/states/BehaviorFsmObject.h"
#include "tests/game/states/StatesFixture.h"

using namespace Quarrow;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A bird on a wall at (0, 0), anchors 4 units to either side and 3 up, and a state machine of "Perch" and "Away"
/// whose trees are the tests' own.
struct Birds : Testing::StatesFixture {
    Engine::Ref<LittleBird> bird;
    Engine::Ref<BehaviorFsmObject> machine;
    Engine::Ref<Engine::SceneObject> holder;
    Engine::Ref<Engine::BehaviourTree> script;

    Birds() {
        holder = Object("Tuck");
        // Nothing on the holder wakes while the parts are wired up, and a test can still change a
        // field, such as the facing, before it activates the holder.
        holder->SetActive(false);
        holder->AddComponent<Engine::BoxCollider2D>();
        bird = holder->AddComponent<LittleBird>();
        bird->animation = Skeleton(Object("Figure", holder));
        bird->L2RAnimName = "turnL2R";
        bird->R2LAnimName = "turnR2L";
        bird->MoveOnceAnimName = "hop";
        bird->flyOutStateName = "Away";
        // With the random facing off the bird starts facing left, which the turn and hop tests
        // count on.
        bird->_randomFace = false;
        auto left = Object("Left");
        left->SetPosition({-4, 3, 0});
        auto right = Object("Right");
        right->SetPosition({4, 3, 0});
        bird->flyOutAnchorLeft = left;
        bird->flyOutAnchorRight = right;
        machine = holder->AddComponent<BehaviorFsmObject>();
        for (const char* name : {"Perch", "Away"}) {
            machine->allState.push_back(Object(name, holder)->AddComponent<BehaviorStateObject>());
        }
        bird->fsmObject = machine;
    }
    /// Runs a tree of bird tasks, then a note of "done", in place of the last one.
    void Script(const std::string& tasks) {
        if (script) {
            // The last tree is stopped first, so that it cannot add a note that would pass for the
            // new script's.
            script->DisableTree();
        }
        script = Tree(Object("Script"), "variables: {bird: {Quarrow.LittleBird: /Tuck}}\ntree: {Sequence: [" + tasks +
                                            ", Test.Note: {note: done}]}\n");
        script->EnableTree();
        Done();
    }
    bool Done() {
        auto ticks = std::exchange(app.Service<std::vector<std::string>>(), {});
        return !ticks.empty();
    }
    static Engine::PointerEvent Press(int button) {
        Engine::PointerEvent press;
        press.button = button;
        return press;
    }
    glm::vec3 At() const { return bird->BirdPosition(); }
};

TEST_F(Birds, OnlyALeftTapWhileTapsAreOnSendsTheBirdToItsFlyOutState) {
    holder->SetActive(true);
    EXPECT_EQ(machine->CurrentName(), "Perch");
    bird->OnPointerClick(Press(1));
    bird->OnPointerClick(Press(2));
    EXPECT_EQ(machine->CurrentName(), "Perch");
    Script("Quarrow.Nodes.BirdEnableClick: {bird: $bird, enable: false}");
    Frames(1);
    EXPECT_FALSE(bird->CanFly());
    EXPECT_FALSE(holder->GetComponent<Engine::BoxCollider2D>()->Enabled()) << "the tap area goes with it";
    // The click is handed to the bird directly, past the disabled collider, so the refusal comes
    // from the bird itself.
    bird->OnPointerClick(Press(0));
    EXPECT_EQ(machine->CurrentName(), "Perch");
    bird->EnableClick(true);
    bird->OnPointerClick(Press(0));
    EXPECT_EQ(machine->CurrentName(), "Away");
}

TEST_F(Birds, TurningAboutPlaysTheTurnThenLaysTheRightFacingOverlayOrClearsIt) {
    holder->SetActive(true);
    Script("Quarrow.Nodes.BirdTurnAround: {bird: $bird}");
    Frames(1);
    EXPECT_TRUE(bird->IsFaceRight()) << "the flag turns at once";
    auto& state = bird->animation->State();
    EXPECT_EQ(state.Current(0)->ClipName(), "turnL2R");
    EXPECT_FALSE(Done());
    // The turn clip is still running at 0.1 s and over by 0.5 s. The task succeeds only after it,
    // and the overlay then lies on track 1, apart from the turn on track 0.
    Run(0.4f);
    EXPECT_TRUE(Done());
    ASSERT_TRUE(state.Current(1));
    EXPECT_EQ(state.Current(1)->ClipName(), "right");

    Script("Quarrow.Nodes.BirdTurnAround: {bird: $bird}");
    Frames(1);
    EXPECT_EQ(state.Current(0)->ClipName(), "turnR2L");
    Run(0.4f);
    EXPECT_FALSE(bird->IsFaceRight());
    Frames(1);
    // The track may be gone or may hold an empty clip; both count as cleared.
    EXPECT_TRUE(!state.Current(1) || state.Current(1)->IsEmptyClip());
}

TEST_F(Birds, ABirdFacingRightFliesRightThenTurnsToItsOriginAndFliesBackAtTwoUnitsASecond) {
    // Facing right picks the anchor at (4, 3). The way there is sqrt(16 + 9) = 5 units, 2.5 s at 2
    // units a second, so the flight is unfinished at 2.4 s and done at 2.6 s.
    bird->_isFaceRight = true;
    holder->SetActive(true);
    Script("Quarrow.Nodes.BirdFlyOutMove: {bird: $bird}");
    Run(2.4f);
    EXPECT_FALSE(Done()) << "five units take two and a half seconds";
    Run(0.2f);
    EXPECT_TRUE(Done());
    EXPECT_FLOAT_EQ(At().x, 4);
    EXPECT_FLOAT_EQ(At().y, 3);

    // The turn comes before the flight, and the 3.1 s run below cover both: 2.5 s for the five
    // units back and up to 0.6 s for the turn.
    Script("Quarrow.Nodes.BirdFlyInCheckDirection: {bird: $bird}, Quarrow.Nodes.BirdFlyInMove: {bird: $bird}");
    Run(0.4f);
    EXPECT_FALSE(bird->IsFaceRight()) << "its origin lies to the left";
    Run(2.7f);
    EXPECT_TRUE(Done());
    EXPECT_EQ(At(), glm::vec3(0)) << "exactly back";
}

TEST_F(Birds, AHopMovesHalfAUnitTheWayTheBirdFacesUnlessItsHopsStayInPlace) {
    holder->SetActive(true);
    Script("Quarrow.Nodes.BirdMoveOnce: {bird: $bird}");
    Frames(1);
    EXPECT_EQ(bird->animation->State().Current(0)->ClipName(), "hop");
    Run(0.6f);
    EXPECT_TRUE(Done());
    EXPECT_FLOAT_EQ(At().x, -0.5f);

    bird->disableIdleMove = true;
    // The tracks are cleared so that an empty track 0 proves that no hop was played. The task
    // still succeeds, so a tree goes on past it.
    bird->animation->State().ClearTracks();
    Script("Quarrow.Nodes.BirdMoveOnce: {bird: $bird}");
    Frames(1);
    EXPECT_TRUE(Done()) << "at once";
    EXPECT_EQ(bird->animation->State().Current(0), nullptr) << "without the hop";
    EXPECT_FLOAT_EQ(At().x, -0.5f);

    // The hop script is stopped and its notes are dropped, so that a note seen below could come
    // only from the new tree. The bird faces left, so the question fails and the Sequence ends
    // before its note.
    script->DisableTree();
    Done();
    Tree(Object("Ask"), "tree: {Sequence: [Quarrow.Nodes.BirdIsFaceRight: {bird: /Tuck}, Test.Note: {note: right}]}\n")
        ->EnableTree();
    Frames(1);
    EXPECT_FALSE(Done());
}

TEST_F(Birds, ABirdTaskWithoutItsBirdLogsAndFails) {
    holder->SetActive(true);
    // Drops the lines logged so far, because the loop counts errors exactly.
    Errors();
    for (const char* task : {"Quarrow.Nodes.BirdEnableClick: {enable: false}", "Quarrow.Nodes.BirdTurnAround: {}",
                             "Quarrow.Nodes.BirdMoveOnce: {}"}) {
        // A Selector moves on to its next child only when the one before fails, so a note here
        // means that the task failed, the reverse of Script's Sequence.
        Tree(Object("Lost"), std::string("tree: {Selector: [") + task + ", Test.Note: {note: refused}]}\n")
            ->EnableTree();
        Frames(1);
        EXPECT_TRUE(Done()) << task;
        auto logged = Errors();
        ASSERT_EQ(logged.size(), 1u) << task;
        EXPECT_THAT(logged[0], testing::HasSubstr("has no bird")) << task;
    }
    EXPECT_TRUE(bird->CanFly()) << "no bird was touched";
}

} // namespace

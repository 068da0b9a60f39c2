/*
 * Places colliders and checks what point, ray, circle, box and collider queries return, in which
 * order and under which layer masks. No test here runs a physics step, so the queries have to see
 * moves, switches and new shapes by themselves. Results are mostly compared as lists of object
 * names, which checks order and completeness together. Shapes that are flattened, turned, mirrored
 * or malformed are asked directly through their collider, and malformed ones must also log an
 * error.
 */
#include "PhysicsFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Queries : public Testing::PhysicsTest {};

TEST_F(Queries, APointQueryFindsEverythingThereNearestZFirstByLayer) {
    Box("Far", {0, 0, 3}, {2, 2}, 1);
    Box("Near", {0.5f, 0, -2}, {2, 2}, 2)->SetTrigger(true);
    Box("Middle", {-0.5f, 0, 0}, {2, 2}, 3);
    Box("Level", {0, 0.5f, 0}, {2, 2}, 3);
    Box("Aside", {5, 0, -5}, {1, 1}, 1);

    auto names = [&](uint32_t mask) {
        std::vector<std::string> found;
        // With a direction of zero the ray is a point query: it finds what lies at its origin and
        // reports that point unchanged.
        for (const Hit2D& hit : physics.RaycastAll2D({0.2f, 0.2f}, {0, 0}, Physics::unlimited, mask)) {
            found.push_back(hit.collider->Owner().Name());
            EXPECT_EQ(hit.point, glm::vec2(0.2f, 0.2f));
        }
        return found;
    };
    // Triggers count; equal z keeps the order of enabling.
    EXPECT_THAT(names(allLayers), ElementsAre("Near", "Middle", "Level", "Far"));
    // Bit n of the mask stands for layer n, so this takes layers 1 and 3 and leaves out Near on
    // layer 2.
    EXPECT_THAT(names((1u << 1) | (1u << 3)), ElementsAre("Middle", "Level", "Far"));
    EXPECT_THAT(names(1u << 4), IsEmpty());
    // The single query gives the first entry of the full list, here a trigger.
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0.2f})->Owner().Name(), "Near");
    EXPECT_THAT(Names(physics.OverlapPointAll({0.2f, 0.2f}, 1u << 1)), ElementsAre("Far"));

    // Moved this frame: the query sees the new place at once. Disabled: it is gone.
    physics.OverlapPoint({0.2f, 0.2f})->Owner().SetLocalPosition({9, 9, -2});
    EXPECT_THAT(names(allLayers), ElementsAre("Middle", "Level", "Far"));
    // Near has moved away, so the nearest one here is now Middle, and that is the one switched
    // off.
    physics.OverlapPoint({0.2f, 0.2f})->SetEnabled(false);
    EXPECT_THAT(names(allLayers), ElementsAre("Level", "Far"));
}

TEST_F(Queries, CollidersSwitchedOffAndOnAgainInNumbersLeaveTheOthersInPlace) {
    // Most of them go off at once, as the scene's tappables do while a prop is held, and then come back.
    auto kept = Box("Kept", {0, 0, 1}, {2, 2});
    std::vector<Ref<BoxCollider2D>> switched;
    for (const char* name : {"A", "B", "C"}) {
        // At z 0 these come before Kept at z 1, though Kept was enabled first; among themselves
        // they keep the order of enabling.
        switched.push_back(Box(name, {0, 0, 0}, {2, 2}));
    }
    // The second round starts from a list that has already been through one removal and return.
    for (int round = 0; round < 2; ++round) {
        for (const auto& box : switched) {
            box->SetEnabled(false);
        }
        // Asks while they are off, so the list is used in between and not just after everything is
        // back.
        EXPECT_THAT(Names(physics.OverlapPointAll({0, 0})), ElementsAre("Kept"));
        for (const auto& box : switched) {
            box->SetEnabled(true);
        }
        EXPECT_THAT(Names(physics.OverlapPointAll({0, 0})), ElementsAre("A", "B", "C", "Kept"));
    }
    EXPECT_TRUE(kept->Enabled());
}

TEST_F(Queries, CollidersSwitchedOffAndOnAgainLeaveTheOthersInPlace) {
    // Two that stay first, then many that go off together and come back, as a scene's tap targets do while a
    // prop is held: tidying the list of colliders keeps those that never went.
    Box("Kept", {0, 0, 0}, {2, 2});
    Box("AlsoKept", {0, 0, 1}, {2, 2});
    std::vector<Ref<BoxCollider2D>> others;
    for (int i = 0; i < 5; ++i) {
        // These stand away from the kept pair, so each of the two queries below sees one group
        // alone.
        others.push_back(Box("Other" + std::to_string(i), {9, 9, 0}));
    }
    for (const auto& other : others) {
        other->SetEnabled(false);
    }
    // No query comes between switching off and on, unlike in the test above, so both changes are
    // still fresh when the first query runs.
    for (const auto& other : others) {
        other->SetEnabled(true);
    }
    EXPECT_THAT(Names(physics.OverlapPointAll({0, 0})), ElementsAre("Kept", "AlsoKept"));
    // Five again means that none was lost and none was entered twice.
    EXPECT_EQ(physics.OverlapPointAll({9, 9}).size(), 5u);
}

TEST_F(Queries, ShapesFollowTurnedScaledAndFlatPlacements) {
    struct Case {
        const char* what;
        glm::vec3 parentScale;
        glm::vec3 scale;
        float turn;
        // World points just within and just beyond the box. For the quarter turn, a 2x1 box with
        // an x scale of 2 is 4x1, and turned about x = 3 it spans 2.5 to 3.5 in x and -2 to 2 in
        // y: (3, 1.9) is in, (3.6, 0) is out.
        glm::vec2 inside, outside;
    } cases[] = {
        {"plain", {1, 1, 1}, {1, 1, 1}, 0, {3.9f, 0.4f}, {4.1f, 0}},
        {"flat in z", {1, 1, 1}, {1, 1, 0}, 0, {3.9f, 0.4f}, {4.1f, 0}},
        {"flat parent", {1, 1, 0}, {2, 1, 1}, 0, {4.9f, 0}, {5.1f, 0}},
        {"turned a quarter", {1, 1, 0}, {2, 1, 1}, 90, {3, 1.9f}, {3.6f, 0}},
        {"mirrored", {-1, 1, 0}, {1, 1, 1}, 0, {-3.9f, 0.4f}, {3, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        auto parent = Place("Parent", {0, 0, 0});
        parent->SetLocalScale(each.parentScale);
        auto child = app.GetWorld().CreateObject("Child");
        child->SetParent(parent, false);
        child->SetLocalPosition({3, 0, 0});
        child->SetLocalScale(each.scale);
        child->SetLocalEulerAngles({0, 0, each.turn});
        // A 2x1 box, a circle of radius 1 and a concave outline: an L whose notch is at the upper right.
        auto box = child->AddComponent<BoxCollider2D>();
        box->SetSize({2, 1});
        EXPECT_TRUE(box->OverlapPoint(each.inside));
        EXPECT_FALSE(box->OverlapPoint(each.outside));
        box->SetEnabled(false);
        auto circle = child->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.5f);
        circle->SetOffset({0.5f, 0});
        // With an x scale of 2 the centre lies 1 unit from the child and this point 1.8, so they
        // are 0.8 apart. That is more than the unscaled radius of 0.5, so the radius has to grow
        // with the scale.
        EXPECT_TRUE(circle->OverlapPoint(child->TransformPoint({0.9f, 0, 0})));
        EXPECT_FALSE(circle->OverlapPoint(child->TransformPoint({-0.2f, 0.6f, 0})));
        circle->SetEnabled(false);
        auto outline = child->AddComponent<PolygonCollider2D>();
        outline->SetPoints({{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
        // An outline of six points cuts into 6 - 2 = 4 triangles.
        EXPECT_EQ(outline->WorldShape().PieceCount(), 4u);
        EXPECT_TRUE(outline->OverlapPoint(child->TransformPoint({0.5f, -0.5f, 0})));
        EXPECT_TRUE(outline->OverlapPoint(child->TransformPoint({-0.5f, 0.5f, 0})));
        // In the notch, on the straight line from (1, 0) to (0, 1), so a shape filled out to be
        // convex would reach it.
        EXPECT_FALSE(outline->OverlapPoint(child->TransformPoint({0.5f, 0.5f, 0})));
        // The average of the six corners is (0, 0), the very corner of the notch, so a concave
        // outline puts this to a real test.
        EXPECT_TRUE(outline->OverlapPoint(outline->WorldShape().InsidePoint()));
        app.GetWorld().DestroyNow(*parent.Pin());
    }
    // A scale of 0 in z, on the child or its parent, is no error for a 2D shape.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Queries, AFlattenedOrBadShapeTakesNothingAndSaysWhy) {
    auto edge = Box("Edge", {0, 0, 0}, {2, 2});
    // An x scale of 0 leaves the box no area, so neither points nor rays find it. It logs no
    // error: the first one below belongs to Bow.
    edge->Owner().SetLocalScale({0, 1, 1});
    EXPECT_TRUE(edge->WorldShape().Empty());
    EXPECT_FALSE(physics.OverlapPoint({0, 0}));
    EXPECT_THAT(physics.RaycastAll2D({-5, 0}, {1, 0}), IsEmpty());

    auto bow = Place("Bow", {0, 0, 0})->AddComponent<PolygonCollider2D>();
    // The first and third edges are the two diagonals of a square and cross at its centre.
    bow->SetPoints({{-1, -1}, {1, 1}, {1, -1}, {-1, 1}});
    bow->WorldShape();
    // Asking for the same bad shape again must not log again, or the count of three below would be
    // off.
    bow->WorldShape();
    auto line = Place("Line", {0, 0, 0})->AddComponent<PolygonCollider2D>();
    line->SetPoints({{0, 0}, {1, 1}});
    line->WorldShape();
    auto circle = Place("Ring", {0, 0, 0})->AddComponent<CircleCollider2D>();
    circle->SetRadius(-1);
    circle->WorldShape();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[0], HasSubstr("Bow (PolygonCollider2D): the polygon's outline crosses itself"));
    EXPECT_THAT(errors[1], HasSubstr("Line (PolygonCollider2D): a polygon needs three points"));
    EXPECT_THAT(errors[2], HasSubstr("radius must be a number of 0 or more"));
}

TEST_F(Queries, RaysFindTheNearestEntryFirstWithinTheirLength) {
    Box("Second", {6, 0, 0}, {2, 2});
    // The ray passes 0.3 below the centre of a circle of radius 0.5, so it enters 0.4 before the
    // centre: 3 - 0.4 = 2.6.
    Place("First", {3, 0.3f, 0})->AddComponent<CircleCollider2D>();
    Box("Behind", {-4, 0, 0}, {2, 2});
    Box("Around", {0, 0, 0}, {1, 1}, 2);

    // The direction has length 2, yet distances come in world units: Second is 5 away, not 2.5.
    auto hits = physics.RaycastAll2D({0, 0}, {2, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Owner().Name(), "Around");
    // The ray starts inside this box, which counts as a hit at distance 0.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider->Owner().Name(), "First");
    EXPECT_NEAR(hits[1].point.x, 2.6f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 2.6f, 1e-4f);
    EXPECT_EQ(hits[2].collider->Owner().Name(), "Second");
    EXPECT_NEAR(hits[2].distance, 5, 1e-4f);
    EXPECT_NEAR(hits[2].point.x, 5, 1e-4f);

    // Second begins at 5, just beyond this length, so Around and First remain.
    EXPECT_EQ(physics.RaycastAll2D({0, 0}, {1, 0}, 4.9f).size(), 2u);
    // Mask 1 is layer 0 alone, which passes over Around on layer 2.
    EXPECT_EQ(physics.Raycast2D({0, 0}, {1, 0}, Physics::unlimited, 1)->collider->Owner().Name(), "First");
    EXPECT_EQ(physics.Raycast2D({0, 0}, {-1, 0}, Physics::unlimited, 1)->distance, 3);
    EXPECT_FALSE(physics.Raycast2D({0, 3}, {1, 0}));
}

TEST_F(Queries, OverlapsFindWhatTouchesByLayer) {
    auto block = Box("Block", {0, 0, 0}, {2, 2}, 8);
    // Spans 1 to 3 in x and so shares only the edge at x = 1 with Block, which is enough to count.
    Box("Touching", {2, 0, 0}, {2, 2}, 8);
    Box("Apart", {0, 2.1f, 0}, {2, 2}, 8);
    Box("OtherLayer", {0, -1.5f, 0}, {2, 2}, 9)->SetTrigger(true);

    EXPECT_THAT(Names(physics.Overlapping(*block, 1u << 8)), ElementsAre("Touching"));
    // The collider asked about is not in its own result, and a trigger is listed like a solid one.
    EXPECT_THAT(Names(physics.Overlapping(*block)), ElementsAre("Touching", "OtherLayer"));
    EXPECT_THAT(Names(physics.OverlapCircle({0, 3}, 0.5f)), ElementsAre("Apart"));
    EXPECT_THAT(Names(physics.OverlapCircle({0, 3}, 0.5f, 1u << 8)), ElementsAre("Apart"));
    // A box turned 45 degrees reaches further along its diagonals.
    EXPECT_THAT(Names(physics.OverlapBox({3.5f, 0}, {0.8f, 0.8f}, 0)), IsEmpty());
    // Touching ends at x = 3. Upright, the box begins at 3.5 - 0.4 = 3.1 and misses; turned, its
    // corner reaches 3.5 - 0.57 = 2.93.
    EXPECT_THAT(Names(physics.OverlapBox({3.5f, 0}, {0.8f, 0.8f}, 45)), ElementsAre("Touching"));
}

} // namespace

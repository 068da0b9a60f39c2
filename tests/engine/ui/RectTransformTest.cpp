/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position turn into a local
 * position and a size, and how a canvas scaler turns a screen size into a scale. Each rectangle
 * test builds a parent and children through the fixture's Rect helper, changes one input and reads
 * back the values derived from it. The scaler is first tried alone as a plain calculation, then on
 * the fixture's root, where the canvas must be laid out before its scale and its children's
 * positions are read.
 */
#include "InterfaceFixture.h"
#include "engine/ui/CanvasScaler.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// Compares x and y only: both sides are cut to vec2, so a vec3 position can be held against a vec2
// and its z is ignored. Each axis must differ by less than 0.001.
MATCHER_P(Near, expected, "") {
    return glm::all(glm::lessThan(glm::abs(glm::vec2(arg) - glm::vec2(expected)), glm::vec2(1e-3f)));
}

TEST_F(InterfaceTest, AnchorsPivotAndSizePlaceTheObjectInItsParentsRectangle) {
    // A 400x200 parent centred on its pivot: its rectangle runs from (-200, -100).
    auto parent = Rect("Parent", {400, 200});
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        glm::vec2 local, size;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {10, 20}, {100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {-190, -80}, {100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}, {195, 95}, {50, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {0, 0}, {380, 160}},
        {{0, 0.5f}, {1, 0.5f}, {0, 1}, {0, 30}, {0, 0}, {-200, 0}, {400, 30}},
        {{0.25f, 0}, {0.75f, 1}, {0.5f, 0}, {10, 0}, {0, 5}, {0, -95}, {210, 200}},
    };
    for (const Case& each : cases) {
        auto child = Rect("Child", each.sizeDelta, {}, parent->OwnerRef());
        child->SetAnchors(each.anchorMin, each.anchorMax);
        child->SetPivot(each.pivot);
        child->SetAnchoredPosition(each.position);
        EXPECT_THAT(child->Owner().LocalPosition(), Near(each.local)) << each.anchorMin.x << " " << each.pivot.x;
        EXPECT_THAT(child->Size(), Near(each.size));
        const glm::vec4 rect = child->Rect();
        // The rectangle is given relative to the pivot, so its lower corner is minus the pivot's
        // share of the size. A 50x50 object with pivot (1, 1) starts at (-50, -50).
        EXPECT_THAT(glm::vec2(rect.x, rect.y), Near(-each.pivot * each.size));
        World().DestroyNow(child->Owner());
    }
}

// Follows two children of one parent through a change of offset, two resizes, a move from outside
// and a change of parent. The steps build on each other, so each expected number depends on the
// state left by those before it.
TEST_F(InterfaceTest, OffsetsAParentsNewSizeAndOutsideMovesKeepTheAnchoredPosition) {
    auto parent = Rect("Parent", {400, 200});
    auto stretched = Rect("Stretched", {-20, -40}, {}, parent->OwnerRef());
    stretched->SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, the offsets are the gaps to those corners. A size
    // delta of (-20, -40) around a centred object leaves 10 and 20 on each side.
    EXPECT_THAT(stretched->OffsetMin(), Near(glm::vec2(10, 20)));
    EXPECT_THAT(stretched->OffsetMax(), Near(glm::vec2(-10, -20)));
    // Moving one corner changes the size and the anchored position together. The lower gap closes
    // while the upper one stays, so the size is 400 - 10 by 200 - 20.
    stretched->SetOffsetMin({0, 0});
    EXPECT_THAT(stretched->Size(), Near(glm::vec2(390, 180)));
    EXPECT_THAT(stretched->OffsetMax(), Near(glm::vec2(-10, -20))) << "the other corner stays";

    auto corner = Rect("Corner", {100, 50}, {10, 20}, parent->OwnerRef());
    corner->SetAnchors({0, 0}, {0, 0});
    parent->SetSizeDelta({800, 400});
    // The parent's lower left corner is now at (-400, -200), and the anchored position (10, 20) is
    // added to it.
    EXPECT_THAT(corner->Owner().LocalPosition(), Near(glm::vec2(-390, -180))) << "follows its anchor";
    EXPECT_THAT(stretched->Size(), Near(glm::vec2(790, 380)));

    // A move made by anyone else (a tween, a script) is the new anchored position, kept through resizes.
    corner->Owner().SetLocalPosition({-300, -100, 3});
    // Worked back from the local position: (-300, -100) less the anchor at (-400, -200) gives
    // (100, 100). After the resize below the anchor is at (-200, -100), which puts the object at
    // (-100, 0).
    EXPECT_THAT(corner->AnchoredPosition(), Near(glm::vec2(100, 100)));
    parent->SetSizeDelta({400, 200});
    EXPECT_THAT(corner->Owner().LocalPosition(), Near(glm::vec2(-100, 0)));
    EXPECT_EQ(corner->Owner().LocalPosition().z, 3) << "z is left alone";

    // Under another parent, its world place kept, it is anchored anew there.
    auto other = Rect("Other", {200, 200}, {500, 0});
    const glm::vec3 world = corner->Owner().Position();
    corner->Owner().SetParent(other->OwnerRef(), true);
    corner->Refresh();
    EXPECT_THAT(corner->Owner().Position(), Near(world));
    // The anchors are still (0, 0), so the position is measured from the new parent's lower left
    // corner. That parent is 200x200 and sits 500 to the right of the canvas's middle at (1920,
    // 1080), which puts its corner at (2320, 980).
    EXPECT_THAT(corner->AnchoredPosition(), Near(glm::vec2(world) - glm::vec2(1920 + 500 - 100, 1080 - 100)));
}

// A match of 0 takes the width's ratio and 1 the height's. For 4800x2160 against 1920x1080 these
// are 2.5 and 2. The mix at 0.5 is their geometric mean, the square root of 5 or about 2.236, and
// not the average 2.25, which the tolerance of 1e-4 would reject.
TEST_F(InterfaceTest, TheScalerMatchesTheReferencesWidthHeightOrAMixOnTheScreen) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{3840, 2160}, 0, 2},        {{3840, 2160}, 1, 2}, {{4800, 2160}, 0, 2.5f},          {{4800, 2160}, 1, 2},
        {{3840, 2880}, 1, 8.0f / 3}, {{3840, 2880}, 0, 2}, {{4800, 2160}, 0.5f, 2.2360680f},
    };
    // The scaler belongs to no object here: ScaleFor works from the screen size it is handed and
    // the scaler's own settings.
    CanvasScaler scaler;
    scaler.SetMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1920, 1080});
    for (const Case& each : cases) {
        scaler.SetMatchWidthOrHeight(each.match);
        EXPECT_NEAR(scaler.ScaleFor(each.screen), each.scale, 1e-4f) << each.screen.x << "x" << each.screen.y;
    }
    scaler.SetMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(1.5f);
    EXPECT_EQ(scaler.ScaleFor({4800, 2160}), 1.5f);
    // Zero falls back to a scale of 1 and leaves one logged error. The count also shows that the
    // settings before it logged nothing.
    scaler.SetScaleFactor(0);
    EXPECT_EQ(scaler.ScaleFor({4800, 2160}), 1) << "a senseless scale is refused";
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(InterfaceTest, AScaledCanvasSpansTheScreenAndItsObjectsAreInScreenUnits) {
    auto scaler = root->AddComponent<CanvasScaler>();
    scaler->SetMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(1);
    auto corner = Rect("TopRight", {100, 100}, {-50, -50});
    corner->SetAnchors({1, 1}, {1, 1});
    // No frame runs in this test, so the layout is asked for directly. Matching the height gives
    // 2160 / 1080 = 2, and the 3840 pixels of width become 1920 canvas units.
    canvas->LayOut();
    EXPECT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_THAT(canvas->Size(), Near(glm::vec2(1920, 1080)));
    // Its middle, 50 canvas units in from the corner, is 100 design pixels in from the screen's corner.
    EXPECT_THAT(corner->Owner().Position(), Near(glm::vec2(3740, 2060)));
    // Corner 2 is the upper right one. The object's half size of 50 units is 100 pixels at scale
    // 2, so from its middle at (3740, 2060) it reaches the screen's corner exactly.
    const auto corners = corner->WorldCorners();
    EXPECT_THAT(corners[2], Near(glm::vec2(3840, 2160)));
}

} // namespace
} // namespace Engine::Testing

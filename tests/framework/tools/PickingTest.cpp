/*
 * Checks layer masks and the lookup of objects under a screen point. A layer number or name
 * becomes a mask bit, a camera turns the screen point into a place in the world, and the mask
 * filters what lies there. Finger picks join the 2D and 3D results, while interface picks look at
 * canvas graphics and their drawing order. The expected hits rely on the fixture's main camera,
 * which shows 100 pixels a unit with the world origin at the screen's lower left.
 */
#include "PickingFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/tools/LayerTools.h"
#include "framework/core/tools/PickTools.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using namespace OrlimGame::OrlimTool;
using testing::ElementsAre;

// The expected values follow a shift that wraps at 32 bits: layer 37 tests bit 5, because 37 - 32
// = 5, and layer -1 tests bit 31. Bit 31 alone makes the masked value negative, so a test for a
// value above zero fails for it even when the mask is -1.
TEST(LayerMaskTest, TheSignedTestKeepsLayer31OutAndAddingOrRemovingTwiceChangesNothing) {
    struct Case {
        int layer;
        int32_t mask;
        bool inside;
    };
    for (const Case& c :
         {Case{5, 1 << 5, true}, Case{5, ~(1 << 5), false}, Case{0, -1, true}, Case{30, -1, true}, Case{31, -1, false},
          Case{31, INT32_MIN, false}, Case{37, 1 << 5, true}, Case{-1, -1, false}}) {
        EXPECT_EQ(IsInLayerMask(c.layer, c.mask), c.inside) << c.layer << " in " << c.mask;
    }
    EXPECT_EQ(AddToLayerMask(0, 3), 8);
    EXPECT_EQ(AddToLayerMask(8, 3), 8);
    EXPECT_EQ(RemoveFromLayerMask(8, 3), 0);
    EXPECT_EQ(RemoveFromLayerMask(0, 3), 0);
    // The starting mask has every bit but 30, the highest one below the sign, so adding it must
    // give -1 again.
    EXPECT_EQ(AddToLayerMask(-1 & ~(1 << 30), 30), -1);
    EXPECT_EQ(RemoveFromLayerMask(-1, 30), -1 & ~(1 << 30));
    // Layer 31 is the sign bit: adding it sets it, once and for all, and removing it clears it.
    EXPECT_EQ(AddToLayerMask(-1, 31), -1);
    EXPECT_EQ(AddToLayerMask(0, 31), INT32_MIN);
    EXPECT_EQ(AddToLayerMask(AddToLayerMask(8, 31), 31), INT32_MIN | 8);
    EXPECT_EQ(RemoveFromLayerMask(-1, 31), INT32_MAX);
    EXPECT_EQ(RemoveFromLayerMask(8, 31), 8);
}

TEST_F(PickingTest, LayerNamesComeFromTheWorldAndAnUnknownNameNeverMatches) {
    app.GetWorld().GetLayers().Define(8, "Props");
    auto prop = Place("Prop", {0, 0, 0}, 8);
    auto top = Place("Top", {0, 0, 0}, 31);
    EXPECT_TRUE(IsInLayerMask(*prop, "Props"));
    EXPECT_TRUE(IsInLayerMask(*prop, 1 << 8));
    EXPECT_FALSE(IsInLayerMask(*prop, "UI"));
    EXPECT_TRUE(IsInLayerMask(5, "UI"));
    // Both sides would meet on bit 31 here, since the object really is on layer 31. It is the
    // hardest case for an unknown name, and it still must not match.
    EXPECT_FALSE(IsInLayerMask(*top, "Nowhere")) << "an unknown name is layer -1, the bit of layer 31";
    EXPECT_FALSE(IsInLayerMask(*top, -1));
    EXPECT_EQ(MaskOfLayerName(""), -1);
    EXPECT_EQ(MaskOfLayerName("Props"), 1 << 8);
    EXPECT_EQ(MaskOfLayerName("Nowhere"), INT32_MIN);
}

TEST_F(PickingTest, TheMainCameraDrawsALayerBeforeAnyOtherThatDoes) {
    // Layer 3 is drawn by both cameras, layer 4 by the side camera alone and layer 6 by neither,
    // so the three lookups below cover preference, fallback and no result.
    main->SetCullingMask(1u << 3);
    auto side = MakeCamera("Side", {0, 0, -10});
    side->SetCullingMask((1u << 3) | (1u << 4));
    EXPECT_EQ(FindCameraForLayer(3), main) << "even though the side camera was switched on later";
    EXPECT_EQ(FindCameraForLayer(4), side);
    EXPECT_FALSE(FindCameraForLayer(6));
    side->SetEnabled(false);
    EXPECT_FALSE(FindCameraForLayer(4));
    main->Owner().SetTag("Untagged");
    // Switching the side camera off and on again puts it behind the main one in the order of
    // enabling, which decides once no camera carries the main tag.
    side->SetEnabled(true);
    EXPECT_EQ(FindCameraForLayer(3), main) << "untagged, it is the first enabled camera that draws the layer";
    EXPECT_EQ(FindCameraForLayer(4), side);
}

TEST_F(PickingTest, A2DHitComesBeforeA3DHitUnderTheSamePoint) {
    Place("Flat", {2, 3, 0}, 8)->AddComponent<Engine::BoxCollider2D>();
    Place("Near", {2, 3, -1})->AddComponent<Engine::BoxCollider3D>();
    Place("Far", {2, 3, 4})->AddComponent<Engine::BoxCollider3D>();
    Place("Elsewhere", {6, 3, 0})->AddComponent<Engine::BoxCollider3D>();
    app.GetWorld().GetLayers().Define(8, "Props");
    // Pixel (200, 300) is world (2, 3) at 100 pixels a unit. Three of the objects stand there at
    // different depths, and the fourth is four units to the right.
    const glm::vec2 point(200, 300);

    EXPECT_EQ(PickObject2D(point)->Name(), "Flat");
    EXPECT_EQ(PickObject(point)->Name(), "Near");
    // The 3D hits come nearest first: from a camera at z -10, the depths are 9 for z -1 and 14 for
    // z 4.
    EXPECT_THAT(Names(PickObjects(point)), ElementsAre("Near", "Far"));
    EXPECT_THAT(Names(PickObjects2D(point)), ElementsAre("Flat"));
    // The flat object wins although the 3D one at z -1 is nearer to the camera: the kind of
    // collider goes before depth.
    EXPECT_EQ(GetPickByFinger(point, -1)->Name(), "Flat");
    EXPECT_THAT(Names(GetPicksByFinger(point, "")), ElementsAre("Flat", "Near", "Far"));
    EXPECT_THAT(Names(GetPicksByFinger(point, "Props")), ElementsAre("Flat"));
    EXPECT_EQ(GetPickByFinger(point, "Default")->Name(), "Near") << "the flat one is on another layer";
    // The mask ~1 clears bit 0, the default layer of both 3D objects, so nothing is left.
    EXPECT_THAT(Names(PickObjects(point, main, ~1)), ElementsAre());

    // Through another camera the same point lands elsewhere; without one nothing is found.
    auto side = MakeCamera("Side", {13.6f, 5.4f, -10});
    Place("ElsewhereFlat", {6, 3, 0})->AddComponent<Engine::BoxCollider2D>();
    // The side camera stands 4 units right of the main one (13.6 against 9.6), so the same pixel
    // now means world x 2 + 4 = 6.
    EXPECT_EQ(PickObject(point, side)->Name(), "Elsewhere");
    EXPECT_THAT(Names(PickObjects2D(point, side)), ElementsAre("ElsewhereFlat"));
    EXPECT_FALSE(PickObject(point, {}));
    EXPECT_TRUE(PickObjects2D(point, {}).empty());
    main->Owner().SetTag("Untagged");
    // The finger pick takes no camera and depends on the main tag. The side camera is still
    // enabled but does not step in.
    EXPECT_FALSE(GetPickByFinger(point, -1));
}

TEST_F(PickingTest, TheFrontMostGraphicDecidesWhetherTheInterfaceWasTouched) {
    auto canvasObject = Place("Canvas", {0, 0, 0}, 5);
    canvasObject->AddComponent<Engine::Canvas>();
    auto image = [&](const std::string& name, int layer) {
        auto object = Place(name, {0, 0, 0}, layer);
        object->SetParent(canvasObject, false);
        object->AddComponent<Engine::RectTransform>()->SetSizeDelta({400, 400});
        object->AddComponent<Engine::UIImage>();
        return object;
    };
    auto back = image("Back", 5);
    // Both images cover the same square. The later sibling is drawn over the earlier one, so it is
    // the one found first.
    auto front = image("Front", 0);
    const glm::vec2 middle = screen / 2.0f;
    app.Frame(1.0f / 60);

    EXPECT_EQ(PickObjectUI(middle), front);
    EXPECT_FALSE(IsTouchedUI(middle)) << "the UI-layer image lies behind one on another layer";
    // No frame runs between this change and the next pick, so picking has to heed the active state
    // at once.
    front->SetActive(false);
    EXPECT_EQ(PickObjectUI(middle), back);
    EXPECT_TRUE(IsTouchedUI(middle));
    // The images span 200 pixels to either side of the middle, so (10, 10) lies outside both.
    EXPECT_FALSE(PickObjectUI({10, 10}));
    EXPECT_FALSE(IsTouchedUI({10, 10}));
}

} // namespace
} // namespace OrlimGame::Testing

/*
 * Drags a touchable piece over two possible targets and checks where it comes to rest, what it was
 * dropped on and what the drag leaves behind. Pointer input fed by the fixture reaches
 * OrlimDragAndDrop, which calls the probe's begin and end hooks, and the tests read what those
 * hooks stored. The drop counter is static and outlives a test, so the set-up puts it back to
 * zero.
 */
#include "WorldPointerFixture.h"
#include "engine/core/TypeBuilder.h"
#include "framework/interaction/drag/OrlimDragAndDrop.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;

/// Keeps what it moved and what it was dropped on; `ends` counts the drops of every probe, copies included.
class PieceProbe : public OrlimDragAndDrop {
public:
    Ref<SceneObject> moved;
    // Keeps three outcomes apart: "?" before a drop, "none" after a drop on nothing, and otherwise
    // the target's name.
    std::string dropTarget = "?";
    static inline int ends = 0;

    static void Describe(Engine::TypeBuilder<PieceProbe>& type) { type.Base<OrlimDragAndDrop>(); }

protected:
    void DragBegin(const Ref<SceneObject>& object) override { moved = object; }
    void DragEnd(const Ref<SceneObject>&, const Ref<SceneObject>& target) override {
        dropTarget = target ? target->Name() : "none";
        ++ends;
    }
};

struct DragAndDrop : WorldPointerTest {
    static constexpr int pieceLayer = 9;

    void SetUp() override {
        WorldPointerTest::SetUp();
        app.Types().Register<PieceProbe>("Test.PieceProbe");
        Touchable("Slot", {8, 2});
        Touchable("Other", {5, 6});
        PieceProbe::ends = 0;
    }
    Ref<PieceProbe> Piece(glm::vec2 at = {2, 2}) {
        auto piece = Touchable("Piece", at, pieceLayer)->AddComponent<PieceProbe>();
        // Clears bit 9 and leaves the rest set, so a drop can find Slot and Other on layer 0 but
        // nothing on the piece's own layer.
        piece->dropLayerMask = ~(1 << pieceLayer);
        return piece;
    }
};

TEST_F(DragAndDrop, ThePieceKeepsItsGrabDistanceAndNamesWhatLiesUnderTheFinger) {
    auto piece = Piece();
    int begins = 0;
    piece->onDragBegin.AddListener([&begins] { ++begins; });
    Drag({2, 2}, {5, 6});
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(piece->dropTarget, "Other");
    // The drag began at the first step, (2.75, 3), with the piece at (2, 2).
    EXPECT_NEAR(piece->Owner().Position().x, 4.25f, 1e-4f);
    EXPECT_NEAR(piece->Owner().Position().y, 5, 1e-4f);
    EXPECT_TRUE(piece->Owner().GetComponent<Engine::BoxCollider2D>()->Enabled());
    piece->ResetToOriginalPos();
    EXPECT_EQ(piece->Owner().Position(), glm::vec3(2, 2, 0));

    piece->useOffset = false;
    Drag({2, 2}, {3, 3});
    EXPECT_LT(glm::distance(piece->Owner().Position(), glm::vec3(3, 3, 0)), 1e-4f)
        << "without the offset the piece sits on the finger";
    EXPECT_EQ(piece->dropTarget, "none");
}

TEST_F(DragAndDrop, WithEveryLayerPickedTheDroppedPieceIsNotItsOwnTarget) {
    // In front of everything, and grabbed near its middle, so that it stays under the finger all the way.
    auto piece = Piece();
    piece->Owner().SetLocalPosition({2, 2, -1});
    piece->dropLayerMask = -1;
    // Twenty steps make the first one 0.3 long, which keeps the grab distance small. With four
    // steps it would be 1.5, and the piece, whose box reaches 1 from its middle, would trail out
    // from under the finger.
    Drag({2, 2}, {8, 2}, 20);
    EXPECT_EQ(piece->dropTarget, "Slot");
    EXPECT_TRUE(piece->Owner().GetComponent<Engine::BoxCollider2D>()->Enabled()) << "and its collider is back on";
    // Slot lies under this press as well; the piece is grabbed because it is nearer at z -1 and
    // can be hit again.
    Drag({8, 2}, {12, 2}, 20);
    EXPECT_EQ(piece->dropTarget, "none");
}

TEST_F(DragAndDrop, WithAnAnchorTheDropIsPickedUnderTheAnchor) {
    auto piece = Piece();
    auto anchor = World().CreateObject("Anchor");
    anchor->SetLocalPosition({8, 2, 0});
    piece->checkAnchor = anchor;
    Drag({2, 2}, {5, 6});
    EXPECT_EQ(piece->dropTarget, "Slot") << "whatever lies under the finger";
}

TEST_F(DragAndDrop, ACopyIsDraggedAndDestroyedWhileTheObjectStaysInPlace) {
    auto piece = Piece();
    piece->cloneOnDrag = true;
    piece->dropLayerMask = -1;
    Press({2, 2});
    Move({5, 2});
    // The copy stood at x = 2 when the drag began at x = 5, so it now stands at 2 + (8 - 5) = 5.
    Move({8, 2});
    ASSERT_TRUE(piece->moved);
    EXPECT_FALSE(piece->moved == piece->OwnerRef());
    EXPECT_EQ(piece->Owner().Position(), glm::vec3(2, 2, 0));
    EXPECT_NEAR(piece->moved->Position().x, 5, 1e-4f) << "the copy keeps the grab distance from (5, 2)";
    EXPECT_FALSE(piece->moved->GetComponent<Engine::BoxCollider2D>()->Enabled());
    Release({8, 2});
    EXPECT_EQ(piece->dropTarget, "Slot") << "the copy on its way out is not its own drop target";
    // The probe does not clear `moved` itself: the reference tests false once the copy is gone,
    // which this further frame allows for.
    Frame();
    EXPECT_FALSE(piece->moved);
    EXPECT_TRUE(piece->Owner().GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_EQ(PieceProbe::ends, 1) << "the copy going away drops nothing of its own";
    EXPECT_FALSE(OrlimDragInput::currentDrag());
}

} // namespace
} // namespace OrlimGame::Testing

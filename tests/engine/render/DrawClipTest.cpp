/*
 * Checks clipping geometry against areas worked out by hand. Polygons go through a stack of clip
 * regions and come out as pieces that carry their texture coordinates along, and a picture's alpha
 * is turned into rectangles that cover its opaque texels.
 */
#include "engine/render/DrawClip.h"

#include "RenderFixture.h"

namespace Engine::Testing {
namespace {

// Sums the cross products of neighbouring corners, which gives twice the signed area; the absolute
// value makes the winding irrelevant. The remainder joins the last corner to the first. A square
// of side 10 sums to 200 and gives 100.
float Area(const ClipPolygon& polygon) {
    float twice = 0;
    for (int i = 0; i < polygon.count; ++i) {
        const glm::vec2 a = polygon.corners[i].position, b = polygon.corners[(i + 1) % polygon.count].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

ClipPolygon Square(float side, bool rectangle) {
    ClipPolygon square;
    square.count = 4;
    square.rectangle = rectangle;
    const glm::vec2 corners[4] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    for (int i = 0; i < 4; ++i) {
        // The texture coordinate is the position divided by the side, so any point of a clipped
        // piece can be checked against its own position.
        square.corners[i] = {corners[i], corners[i] / side, glm::vec4(1)};
    }
    return square;
}

TEST(DrawClipTest, PiecesLieInsideEveryClipWithTheirAttributesCarried) {
    ClipStack clips;
    // A diamond inside the square, then a rectangle over its right half.
    const ClipRegion diamond = ClipRegion::Of({glm::vec2(5, 0), glm::vec2(10, 5), glm::vec2(5, 10), glm::vec2(0, 5)});
    EXPECT_FALSE(diamond.rectangle);
    clips.Push(std::span(&diamond, 1));
    std::vector<ClipPolygon> pieces;
    clips.Clip(Square(10, false), [&](const ClipPolygon& piece) { pieces.push_back(piece); });
    ASSERT_EQ(pieces.size(), 1u);
    // Half the product of the diamond's diagonals: 10 * 10 / 2.
    EXPECT_NEAR(Area(pieces[0]), 50, 1e-3f);
    for (int i = 0; i < pieces[0].count; ++i) {
        EXPECT_NEAR(glm::length(pieces[0].corners[i].uv - pieces[0].corners[i].position / 10.0f), 0, 1e-5f);
    }

    const ClipRegion right = ClipRegion::Of({glm::vec2(5, 0), glm::vec2(20, 0), glm::vec2(20, 10), glm::vec2(5, 10)});
    EXPECT_TRUE(right.rectangle);
    // Pushed on top of the diamond, so a piece has to lie in both; the right half of 50 is left.
    clips.Push(std::span(&right, 1));
    pieces.clear();
    clips.Clip(Square(10, false), [&](const ClipPolygon& piece) { pieces.push_back(piece); });
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(Area(pieces[0]), 25, 1e-3f);

    // Rectangles cut by rectangles stay rectangles; outside everything, nothing is left.
    clips.Clear();
    clips.Push(std::span(&right, 1));
    pieces.clear();
    clips.Clip(Square(10, true), [&](const ClipPolygon& piece) { pieces.push_back(piece); });
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(pieces[0].rectangle);
    // The region from x = 5 to 20 cuts the square to 5..10, so its first corner moves to 5,
    // halfway along the texture.
    EXPECT_EQ(pieces[0].corners[0].position, glm::vec2(5, 0));
    EXPECT_NEAR(pieces[0].corners[0].uv.x, 0.5f, 1e-6f);
    const ClipRegion away =
        ClipRegion::Of({glm::vec2(50, 50), glm::vec2(60, 50), glm::vec2(60, 60), glm::vec2(50, 60)});
    // The two regions on the stack don't overlap, so the callback is never called.
    clips.Push(std::span(&away, 1));
    pieces.clear();
    clips.Clip(Square(10, true), [&](const ClipPolygon& piece) { pieces.push_back(piece); });
    EXPECT_TRUE(pieces.empty());
}

TEST(DrawClipTest, AMaskShapeCoversTheOpaqueTexelsOnly) {
    // A plus sign of 9x9 texels: a 3-wide bar across and down the middle.
    Image plus = SolidImage(9, 9, {0, 0, 0, 0});
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if ((x >= 3 && x < 6) || (y >= 3 && y < 6)) {
                // Offset 3 is the alpha byte of a four-byte texel; the colour stays black.
                plus.pixels[(y * 9 + x) * 4 + 3] = 255;
            }
        }
    }
    const MaskShape shape = MaskShape::Of(plus, {0, 0, 9, 9});
    EXPECT_EQ(shape.rects.size(), 3u) << "bottom stem, bar, top stem";
    float area = 0;
    for (const glm::vec4& rect : shape.rects) {
        area += (rect.z - rect.x) * (rect.w - rect.y);
    }
    // Rectangles are in fractions of the picture. The bar has 27 texels and each stem 9, so 45 of
    // 81 are covered without overlap.
    EXPECT_NEAR(area, 45.0f / 81, 1e-5f);
    // Part of the picture: its right column of three texels is the bar's end.
    const MaskShape part = MaskShape::Of(plus, {6, 0, 3, 9});
    ASSERT_EQ(part.rects.size(), 1u);
    // Measured within the part: columns 6 to 8 are opaque in rows 3 to 5, which is the full width
    // and the middle third of the height.
    EXPECT_EQ(part.rects[0], glm::vec4(0, 1.0f / 3, 1, 2.0f / 3));
}

} // namespace
} // namespace Engine::Testing

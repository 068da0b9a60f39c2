/*
 * Checks the quads that a sprite is cut into for each draw mode, without a window. A quad has a
 * lower left and an upper right corner in units around the pivot, and a texture coordinate for
 * each. v runs down the picture, so an upright quad goes from v = 1 at its bottom to v = 0 at its
 * top.
 */
#include "engine/render/SpriteGeometry.h"

#include "RenderFixture.h"

namespace Engine::Testing {
namespace {

// corners holds min.x, min.y, max.x, max.y, and uvs holds the texture coordinates at those two
// corners in the same order.
void ExpectQuad(const SpriteQuad& quad, glm::vec4 corners, glm::vec4 uvs) {
    const float got[8] = {quad.min.x,     quad.min.y,     quad.max.x,     quad.max.y,
                          quad.uvAtMin.x, quad.uvAtMin.y, quad.uvAtMax.x, quad.uvAtMax.y};
    const float want[8] = {corners.x, corners.y, corners.z, corners.w, uvs.x, uvs.y, uvs.z, uvs.w};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(got[i], want[i], 1e-5f) << "value " << i;
    }
}

// A 30-texel square at 10 texels a unit, with a 10-texel border all round.
std::shared_ptr<Sprite> Framed(glm::vec2 pivot = {0.5f, 0.5f}) {
    // The whole picture is 3 by 3 units, each border strip is 1 unit wide, and the borders fall at
    // a third and two thirds of the texture.
    return Sprite::Make(Texture::FromImage(SolidImage(30, 30, red)), {0, 0, 30, 30}, pivot, 10, glm::vec4(10));
}

TEST(SpriteGeometryTest, SlicedKeepsTheBorderAndStretchesTheMiddle) {
    std::vector<SpriteQuad> quads;
    // Quads come row by row from the lower left, so 0 is a corner, 4 the middle and 8 the opposite
    // corner. Of the 5 units of width the borders keep 1 each and the middle stretches to 3.
    ASSERT_TRUE(BuildSpriteQuads(*Framed(), DrawMode::Sliced, {5, 3}, false, false, quads));
    ASSERT_EQ(quads.size(), 9u);
    const float third = 1.0f / 3, twoThirds = 2.0f / 3;
    ExpectQuad(quads[0], {-2.5f, -1.5f, -1.5f, -0.5f}, {0, 1, third, twoThirds});
    ExpectQuad(quads[4], {-1.5f, -0.5f, 1.5f, 0.5f}, {third, twoThirds, twoThirds, third});
    ExpectQuad(quads[8], {1.5f, 0.5f, 2.5f, 1.5f}, {twoThirds, third, 1, 0});

    // Narrower than both borders: they shrink together and the middle column goes.
    quads.clear();
    // Two borders of 1 unit don't fit in a width of 1, so each shrinks to 0.5. Without the empty
    // middle column two columns of three rows are left. The corner still shows its full third of
    // the texture, squeezed.
    BuildSpriteQuads(*Framed(), DrawMode::Sliced, {1, 3}, false, false, quads);
    ASSERT_EQ(quads.size(), 6u);
    ExpectQuad(quads[0], {-0.5f, -1.5f, 0, -0.5f}, {0, 1, third, twoThirds});
}

TEST(SpriteGeometryTest, TiledRepeatsAndCutsTheLastTile) {
    std::vector<SpriteQuad> quads;
    // A tile is the whole picture, border included, 3 units wide. A width of 7 takes two full
    // tiles and one of 1 unit, which is cut to the first third of the texture instead of being
    // squeezed.
    ASSERT_TRUE(BuildSpriteQuads(*Framed({0, 0}), DrawMode::Tiled, {7, 3}, false, false, quads));
    ASSERT_EQ(quads.size(), 3u);
    ExpectQuad(quads[0], {0, 0, 3, 3}, {0, 1, 1, 0});
    ExpectQuad(quads[2], {6, 0, 7, 3}, {0, 1, 1.0f / 3, 0});

    quads.clear();
    // About 333,334 tiles a side would make over a hundred billion quads. The size is refused and
    // no quads are left behind.
    EXPECT_FALSE(BuildSpriteQuads(*Framed(), DrawMode::Tiled, {1e6f, 1e6f}, false, false, quads));
    EXPECT_TRUE(quads.empty());
}

TEST(SpriteGeometryTest, AFlipMirrorsAboutThePivot) {
    std::vector<SpriteQuad> quads;
    BuildSpriteQuads(*Framed({0, 0}), DrawMode::Simple, {}, true, false, quads);
    ASSERT_EQ(quads.size(), 1u);
    // The picture swings to the other side of its pivot, from 0..3 to -3..0. min stays the smaller
    // corner and the mirroring is in u, which runs from 1 to 0.
    ExpectQuad(quads[0], {-3, 0, 0, 3}, {1, 1, 0, 0});
    quads.clear();
    BuildSpriteQuads(*Framed({0, 0}), DrawMode::Simple, {}, false, true, quads);
    ExpectQuad(quads[0], {0, -3, 3, 0}, {0, 0, 1, 1});
}

} // namespace
} // namespace Engine::Testing

#include "engine/text/GlyphAtlas.h"

#include "TextFixture.h"
#include "engine/render/Texture.h"

namespace Engine::Testing {
namespace {

/// The texels of a glyph's box in the atlas: its size, and how many have ink.
struct Ink {
    glm::vec2 size{0};
    int inked = 0;
    int outsideInked = 0;
};

Ink Inspect(const GlyphAtlas& atlas, const AtlasGlyph& glyph) {
    Ink ink;
    const float side = GlyphAtlas::pageSide;
    const glm::vec2 low = glm::min(glyph.uvAtMin, glyph.uvAtMax) * side;
    const glm::vec2 high = glm::max(glyph.uvAtMin, glyph.uvAtMax) * side;
    ink.size = high - low;
    const auto& coverage = atlas.PageCoverage(glyph.page);
    // One texel around the box is padding, which must stay empty.
    for (int y = static_cast<int>(low.y) - 1; y < static_cast<int>(std::ceil(high.y)) + 1; ++y) {
        for (int x = static_cast<int>(low.x) - 1; x < static_cast<int>(std::ceil(high.x)) + 1; ++x) {
            const bool inside = x >= static_cast<int>(low.x) && y >= static_cast<int>(low.y) &&
                                x < static_cast<int>(std::ceil(high.x)) && y < static_cast<int>(std::ceil(high.y));
            const int value = coverage[static_cast<size_t>(y) * GlyphAtlas::pageSide + static_cast<size_t>(x)];
            (inside ? ink.inked : ink.outsideInked) += value > 0;
        }
    }
    return ink;
}

TEST_F(TextTest, GlyphsAreDrawnOnceForEachSizeAtTheirSizeOnScreen) {
    TextLayout layout;
    layout.Build("中a", Options(40));
    GlyphAtlas atlas;
    const TextQuad& chinese = layout.Quads()[0];
    const AtlasGlyph small = atlas.Find(layout, chinese, 0.5f);
    ASSERT_TRUE(small.Found());
    const auto page = atlas.PageTexture(small.page);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Width(), GlyphAtlas::pageSide);

    // Found again, it is the same glyph, and the page's texture stays.
    const AtlasGlyph again = atlas.Find(layout, chinese, 0.5f);
    EXPECT_EQ(again.uvAtMin, small.uvAtMin);
    EXPECT_EQ(atlas.PageTexture(small.page), page);

    // Twice the pixels, twice the texels: a new raster, not a stretched one, and a new texture holding it.
    const AtlasGlyph large = atlas.Find(layout, chinese, 1.0f);
    EXPECT_NE(atlas.PageTexture(large.page), page);
    const Ink smallInk = Inspect(atlas, small), largeInk = Inspect(atlas, large);
    const glm::vec2 box = chinese.corners[2] - chinese.corners[0];
    // The glyph's texels are the whole ones around its ink.
    EXPECT_NEAR(smallInk.size.x, std::ceil(box.x * 0.5f), 1e-3);
    EXPECT_NEAR(largeInk.size.y, std::ceil(box.y), 1e-3);
    EXPECT_GT(smallInk.inked, 20);
    EXPECT_GT(largeInk.inked, smallInk.inked * 3);
    EXPECT_EQ(smallInk.outsideInked, 0);
    EXPECT_EQ(largeInk.outsideInked, 0);

    // Too small to see, or senseless: nothing.
    EXPECT_FALSE(atlas.Find(layout, chinese, 0.001f).Found());
    EXPECT_FALSE(atlas.Find(layout, chinese, std::numeric_limits<float>::quiet_NaN()).Found());
    // Huge: drawn at the largest size the atlas keeps, and stretched.
    const AtlasGlyph huge = atlas.Find(layout, chinese, 100);
    ASSERT_TRUE(huge.Found());
    EXPECT_LE(Inspect(atlas, huge).size.y, GlyphAtlas::largestGlyph + 1e-3);
}

TEST_F(TextTest, AFullAtlasEmptiesItselfAndGoesOn) {
    TextLayout layout;
    layout.Build("永", Options(1));
    GlyphAtlas atlas;
    const uint64_t first = atlas.Generation();
    // Each size is a glyph of its own, around 200 texels a side: 25 fill a page.
    float pixels = 180;
    while (atlas.Generation() == first && pixels < 2000) {
        ASSERT_TRUE(atlas.Find(layout, layout.Quads()[0], pixels).Found());
        EXPECT_LE(atlas.PageCount(), GlyphAtlas::maximumPages);
        pixels += 0.25f;
    }
    EXPECT_NE(atlas.Generation(), first);
    EXPECT_EQ(atlas.PageCount(), 1);
    // Glyphs found before are drawn again when asked for.
    const AtlasGlyph redrawn = atlas.Find(layout, layout.Quads()[0], 180);
    EXPECT_TRUE(redrawn.Found());
    EXPECT_GT(Inspect(atlas, redrawn).inked, 100);
}

} // namespace
} // namespace Engine::Testing

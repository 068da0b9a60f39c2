/*
 * Builds text layouts and checks their lines, characters and quads, then follows the quads into
 * the glyph atlas and the mesh. Each Build replaces what the layout held before, so one layout
 * serves several texts in a test. Quads refer to their characters and fonts by index, and callers
 * may edit them in place before a mesh is built from them. The top of the block is at y = 0 and y
 * points up, so lines lie at negative heights. Logged errors add up over a test, so the order of
 * builds matters where they are counted.
 */
#include "TextFixture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphMesh.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

TEST_F(TextTest, MeasuresLinesAndItsPreferredSize) {
    const FontMetrics& metrics = fonts->Default()->Metrics();
    TextLayout one, two, spaced;
    one.Build("Hello", Options(40));
    two.Build("Hello\nHello", Options(40));
    TextOptions options = Options(40);
    options.lineSpacing = 1.5f;
    spaced.Build("Hello\nHello", options);

    float advances = 0;
    for (const auto& character : one.Characters()) {
        advances += character.advance;
    }
    EXPECT_FLOAT_EQ(one.PreferredSize().x, advances);
    EXPECT_FLOAT_EQ(one.PreferredSize().y, (metrics.ascender + metrics.descender) * 40);
    EXPECT_FLOAT_EQ(two.PreferredSize().x, one.PreferredSize().x);
    EXPECT_NEAR(two.PreferredSize().y - one.PreferredSize().y, metrics.lineHeight * 40, 1e-3);
    EXPECT_NEAR(spaced.PreferredSize().y - one.PreferredSize().y, metrics.lineHeight * 60, 1e-3);
    ASSERT_EQ(two.Lines().size(), 2u);
    // A line break is a character too: Hello takes 0 to 4 and the break 5, so the second line
    // starts at 6.
    EXPECT_EQ(two.Lines()[1].firstCharacter, 6);
    EXPECT_FLOAT_EQ(two.Lines()[0].baseline, -metrics.ascender * 40);

    // Quads lie on their characters' pens, inside the block.
    for (const TextQuad& quad : two.Quads()) {
        const TextCharacter& character = two.Characters()[static_cast<size_t>(quad.character)];
        // Corner 0 is the bottom left and corner 2 the top right. Sideways a quad need only
        // overlap its character's advance, as a glyph may stick out of it a little; up and down it
        // must stay within the block.
        EXPECT_GE(quad.corners[2].x, character.origin.x);
        EXPECT_LE(quad.corners[0].x, character.origin.x + character.advance);
        EXPECT_LE(quad.corners[2].y, 0.0f);
        EXPECT_GE(quad.corners[0].y, -two.PreferredSize().y);
    }
}

TEST_F(TextTest, WrapsEnglishAndChineseAtTheWidth) {
    TextLayout layout;
    // Chinese characters are an em wide: five fit in 200 units of a 40-unit em.
    layout.Build("一二三四五六七八九十", Options(40, 200));
    EXPECT_EQ(Lines(layout), "一二三四五|六七八九十");
    EXPECT_THAT(std::vector<int>({layout.Lines()[0].firstCharacter, layout.Lines()[1].firstCharacter}),
                testing::ElementsAre(0, 5));

    TextOptions options = Options(40);
    layout.Build("the quick brown fox", options);
    const float oneLine = layout.PreferredSize().x;
    // Taken from the measured line, the width forces a break whatever the font's advances are.
    options.width = oneLine * 0.6f;
    layout.Build("the quick brown fox", options);
    // The space at the break stays at the end of the line before it.
    EXPECT_EQ(Lines(layout), "the quick |brown fox");
    EXPECT_LE(layout.PreferredSize().x, options.width);

    // Laid out again at its own preferred width, a text keeps its lines.
    options.width = layout.PreferredSize().x;
    // The longest line now has no room to spare, so a rounding error in the wrapping would push
    // its last word down.
    layout.Build("the quick brown fox", options);
    EXPECT_EQ(Lines(layout), "the quick |brown fox");

    options.width = 100;
    // Two characters of 40 fit in 100 and a third does not. Plain wrapping would start the third
    // line with the comma; as that is forbidden, 界 moves down with it and leaves 世 alone on its
    // line.
    options.noLineStart = U"，。";
    layout.Build("你好世界，再见", options);
    EXPECT_EQ(Lines(layout), "你好|世|界，|再见");
}

TEST_F(TextTest, AlignsLinesInTheBox) {
    TextOptions options = Options(40, 400);
    // The number paired with each alignment is the share of the spare width that lies left of the
    // line: none, half or all of 400 less the line's width.
    for (auto [align, expected] :
         {std::pair{TextAlign::Left, 0.0f}, std::pair{TextAlign::Center, 0.5f}, std::pair{TextAlign::Right, 1.0f}}) {
        options.align = align;
        TextLayout layout;
        layout.Build("ab", options);
        const TextLine& line = layout.Lines()[0];
        EXPECT_FLOAT_EQ(layout.Characters()[0].origin.x, (400 - line.width) * expected);
    }
    // A tag aligns the line that it starts.
    TextLayout layout;
    options.align = TextAlign::Left;
    // Tags take no character index but line breaks do, so a is 0, b is 2 and c is 4. The tag is
    // closed before the second break, which puts c back on the left.
    layout.Build("a\n<align=right>b</align>\nc", options);
    EXPECT_FLOAT_EQ(layout.Characters()[0].origin.x, 0);
    EXPECT_FLOAT_EQ(layout.Characters()[2].origin.x, 400 - layout.Lines()[1].width);
    EXPECT_FLOAT_EQ(layout.Characters()[4].origin.x, 0);
}

TEST_F(TextTest, CountsCharactersNotBytesAndShowsTheFirstOnes) {
    TextLayout layout;
    layout.Build("<b>中文</b> ok", Options());
    ASSERT_EQ(layout.Characters().size(), 5u);
    EXPECT_FALSE(layout.Characters()[2].Visible());
    // The source index counts characters of the marked-up text: 3 for the opening tag, 2 for 中文, 4
    // for the closing tag and 1 for the space put the o at 10. In bytes it would be 14.
    EXPECT_EQ(layout.Characters()[3].source, 10);
    EXPECT_EQ(layout.Quads().size(), 4u);
    EXPECT_EQ(layout.QuadsShown(0), 0u);
    EXPECT_EQ(layout.QuadsShown(2), 2u);
    EXPECT_EQ(layout.QuadsShown(3), 2u); // the space draws nothing
    EXPECT_EQ(layout.QuadsShown(4), 3u);
    // A count past the end and a negative one both show everything.
    EXPECT_EQ(layout.QuadsShown(99), 4u);
    EXPECT_EQ(layout.QuadsShown(-1), 4u);

    // Underlines follow the characters they're under.
    layout.Build("<u>ab</u>", Options());
    ASSERT_EQ(layout.Quads().size(), 4u);
    // Each underline piece comes straight after the glyph it belongs to. That order lets the quads
    // shown be a plain prefix: one character gives two quads.
    EXPECT_EQ(layout.Quads()[1].kind, QuadKind::Solid);
    EXPECT_EQ(layout.Quads()[1].character, 0);
    EXPECT_EQ(layout.QuadsShown(1), 2u);
}

TEST_F(TextTest, InvalidUtf8ShowsReplacementCharactersAndLogsOneLine) {
    TextOptions options = Options();
    options.label = "/Note/Text";
    TextLayout layout;
    // The length of 7 covers all the bytes. 0xff and 0xfe are each invalid alone and give one
    // replacement apiece, while the last two bytes begin a three-byte character and share one,
    // which makes six characters.
    layout.Build(std::string_view("a\xff\xfe b\xe4\xb8", 7), options);
    ASSERT_EQ(layout.Characters().size(), 6u);
    EXPECT_EQ(layout.Characters()[1].code, U'\uFFFD');
    EXPECT_EQ(layout.Characters()[2].code, U'\uFFFD');
    EXPECT_EQ(layout.Characters()[5].code, U'\uFFFD');
    EXPECT_TRUE(layout.Characters()[1].Visible());
    // Three replacements in one text still make a single line in the log, and the label tells
    // which text it was.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("/Note/Text"));
}

TEST_F(TextTest, AMissingGlyphFallsBackOrShowsABoxLoggedOnce) {
    auto latin = OpenFont(latinFontFile);
    ASSERT_TRUE(latin);
    TextOptions options = Options();
    options.font = latin;
    TextLayout layout;
    layout.Build("a中中", options);
    // By now the missing character has come up three times over two builds, and the error count
    // below must still be one.
    layout.Build("中", options);
    ASSERT_EQ(layout.Quads().size(), 1u);
    EXPECT_EQ(layout.Quads()[0].kind, QuadKind::Missing);
    EXPECT_GT(layout.Characters()[0].advance, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("U+4E2D"));

    // The box is drawn: a frame with nothing inside.
    GlyphAtlas atlas;
    const AtlasGlyph box = atlas.Find(layout, layout.Quads()[0], 2);
    ASSERT_TRUE(box.Found());
    const auto& coverage = atlas.PageCoverage(box.page);
    // Takes a point of the glyph, from 0 to 1 each way, to the coverage of its texel. Both
    // coordinates are cut to whole texels before the row is multiplied by the page's side;
    // multiplying first would let a fraction of a row shift the column.
    auto at = [&](float u, float v) {
        const glm::vec2 uv = glm::mix(box.uvAtMin, box.uvAtMax, glm::vec2(u, v)) * float(GlyphAtlas::pageSide);
        return coverage[static_cast<size_t>(uv.y) * GlyphAtlas::pageSide + static_cast<size_t>(uv.x)];
    };
    EXPECT_EQ(at(0.01f, 0.5f), 255);
    EXPECT_EQ(at(0.5f, 0.5f), 0);

    options.fallback = fonts->Default();
    layout.Build("a中", options);
    ASSERT_EQ(layout.Quads().size(), 2u);
    EXPECT_EQ(layout.Quads()[1].kind, QuadKind::Glyph);
    // Each quad gives its font as an index into Fonts(), so one text can draw from several.
    EXPECT_EQ(layout.Fonts()[layout.Quads()[1].font], fonts->Default());
    EXPECT_EQ(layout.Fonts()[layout.Quads()[0].font], latin);

    // A font's own fallback serves too, and one that would loop is refused.
    options.fallback = nullptr;
    latin->SetFallback(fonts->Default());
    layout.Build("中", options);
    EXPECT_EQ(layout.Quads()[0].kind, QuadKind::Glyph);
    // The Latin font already falls back to this one, so the link would close a circle. The
    // fallback stays empty, and the refusal is the second error.
    fonts->Default()->SetFallback(latin);
    EXPECT_FALSE(fonts->Default()->Fallback());
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TextTest, CallersMoveAndRecolourQuadsAndTheMeshFollows) {
    TextOptions options = Options(40);
    options.color = {0, 0, 1, 0.5f};
    TextLayout layout;
    layout.Build("<color=red>a</color>b", options);
    ASSERT_EQ(layout.Quads().size(), 2u);
    // The tag sets red, green and blue, while the opacity still comes from the options, so both
    // quads are half transparent.
    EXPECT_EQ(layout.Quads()[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(layout.Quads()[1].color, (Color{0, 0, 1, 0.5f}));

    // A jump: the corners of the first character move apart, as a swelling character's do.
    TextQuad& quad = layout.Quads()[0];
    // This is a copy, since the next lines change the corners through the reference.
    const auto laidOut = quad.corners;
    quad.corners[0] += glm::vec2(-3, -3);
    quad.corners[1] += glm::vec2(-3, 3);
    quad.corners[2] += glm::vec2(3, 0);
    quad.corners[3] += glm::vec2(3, -3);
    quad.color.a = 0.25f;

    GlyphAtlas atlas;
    GlyphMesh mesh;
    glm::mat4 toPixels(1);
    toPixels[3] = glm::vec4(0.25f, 0.25f, 0, 1); // off the pixel grid
    mesh.Build(atlas, layout, layout.Quads(), toPixels);
    ASSERT_EQ(mesh.Vertices().size(), 8u);
    // Within a pixel of where they were moved: stretched to whole texels and put on the pixel grid.
    for (int corner = 0; corner < 4; ++corner) {
        const glm::vec2 moved = layout.Quads()[0].corners[static_cast<size_t>(corner)];
        EXPECT_NEAR(mesh.Vertices()[static_cast<size_t>(corner)].position.x, moved.x, 1.5f);
        EXPECT_NEAR(mesh.Vertices()[static_cast<size_t>(corner)].position.y, moved.y, 1.5f);
    }
    // The corner lands a 64th past a whole pixel.
    const glm::vec2 pixel = mesh.Vertices()[0].position + 0.25f - 1.0f / 64;
    // The quarter added above is the shift of toPixels, so with the 64th taken off a whole number
    // must remain.
    EXPECT_NEAR(pixel.x, std::round(pixel.x), 1e-4);
    EXPECT_NEAR(pixel.y, std::round(pixel.y), 1e-4);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].color.a, 0.25f);
    // Both glyphs lie on one texture, so a single batch draws them.
    ASSERT_EQ(mesh.Batches().size(), 1u);
    EXPECT_EQ(mesh.Batches()[0].quadCount, 2u);
    ASSERT_TRUE(mesh.Batches()[0].texture);

    // A new colour keeps the moved corners and the tags' colours.
    layout.SetColor({1, 1, 1, 0});
    EXPECT_EQ(layout.Quads()[0].corners[0], laidOut[0] + glm::vec2(-3, -3));
    // The opacity of 0.25 set by hand gives way to the new colour's 0, while the tag's red stays.
    EXPECT_EQ(layout.Quads()[0].color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(layout.Quads()[1].color, (Color{1, 1, 1, 0}));
}

TEST_F(TextTest, SenselessOptionsLayOutWithoutFailing) {
    TextOptions options;
    options.size = std::numeric_limits<float>::quiet_NaN();
    // A negative width must not wrap: only the break in the text itself may start a line, so there
    // are two.
    options.width = -5;
    options.lineSpacing = std::numeric_limits<float>::infinity();
    TextLayout layout;
    layout.Build("no font at all\n中", options);
    EXPECT_EQ(layout.Lines().size(), 2u);
    for (const TextQuad& quad : layout.Quads()) {
        EXPECT_EQ(quad.kind, QuadKind::Missing);
    }
    layout.Build("", Options(40, 100));
    // An empty text still has one line, with a height but no width.
    ASSERT_EQ(layout.Lines().size(), 1u);
    EXPECT_EQ(layout.PreferredSize().x, 0);
    EXPECT_GT(layout.PreferredSize().y, 0);
}

} // namespace
} // namespace Engine::Testing

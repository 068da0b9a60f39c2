#include "engine/text/WorldText.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Engine::Testing {
namespace {

/// A run with a window, a renderer, the fonts and a camera that shows the design screen over black.
class WorldTextTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        WindowOptions options;
        options.size = glm::ivec2(1280, 720) * GetParam();
        window = Window::Open(options, error);
        ASSERT_TRUE(window) << error;
        app.AddService(std::make_shared<Renderer>(window));
        fonts = &app.AddService(std::make_shared<Fonts>());
        camera = app.GetWorld().CreateObject("Camera")->AddComponent<Camera>();
        camera->SetClearColor({0, 0, 0, 1});
    }

    Renderer& Drawing() { return app.Service<Renderer>(); }

    Ref<WorldText> AddText(std::string text, glm::vec3 position, float size = 0.6f) {
        auto object = app.GetWorld().CreateObject("Text");
        object->SetLocalPosition(position);
        auto shown = object->AddComponent<WorldText>();
        shown->SetText(std::move(text));
        shown->SetFontSize(size);
        return shown;
    }

    Image Shot(const std::string& name) {
        auto image = Drawing().Capture();
        EXPECT_TRUE(image);
        if (!image) {
            return {};
        }
        std::string error;
        const auto file =
            std::filesystem::path(testing::TempDir()) / fmt::format("quarrow-text-{}-{}x.png", name, GetParam());
        EXPECT_TRUE(image->SavePng(file, error)) << error;
        return *image;
    }

    /// Where a point of the text's layout lands in the window's pixels.
    glm::vec2 PixelOf(WorldText& text, glm::vec2 layoutPoint) {
        const glm::vec3 world = text.Owner().LocalToWorld() * glm::vec4(layoutPoint + text.LayoutOrigin(), 0, 1);
        const glm::vec2 screen = camera->WorldToScreen(world, Drawing().ScreenSize());
        return Drawing().Mapping().ScreenToPixels(screen);
    }

    /// How bright the window is over a box of pixels: the mean of the red channel.
    static float Brightness(const Image& image, glm::vec2 low, glm::vec2 high) {
        float sum = 0;
        int count = 0;
        for (int y = static_cast<int>(std::min(low.y, high.y)); y < static_cast<int>(std::max(low.y, high.y)); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                sum += image.At(x, y).r;
                ++count;
            }
        }
        return count ? sum / static_cast<float>(count) : 0;
    }

    Application app;
    std::shared_ptr<Window> window;
    Fonts* fonts = nullptr;
    Ref<Camera> camera;
};

TEST_P(WorldTextTest, EnglishAndChineseAreDrawnTexelForPixelAtTheWindowsScale) {
    auto english = AddText("Quarrow: the painted study", {-8, 3, 0});
    english->SetPivot({0, 0.5f});
    auto chinese = AddText("书房里的画，一扇门。", {-8, 0, 0}, 0.9f);
    chinese->SetPivot({0, 0.5f});
    auto rich = AddText("<b>Bold</b>, <i>slanted</i>, <color=orange>orange</color> and <u>lined</u>", {-8, -3, 0});
    rich->SetPivot({0, 0.5f});
    const Image shot = Shot("study");
    ASSERT_EQ(shot.width, 1280 * GetParam());

    // Each glyph's texels land one on one on the window's pixels: the glyph was drawn at the scale it shows at and
    // put on whole pixels. White on black, the red channel is the coverage.
    const float pixelsPerUnit = Drawing().Mapping().Scale() * 100;
    int compared = 0;
    for (WorldText* text : {english.Get(), chinese.Get()}) {
        const TextLayout& layout = text->Layout();
        for (const TextQuad& quad : layout.Quads()) {
            const AtlasGlyph glyph = fonts->Atlas().Find(layout, quad, pixelsPerUnit);
            ASSERT_TRUE(glyph.Found());
            // The bottom left corner is the one put on a whole pixel, and it starts a texel of the atlas.
            const glm::ivec2 corner(glm::round(PixelOf(*text, quad.corners[0])));
            const glm::ivec2 texel(glm::round(glyph.uvAtMin * float(GlyphAtlas::pageSide)));
            const glm::ivec2 size(glm::round(glm::abs(glyph.uvAtMax - glyph.uvAtMin) * float(GlyphAtlas::pageSide)));
            const auto& coverage = fonts->Atlas().PageCoverage(glyph.page);
            double difference = 0;
            for (int y = 1; y <= size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    const int expected = coverage[static_cast<size_t>(texel.y - y) * GlyphAtlas::pageSide +
                                                  static_cast<size_t>(texel.x + x)];
                    difference += std::abs(expected - shot.At(corner.x + x, corner.y - y).r);
                }
            }
            EXPECT_LT(difference / std::max(1, size.x * size.y), 6.0)
                << "character " << quad.character << " of " << text->Text();
            ++compared;
        }
    }
    EXPECT_GT(compared, 30);
    // The orange word is orange.
    const TextLayout& layout = rich->Layout();
    const TextCharacter& o = layout.Characters()[15];
    ASSERT_EQ(o.code, U'o');
    const TextQuad& quad = layout.Quads()[static_cast<size_t>(o.quad)];
    const glm::ivec2 low(PixelOf(*rich, quad.corners[1])), high(PixelOf(*rich, quad.corners[3]));
    Image::Pixel brightest;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (shot.At(x, y).r > brightest.r) {
                brightest = shot.At(x, y);
            }
        }
    }
    EXPECT_GT(brightest.r, brightest.b + 150);
}

TEST_P(WorldTextTest, TypesOutAndDrawsQuadsWhereCallersMovedThem) {
    auto text = AddText("一二三四", {0, 0, 0}, 1);
    const TextLayout& layout = text->Layout();
    auto box = [&](int character, glm::vec2 shift = glm::vec2(0)) {
        const TextQuad& quad = layout.Quads()[static_cast<size_t>(character)];
        return std::pair{PixelOf(*text, quad.corners[0] + shift), PixelOf(*text, quad.corners[2] + shift)};
    };
    const auto [lastLow, lastHigh] = box(3);
    Image shot = Shot("typed");
    EXPECT_GT(Brightness(shot, lastLow, lastHigh), 10);

    text->SetVisibleCharacters(2);
    shot = Shot("typed");
    EXPECT_GT(Brightness(shot, box(1).first, box(1).second), 10);
    EXPECT_EQ(Brightness(shot, lastLow, lastHigh), 0);

    // A jump: the first character moves up by two ems.
    const auto [firstLow, firstHigh] = box(0);
    for (glm::vec2& corner : text->EditQuads()[0].corners) {
        corner.y += 2;
    }
    shot = Shot("typed");
    EXPECT_EQ(Brightness(shot, firstLow, firstHigh), 0);
    EXPECT_GT(Brightness(shot, box(0).first, box(0).second), 10);
    EXPECT_EQ(text->Layout().Quads()[0].corners[0].y, layout.Quads()[0].corners[0].y);

    // A new property lays the text out again, with the quad back in its place.
    text->SetVisibleCharacters(-1);
    text->Rebuild();
    shot = Shot("typed");
    EXPECT_GT(Brightness(shot, firstLow, firstHigh), 10);
}

INSTANTIATE_TEST_SUITE_P(PixelScales, WorldTextTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("x{}", info.param); });

} // namespace
} // namespace Engine::Testing

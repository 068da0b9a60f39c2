/*
 * Checks the debug GUI's drawing by reading pixels back from captured frames. A test sets a panel,
 * runs frames until it has settled, then compares single points or regions of the shot. Plain
 * colour fills lie under the windows, so that each sampled pixel tells which layer is on top.
 * Other tests cover when a frame may be skipped, text glyphs, unusable font files and a window
 * with bars around the screen.
 */
#include "GuiFixture.h"
#include "engine/render/ScreenLayer.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Engine::Testing {
namespace {

/// A screen layer of one plain rectangle, in screen units.
class FillLayer : public ScreenLayer {
public:
    glm::vec4 rect{0};
    Color color;

    void Append(DrawSink& sink) override {
        sink.SetTexture(nullptr);
        // The rectangle holds a corner and a size, while the quad takes two corners, so the size
        // is added to the first.
        sink.AddQuad({{rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w}, {0, 1}, {1, 0}}, color);
    }
};

constexpr Image::Pixel green{0, 255, 0, 255};
constexpr Image::Pixel red{255, 0, 0, 255};
constexpr Image::Pixel blue{0, 0, 255, 255};
constexpr Image::Pixel black{0, 0, 0, 255};

// A limit rather than exact black, since a window's background need not be pure. The fills fail it
// clearly, with one channel at 255.
bool Dark(Image::Pixel pixel) {
    return pixel.r < 40 && pixel.g < 40 && pixel.b < 40;
}

/// Pixels of text in its default colour, white, inside a rectangle of the image.
int WhitePixels(const Image& image, const glm::vec4& rect) {
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.w); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.z); ++x) {
            const Image::Pixel pixel = image.At(x, y);
            // Adds 1 for a nearly white pixel. Blurred edges of a glyph fall below 240 and are not
            // counted.
            count += pixel.r >= 240 && pixel.g >= 240 && pixel.b >= 240;
        }
    }
    return count;
}

class DebugGuiDrawing : public GuiTest {
protected:
    Image Shot() {
        auto image = Drawing().Capture();
        // A fatal assertion can't be used in a function that returns a value, so a failed capture
        // is reported here and an empty image handed back.
        EXPECT_TRUE(image);
        return image ? *image : Image();
    }

    void AddFill(glm::vec4 rect, Color color, int sortOrder) {
        auto layer = app.GetWorld().CreateObject("Fill")->AddComponent<FillLayer>();
        layer->rect = rect;
        layer->color = color;
        layer->SetSortOrder(sortOrder);
    }
};

TEST_F(DebugGuiDrawing, AWindowDrawsOverEverythingAtTheWindowsPixels) {
    AddFill({0, 0, 3840, 2160}, {1, 0, 0, 1}, 10);
    // The higher sort order puts green over red on the left half, so both overlays show and the
    // window has to cover the upper one.
    AddFill({0, 0, 1920, 2160}, {0, 1, 0, 1}, 1000);
    const glm::vec4 rect{100, 100, 420, 240};
    panel = [&] {
        Gui().Window(0, rect, "Tools", [&] {
            Gui().Label("Frame rate: 60");
            Gui().Button("Press me");
            Gui().Box([&] { Gui().Label("内存：12MB"); });
            Gui().Row([&] {
                Gui().Button("One");
                Gui().Button("Two", {1, 0.92f, 0.02f, 1});
            });
        });
    };
    // The first frame introduces the window; the second shows it laid out.
    Frames(2);
    const Image shot = Shot();
    std::string error;
    EXPECT_TRUE(shot.SavePng(::testing::TempDir() + "debug-gui-window.png", error)) << error;

    EXPECT_EQ(shot.At(600, 400), green) << "beside the window, the overlays show";
    EXPECT_EQ(shot.At(900, 400), red);
    EXPECT_TRUE(Dark(shot.At(500, 320))) << "the window's background, over the overlays";
    // The window spans x 100 to 520 and y 100 to 340, so 102 lies just inside its left edge and 98
    // below just outside.
    EXPECT_TRUE(Dark(shot.At(102, 330)));
    EXPECT_FALSE(Dark(shot.At(98, 330))) << "the window ends where its rectangle does";
    // Glyphs land on whole pixels: their stems are the text's own white, not a blur of it.
    EXPECT_GT(WhitePixels(shot, {rect.x, rect.y + 24, rect.z, rect.w - 24}), 50);
}

TEST_F(DebugGuiDrawing, ASteadyGuiLeavesTheFrameUndrawn) {
    const glm::vec4 rect{100, 100, 300, 200};
    panel = [&] { Gui().Window(0, rect, "Tools", [&] { Gui().Button("Press me"); }); };
    // Lets the window settle, so that the next frame has nothing new to draw.
    Frames(3);
    Frame();
    EXPECT_FALSE(Drawing().LastFrame().drawn);
    // Each change should cost one drawn frame: the highlight is drawn once, and the frame after it
    // is skipped again.
    Move(FirstItem(rect));
    Frame();
    EXPECT_TRUE(Drawing().LastFrame().drawn) << "the button lights up under the pointer";
    Frame();
    EXPECT_FALSE(Drawing().LastFrame().drawn);
    panel = nullptr;
    Frame();
    EXPECT_TRUE(Drawing().LastFrame().drawn) << "the window went";
}

TEST_F(DebugGuiDrawing, ChineseTextHasGlyphsOfItsOwn) {
    const glm::vec4 rect{100, 100, 300, 200};
    auto region = [&](std::string text) {
        // The text is captured by copy because the panel stays set after this call has returned
        // and its parameter is gone.
        panel = [&, text] { Gui().Window(0, rect, "Text", [&] { Gui().Label(text); }); };
        Frames(2);
        const Image shot = Shot();
        std::vector<Image::Pixel> pixels;
        for (int y = 120; y < 180; ++y) {
            for (int x = 100; x < 300; ++x) {
                pixels.push_back(shot.At(x, y));
            }
        }
        return pixels;
    };
    // A character without a glyph shows as a question mark.
    EXPECT_TRUE(region("系统环境") != region("????"));
    // Rules out that the first comparison passed merely because nothing was drawn.
    EXPECT_TRUE(region("系统环境") != region(""));
    EXPECT_TRUE(region("全屏") != region("全?")) << "a rarer character joins the atlas once it is shown";
}

struct FontCase {
    const char* name;
    // Empty means that no file is written at all, which makes the missing-file case.
    std::string contents;
    const char* logged;
};

// GoogleTest finds this by its name and prints the case with it, instead of dumping the struct's
// bytes.
void PrintTo(const FontCase& given, std::ostream* out) {
    *out << given.name;
}

class UnusableFont : public DebugGuiDrawing, public ::testing::WithParamInterface<FontCase> {};

TEST_P(UnusableFont, IsLoggedAndTheLibrarysOwnFontStandsIn) {
    const FontCase& given = GetParam();
    const std::string file = ::testing::TempDir() + "debug-gui-font-" + given.name;
    // A file left by an earlier run would turn the missing case into an unreadable one.
    std::filesystem::remove(file);
    if (!given.contents.empty()) {
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before the GUI looks for them.
        std::ofstream(file) << given.contents;
    }
    DebugGui other(app.GetTime(), Pointer(), Drawing(), app.GetWorld(), file);
    // This second GUI is driven by hand. With no panel attached, the pair must pass without
    // touching the font.
    other.BeginFrame();
    other.EndFrame();
    EXPECT_THAT(errors, ::testing::Not(::testing::Contains(::testing::HasSubstr(given.logged))))
        << "the font is read only once a panel draws";
    const glm::vec4 rect{100, 100, 300, 200};
    other.onGui += [&] { other.Window(0, rect, "Text", [&] { other.Label("Frame rate: 60"); }); };
    for (int i = 0; i < 2; ++i) {
        other.BeginFrame();
        other.EndFrame();
    }
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr(given.logged)));
    // White text in the window shows that another font took over, so a bad file costs a log entry
    // and not the text.
    EXPECT_GT(WhitePixels(Shot(), rect), 30);
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Fonts, UnusableFont,
                         ::testing::Values(FontCase{"missing", "", "can't be opened"},
                                           FontCase{"text", "not a font at all", "is not a font file"}),
                         [](const auto& info) { return std::string(info.param.name); });

class LetterboxedGui : public DebugGuiDrawing {
    glm::ivec2 WindowSize() const override { return {1024, 768}; }
};

TEST_F(LetterboxedGui, StartsAtTheScreensCornerAndKeepsItsPixelSize) {
    // A 16:9 screen 1024 wide is 576 high. The remaining 192 rows of the 768 split into two bars
    // of 96, hence the 96 added to each y below.
    EXPECT_EQ(Gui().DisplaySize(), glm::vec2(1024, 576));
    panel = [&] { Gui().Window(0, {0, 0, 200, 100}, "Tools", nullptr); };
    Frames(2);
    const Image shot = Shot();
    EXPECT_EQ(shot.At(100, 90), black) << "the bar above the screen";
    EXPECT_TRUE(Dark(shot.At(100, 96 + 60))) << "the window, from the screen's top left";
    EXPECT_TRUE(Dark(shot.At(190, 96 + 90)));
    // The window is 200 by 100, so x 201 and, in the next check, y 101 fall just past its edges,
    // where the empty screen shows.
    EXPECT_EQ(shot.At(201, 96 + 60), blue) << "two hundred of the window's pixels wide";
    EXPECT_EQ(shot.At(100, 96 + 101), blue);
}

} // namespace
} // namespace Engine::Testing

/*
 * Checks how the 3840 by 2160 screen is fitted into windows of other shapes and how points are
 * carried between the two, then how a window's size is parsed and how a window opens. Window
 * points count down from the top left and screen points up from the lower left, so the mapping
 * turns y over. The window tests pick SDL's video driver through the environment, which has to be
 * set before Window::Open.
 */
#include "engine/render/ScreenMapping.h"

#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Engine {
namespace {

// window is in points and pixels in real pixels, which differ on high density displays. box is the
// expected place of the screen in pixels: left, top, width, height.
struct MappingCase {
    glm::vec2 window;
    glm::vec2 pixels;
    glm::vec4 box;
};

TEST(ScreenMappingTest, FitsTheScreenInTheWindowAndMapsPointsBothWays) {
    const glm::vec2 screen(3840, 2160);
    // The box is the largest 16:9 rectangle that fits, centred. At 2400 by 1080 the height
    // decides: the width is 1920 and each bar (2400 - 1920) / 2 = 240.
    const MappingCase cases[] = {
        {{1280, 720}, {1280, 720}, {0, 0, 1280, 720}},      // same shape
        {{2400, 1080}, {2400, 1080}, {240, 0, 1920, 1080}}, // wider: bars left and right
        {{1024, 768}, {1024, 768}, {0, 96, 1024, 576}},     // taller: bars above and below
        {{1280, 720}, {2560, 1440}, {0, 0, 2560, 1440}},    // high density: two pixels a point
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " at " << c.pixels.x << "x"
                                        << c.pixels.y);
        ScreenMapping mapping(screen, c.window, c.pixels);
        const glm::vec4 box = mapping.Box();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(box[i], c.box[i], 1e-3f);
        }
        // The screen's lower left is the box's lower left; its top right the box's top right.
        const glm::vec2 perPoint = c.pixels / c.window;
        const glm::vec2 lowerLeft = mapping.ScreenToWindow({0, 0}) * perPoint;
        EXPECT_NEAR(lowerLeft.x, c.box.x, 1e-3f);
        // The screen's bottom is the box's largest y, since window rows go down: 96 + 576 = 672
        // for the 1024 by 768 window.
        EXPECT_NEAR(lowerLeft.y, c.box.y + c.box.w, 1e-3f);
        const glm::vec2 upperRight = mapping.ScreenToWindow(screen) * perPoint;
        EXPECT_NEAR(upperRight.x, c.box.x + c.box.z, 1e-3f);
        EXPECT_NEAR(upperRight.y, c.box.y, 1e-3f);

        for (glm::vec2 point : {glm::vec2(0, 0), glm::vec2(1920, 1080), glm::vec2(3840, 2160), glm::vec2(123, 2001)}) {
            const glm::vec2 back = mapping.WindowToScreen(mapping.ScreenToWindow(point));
            EXPECT_NEAR(back.x, point.x, 1e-2f);
            EXPECT_NEAR(back.y, point.y, 1e-2f);
        }
        // The window's centre is the screen's centre whatever the bars.
        const glm::vec2 centre = mapping.WindowToScreen(c.window / 2.0f);
        EXPECT_NEAR(centre.x, 1920, 1e-2f);
        EXPECT_NEAR(centre.y, 1080, 1e-2f);
    }
    // A point on a bar lies off the screen.
    ScreenMapping wide(screen, {2400, 1080}, {2400, 1080});
    // 100 is 140 left of the box's edge at 240, and a window pixel is two screen units here, so x
    // comes out as -280. It is not clamped to the screen.
    EXPECT_LT(wide.WindowToScreen({100, 500}).x, 0);
}

TEST(WindowOptionsTest, ReadsTheSizeAsWidthByHeight) {
    // Both numbers must be there, above zero and not too large, with nothing between or after them
    // but the one x.
    const std::pair<const char*, bool> sizes[] = {
        {"1280x720", true}, {"1x1", true},    {"0x720", false},    {"1280", false},     {"x720", false},
        {"1280x", false},   {"-5x10", false}, {"99999x10", false}, {"12a0x720", false}, {"1280x720x2", false},
    };
    for (auto [text, valid] : sizes) {
        EXPECT_EQ(WindowOptions::ParseSize(text).has_value(), valid) << text;
    }
    EXPECT_EQ(*WindowOptions::ParseSize("2400x1080"), glm::ivec2(2400, 1080));
}

TEST(WindowTest, TextPutOnTheClipboardReadsBackAsItWas) {
    // The last argument 0 keeps a driver that is already set and picks the dummy one otherwise, so
    // the test also runs without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto window = Window::Open(WindowOptions(), error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->SetClipboardText("门 P2\nopen"));
    EXPECT_EQ(window->ClipboardText(), "门 P2\nopen");
}

TEST(WindowTest, WithoutADisplayOpeningGivesOneLineOfError) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied at once, because setenv may invalidate what getenv returned. From here on previous is
    // just tested for null, which tells an unset variable from an empty one.
    const std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::string error;
    auto window = Window::Open(WindowOptions(), error);
    // Put back before anything is checked, so that later tests in the same process find the
    // environment as it was.
    if (previous) {
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_FALSE(window);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

} // namespace
} // namespace Engine

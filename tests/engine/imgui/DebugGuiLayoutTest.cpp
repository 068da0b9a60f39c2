/*
 * Checks how widgets are laid out, scrolled and recovered after errors. Panels keep their own
 * state in the test's variables: a widget gets the current value and returns the next, which the
 * panel stores for the following frame. Clicks and frames are then played, and the stored values
 * compared. The last test builds a whole application by hand, twice, to show that a second run
 * gets a working GUI.
 */
#include "GuiFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace Engine::Testing {
namespace {

const glm::vec4 windowRect{100, 100, 400, 300};

class DebugGuiLayout : public GuiTest {
protected:
    void Click(glm::vec2 point) {
        // One frame each for pointing, pressing and releasing, so the GUI sees the three in order.
        Move(point);
        Frame();
        Press(point);
        Frame();
        Release(point);
        Frame();
    }
};

struct ToggleCase {
    const char* name;
    bool row;
    /// Where the click lands, from the first item.
    glm::vec2 offset;
    bool first, second;
};

void PrintTo(const ToggleCase& given, std::ostream* out) {
    *out << given.name;
}

class TogglesLaidOut : public DebugGuiLayout, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(TogglesLaidOut, ARowPutsItemsSideBySideAndAColumnOneUnderTheOther) {
    const ToggleCase& given = GetParam();
    // They live outside the panel, which runs again each frame and would otherwise reset them.
    bool first = false, second = false;
    panel = [&] {
        Gui().Window(0, windowRect, "Tools", [&] {
            auto toggles = [&] {
                first = Gui().Toggle("First", first);
                // Has the same text as the first on purpose, so a GUI that told toggles apart by
                // text would mix them up.
                second = Gui().Toggle("First", second);
            };
            given.row ? Gui().Row(toggles) : Gui().Column(toggles);
        });
    };
    // The window has to exist for a frame before it can be clicked.
    Frame();
    // 28 pixels down is past the first line of items: in a column that is the second toggle, in a
    // row it is empty space, where neither changes.
    Click(FirstItem(windowRect) + given.offset);
    EXPECT_EQ(first, given.first);
    EXPECT_EQ(second, given.second) << "toggles of one text are told apart by their places";
}

// A toggle's box is a line of text and its padding square; items are four pixels apart.
INSTANTIATE_TEST_SUITE_P(Layouts, TogglesLaidOut,
                         ::testing::Values(ToggleCase{"RowFirst", true, {0, 0}, true, false},
                                           ToggleCase{"RowBelow", true, {0, 28}, false, false},
                                           ToggleCase{"ColumnFirst", false, {0, 0}, true, false},
                                           ToggleCase{"ColumnSecond", false, {0, 28}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugGuiLayout, AScrollViewKeepsTheOffsetItsCallerSetsWithinItsContent) {
    glm::vec2 scroll{0, 0};
    // No valid offset is negative, so a view that did not run would show up in the first check.
    glm::vec2 returned{-1};
    panel = [&] {
        Gui().Window(0, windowRect, "Tools", [&] {
            returned = Gui().ScrollView(scroll, 100, [&] {
                for (int i = 0; i < 30; ++i) {
                    Gui().Label("line " + std::to_string(i));
                }
            });
        });
        // Feeds the returned offset back, so a value that was cut to the content's end becomes the
        // one asked for next.
        scroll = returned;
    };
    Frames(2);
    EXPECT_EQ(returned, glm::vec2(0, 0));
    scroll = {0, 60};
    Frames(3);
    EXPECT_EQ(returned, glm::vec2(0, 60));
    // Far beyond thirty lines of text. The view has to cut it down to its end, which lies under 30
    // * 24 = 720.
    scroll = {0, 100000};
    Frames(3);
    EXPECT_GT(returned.y, 60);
    EXPECT_LT(returned.y, 30 * 24) << "no further than the content's end";
    const glm::vec2 end = returned;
    // The offset that was cut must hold still and not creep once it is passed back in.
    Frames(2);
    EXPECT_EQ(returned, end);
}

TEST_F(DebugGuiLayout, APanelThatFailsInsideItsLayoutIsLoggedAndTheGuiGoesOn) {
    bool fail = true;
    int clicks = 0;
    panel = [&] {
        Gui().Window(0, windowRect, "Tools", [&] {
            clicks += Gui().Button("Press me");
            Gui().Row([&] {
                Gui().Box([&] {
                    Gui().ScrollView({0, 0}, 50, [&] {
                        if (fail) {
                            // Thrown from within a scroll view, a box, a row and a window, so four
                            // open layouts have to be closed on the way out.
                            throw std::runtime_error("a broken panel");
                        }
                    });
                });
            });
        });
    };
    Frames(2);
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("a broken panel")));
    fail = false;
    // The button works again, which it could not do reliably if the failed frames had left a
    // layout open.
    Click(FirstItem(windowRect));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DebugGuiLayout, WidgetsOutsideTheGuisFrameAreLoggedAndDrawNothing) {
    // Outside a frame each widget hands back its neutral answer: no click, the toggle's value as
    // given, the window's rectangle unchanged. Each logs one error, which makes the 3 below.
    EXPECT_FALSE(Gui().Button("Press me"));
    EXPECT_TRUE(Gui().Toggle("On", true));
    EXPECT_EQ(Gui().Window(3, {1, 2, 3, 4}, "Tools", [] { FAIL() << "no content outside the frame"; }),
              glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(errors.size(), 3u);
    // A proper frame adds no error, so the misuse left nothing behind.
    Frame();
    EXPECT_EQ(errors.size(), 3u);
}

TEST(DebugGuiRuns, OneRunAfterAnotherEachHasAGuiOfItsOwn) {
    // The last argument, 0, leaves a driver that is already set in place; otherwise SDL opens its
    // windows without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    for (int run = 0; run < 2; ++run) {
        Application app;
        std::string error;
        auto window = Window::Open({}, error);
        ASSERT_TRUE(window) << error;
        auto& renderer = app.AddService(std::make_shared<Renderer>(window));
        auto& input = app.AddService(std::make_shared<Input>());
        // Needs the input and the renderer, so both services are added first.
        auto& gui = AddDebugGui(app, input, renderer);
        glm::vec4 rect{100, 100, 300, 200};
        gui.onGui += [&] { rect = gui.Window(0, rect, "Tools", [&] { gui.Label("Frame rate: 60"); }); };
        for (int frame = 0; frame < 2; ++frame) {
            app.Frame(1.0f / 60);
        }
        EXPECT_EQ(rect, glm::vec4(100, 100, 300, 200));
        auto shot = renderer.Capture();
        ASSERT_TRUE(shot);
        // Inside the window, which spans 100 to 400 by 100 to 300, and well below its one label,
        // so background is sampled and not text.
        const Image::Pixel pixel = shot->At(150, 250);
        EXPECT_LT(pixel.r + pixel.g + pixel.b, 120) << "the window drew in run " << run;
    }
}

} // namespace
} // namespace Engine::Testing

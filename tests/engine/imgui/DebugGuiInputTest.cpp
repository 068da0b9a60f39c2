/*
 * Checks who gets a press of the left button, the debug GUI or the game below it. A window with
 * one button counts its clicks, while a script polls the same input each frame and counts what
 * reaches it. Presses are played from one point to another, over a frame or several, and both
 * counts are compared. The place where a press begins decides its owner until the release.
 */
#include "GuiFixture.h"
#include "engine/scene/Script.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

/// What a script of the scene below sees of the left button, polled each frame.
class PressWatcher : public Script {
public:
    int downs = 0, ups = 0, heldFrames = 0, touchFrames = 0;

protected:
    void Update() override {
        const Input& input = Service<Input>();
        // The flags add as 0 or 1, so the sums count the frames in which each was true.
        downs += input.GetMouseButtonDown(0);
        ups += input.GetMouseButtonUp(0);
        heldFrames += input.GetMouseButton(0);
        touchFrames += !input.Touches().empty();
    }
};

const glm::vec4 windowRect{100, 100, 300, 200};
const glm::vec2 onButton = FirstItem(windowRect);
// At 250, 280: inside the window, which spans 100 to 400 by 100 to 300, but well below its button.
const glm::vec2 inWindow{windowRect.x + 150, windowRect.y + 180};
const glm::vec2 beside{700, 500};
/// Far from wherever a drag took the window.
const glm::vec2 elsewhere{1200, 60};

class DebugGuiInput : public GuiTest {
protected:
    void SetUp() override {
        // Goes first, so that the base fixture is ready before the world and the GUI are used.
        GuiTest::SetUp();
        watcher = app.GetWorld().CreateObject("Watcher")->AddComponent<PressWatcher>();
        // The returned rectangle is stored and passed in again next frame, which is how a drag
        // lasts. The button answers true in the frame of a click, so each click adds 1.
        panel = [this] { rect = Gui().Window(0, rect, "Tools", [this] { clicks += Gui().Button("Press me"); }); };
        // The window is there to be pointed at from the second frame.
        Frame();
    }

    /// A press and a release, a frame apart or in one frame, with a frame after.
    void Click(glm::vec2 from, glm::vec2 to, bool oneFrame = false) {
        // The pointer rests on the spot for a frame first, so the GUI knows what lies under it
        // when the press comes.
        Move(from);
        Frame();
        Press(from);
        // Without these frames, press and release both wait for the same frame, as a quick tap
        // does, and neither may be lost.
        if (!oneFrame) {
            Frame();
            Move(to);
            Frame();
        }
        Release(to);
        Frame();
        Frame();
    }

    Ref<PressWatcher> watcher;
    glm::vec4 rect = windowRect;
    int clicks = 0;
};

struct ClickCase {
    const char* name;
    glm::vec2 from, to;
    bool oneFrame;
    int clicks;
};

void PrintTo(const ClickCase& given, std::ostream* out) {
    *out << given.name;
}

class ButtonClicks : public DebugGuiInput, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, CountWhenAPressBeginsAndEndsOnTheButton) {
    const ClickCase& given = GetParam();
    Click(given.from, given.to, given.oneFrame);
    EXPECT_EQ(clicks, given.clicks);
}

// Either end off the button is enough to spoil a click: released elsewhere in the window, or
// pressed outside and released on it.
INSTANTIATE_TEST_SUITE_P(Presses, ButtonClicks,
                         ::testing::Values(ClickCase{"PressedAndReleased", onButton, onButton, false, 1},
                                           ClickCase{"WithinOneFrame", onButton, onButton, true, 1},
                                           ClickCase{"ReleasedOffTheButton", onButton, inWindow, false, 0},
                                           ClickCase{"PressedBesideTheWindow", beside, onButton, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CaptureCase {
    const char* name;
    glm::vec2 from, to;
    bool oneFrame;
    bool gameSees;
};

void PrintTo(const CaptureCase& given, std::ostream* out) {
    *out << given.name;
}

class PressOwners : public DebugGuiInput, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(PressOwners, TheGameSeesNothingOfAPressThatBeganOverTheGui) {
    const CaptureCase& given = GetParam();
    Click(given.from, given.to, given.oneFrame);
    if (given.gameSees) {
        EXPECT_EQ(watcher->downs, 1);
        EXPECT_EQ(watcher->ups, 1);
        // A touch is seen in the frames of the press, the move and the release, which makes 3. In
        // a single frame they fall together and make 1.
        EXPECT_EQ(watcher->touchFrames, given.oneFrame ? 1 : 3);
    } else {
        EXPECT_EQ(watcher->downs, 0);
        EXPECT_EQ(watcher->ups, 0);
        EXPECT_EQ(watcher->heldFrames, 0);
        EXPECT_EQ(watcher->touchFrames, 0);
    }
    // The next press away from the window is the game's again.
    Click(elsewhere, elsewhere);
    // One more than before in both cases: the GUI gives up its claim once its own press has ended.
    EXPECT_EQ(watcher->downs, given.gameSees ? 2 : 1);
    EXPECT_EQ(watcher->ups, given.gameSees ? 2 : 1);
}

// The case ending beside drags the window by 450, 220, to 550 to 850 by 320 to 520. The follow-up
// press at 1200, 60 is still clear of it.
INSTANTIATE_TEST_SUITE_P(Presses, PressOwners,
                         ::testing::Values(CaptureCase{"OnTheButton", onButton, onButton, false, false},
                                           CaptureCase{"WithinOneFrame", onButton, onButton, true, false},
                                           CaptureCase{"OnTheWindowEndingBeside", inWindow, beside, false, false},
                                           CaptureCase{"BesideTheWindow", beside, beside, false, true},
                                           CaptureCase{"BesideEndingOnTheWindow", beside, inWindow, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugGuiInput, AWindowMovesWhereItIsDraggedAndWhereItsCallerPutsIt) {
    // Grabs the window away from its button and moves it by 50, 30, so the rectangle goes from
    // 100, 100 to 150, 130 and keeps its size.
    Click(inWindow, inWindow + glm::vec2(50, 30));
    EXPECT_EQ(rect, windowRect + glm::vec4(50, 30, 0, 0));
    EXPECT_EQ(watcher->downs + watcher->ups + watcher->heldFrames, 0);

    // The caller's new rectangle must win over the place where the drag left the window, for its
    // size as well.
    rect = {10, 20, 250, 150};
    Frame();
    EXPECT_EQ(rect, glm::vec4(10, 20, 250, 150));
    Frame();
    EXPECT_EQ(rect, glm::vec4(10, 20, 250, 150)) << "and stays there";
    // The point is worked out from the new rectangle, so a button left behind at the old place
    // would miss the click.
    Click(FirstItem(rect), FirstItem(rect));
    EXPECT_EQ(clicks, 1) << "its button went with it";
}

} // namespace
} // namespace Engine::Testing

/*
 * Feeds key, button and pointer changes straight into an Input, then platform events through
 * HandlePlatformEvent, and reads back the state they leave. Edges such as GetKeyDown hold until
 * EndFrame, so the tests call it themselves where a frame would end. The Began phase of a touch
 * ends sooner, at AfterFixedStep. No window is opened, as the mapping is built from plain sizes.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"
#include "engine/input/PlatformInput.h"
#include "engine/render/PlatformEvent.h"
#include "engine/render/ScreenMapping.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

TEST(Input, EdgesLastOneFrameAndKeysDoNotRepeat) {
    Input input;
    input.KeyDown("escape");
    input.KeyDown("escape");
    EXPECT_TRUE(input.GetKeyDown("escape") && input.GetKey("escape") && input.BackPressed());
    input.EndFrame();
    EXPECT_FALSE(input.GetKeyDown("escape"));
    EXPECT_TRUE(input.GetKey("escape"));
    input.KeyUp("escape");
    EXPECT_TRUE(input.GetKeyUp("escape") && !input.GetKey("escape"));
    input.EndFrame();
    EXPECT_FALSE(input.GetKeyUp("escape"));
}

TEST(Input, TheLeftButtonIsATouchWhoseBeganLastsOnePhysicsStep) {
    Input input;
    input.ButtonDown(0, {10, 20});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    input.AfterFixedStep();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    input.PointerMoved({30, 20});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    // The ended touch stays in the list until EndFrame, so that code running in this frame can
    // still see the release.
    input.ButtonUp(0, {30, 20});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    input.EndFrame();
    EXPECT_TRUE(input.Touches().empty());
    input.ButtonDown(1, {1, 1});
    EXPECT_TRUE(input.Touches().empty()) << "only the left button is a touch";
}

TEST(PlatformInput, EventsBecomeInputAndNotices) {
    Application app;
    Input input;
    std::vector<bool> pauses;
    app.onPause += [&](bool paused) { pauses.push_back(paused); };
    // A 1920x1080 window shows the 3840x2160 screen at half size.
    ScreenMapping mapping({3840, 2160}, {1920, 1080}, {1920, 1080});
    auto send = [&](PlatformEvent::Kind kind, auto&& fill) {
        PlatformEvent event;
        event.kind = kind;
        fill(event);
        HandlePlatformEvent(event, input, app, mapping);
    };
    send(PlatformEvent::Kind::KeyDown, [](PlatformEvent& e) { e.key = "Escape"; });
    send(PlatformEvent::Kind::KeyDown, [](PlatformEvent& e) {
        e.key = "A";
        e.repeat = true;
    });
    send(PlatformEvent::Kind::PointerDown, [](PlatformEvent& e) {
        e.button = 1;
        // Doubling gives (1920, 0) from the top, and turning y upwards makes it (1920, 2160 - 0).
        // The event's button 1 is the input's button 0.
        e.position = {960, 0};
    });
    send(PlatformEvent::Kind::Minimised, [](PlatformEvent&) {});
    send(PlatformEvent::Kind::Restored, [](PlatformEvent&) {});
    send(PlatformEvent::Kind::Quit, [](PlatformEvent&) {});
    EXPECT_TRUE(input.GetKeyDown("escape"));
    EXPECT_FALSE(input.GetKey("a")) << "a repeat is not a press";
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), glm::vec2(1920, 2160)) << "the top middle of the window, y up on the screen";
    // Minimising raises onPause with true and restoring raises it with false, once each and in
    // that order.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(app.QuitRequested());
}

} // namespace

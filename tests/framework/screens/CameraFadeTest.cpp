/*
 * Tests the full-screen fade, which darkens or clears a layer over a given time and then runs a
 * completion. The fixture makes the layer from its template and records the completions in the
 * journal and the announced changes in a list of its own. Tests compare the opacity after a set
 * number of sixtieth-second frames, chosen to fall in the middle of a fade or well past its end.
 */
#include "framework/core/screens/CameraFade.h"

#include "ScreensFixture.h"
#include "framework/core/EventCenter.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace OrlimGame;
using namespace OrlimGame::Testing;
using testing::ElementsAre;

namespace {

struct Fading : ScreensTest {
    std::shared_ptr<CameraFade> fade;
    std::vector<std::string> announced;

    Fading() {
        Visitor::SetCameraFade(Visitor::Logic()->Instantiate<CameraFade>("UI/CameraFade", topLayer));
        fade = Visitor::CameraFade();
        // Each request is announced with its time and direction, where true means towards the
        // light.
        Visitor::EventCenter().AddListener(EventName::ChangeFade,
                                           EventHandle<float, bool>([this](float time, bool forward) {
                                               announced.push_back(fmt::format("{} {}", time, forward));
                                           }));
        Frames(5);
    }
    /// Runs as a fade's completion.
    Engine::Delegate<void()> Note(std::string text) {
        // The text is captured by value, because the completion may run many frames after this
        // call.
        return Engine::Delegate<void()>([this, text] { journal.push_back(text); });
    }
};

TEST_F(Fading, ItDarkensAndStaysOnThenClearsAndSwitchesOff) {
    EXPECT_FALSE(fade->IsActive()) << "off and clear once made";
    fade->DarkToLight(0.5f, Note("clear"));
    EXPECT_THAT(journal, ElementsAre("clear")) << "already clear: done within the call";
    EXPECT_FALSE(fade->IsActive());

    fade->LightToDark(0.3f, Note("dark"));
    EXPECT_TRUE(fade->IsActive());
    EXPECT_TRUE(fade->IsBusy());
    // 25 frames are about 0.42 seconds, past the end of a 0.3 second fade.
    Frames(25);
    EXPECT_FLOAT_EQ(Alpha(*fade), 1);
    EXPECT_TRUE(fade->IsActive());
    EXPECT_FALSE(fade->IsBusy());
    // Already dark, so the completion runs within the call, just as clearing a clear layer did
    // above.
    fade->LightToDark(0.3f, Note("dark again"));
    EXPECT_THAT(journal, ElementsAre("clear", "dark", "dark again"));
    EXPECT_TRUE(fade->IsShow());
    // Requests that had nothing left to do are announced as well: three calls give three lines.
    EXPECT_THAT(announced, ElementsAre("0.5 true", "0.3 false", "0.3 false"));
}

TEST_F(Fading, ANewFadeTakesOverAndTheEarlierCompletionNeverRuns) {
    fade->LightToDark(0.5f, Note("dark"));
    // 12 frames are 0.2 of the 0.5 seconds, so the layer is partly dark when the second fade takes
    // over.
    Frames(12);
    const float reached = Alpha(*fade);
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 1);
    fade->DarkToLight(0.5f, Note("clear"));
    Frames(1);
    EXPECT_LT(Alpha(*fade), reached) << "clearing from where it was";
    EXPECT_TRUE(fade->IsActive());
    // About 0.67 seconds, enough for either fade to end. A completion of the replaced one would
    // show up in the journal by now.
    Frames(40);
    EXPECT_THAT(journal, ElementsAre("clear"));
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FLOAT_EQ(Alpha(*fade), 0);
}

TEST_F(Fading, AStopLeavesTheLayerWhereItIs) {
    fade->LightToDark(0.5f, Note("dark"));
    Frames(12);
    fade->StopEffect();
    const float reached = Alpha(*fade);
    // Longer than the whole fade, so a tween that survived the stop would have moved the opacity
    // or run its completion.
    Frames(40);
    EXPECT_FLOAT_EQ(Alpha(*fade), reached);
    EXPECT_TRUE(fade->IsActive());
    EXPECT_FALSE(fade->IsBusy());
    EXPECT_TRUE(journal.empty());
}

} // namespace

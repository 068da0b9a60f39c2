/*
 * Tests the transitions that bring a screen in or take it out: a fade, a fall and a pop-up. Each
 * test loads a screen, gives it to a motion, plays it forward or backward and runs frames, then
 * compares opacity, position or scale and the number of completions. A motion lets go of its
 * screen when it finishes or stops, so the screen is set again before each new play. The tween
 * count tells whether a motion has started or left behind an animation.
 */
#include "ScreensFixture.h"
#include "framework/core/screens/motions/FadeUIMotion.h"
#include "framework/core/screens/motions/FallUIMotion.h"
#include "framework/core/screens/motions/PopUpUIMotion.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using namespace OrlimGame::Testing;

namespace {

struct Motions : ScreensTest {
    int completes = 0;

    /// A scene object made from the template under the view layer, bound to a logic object.
    std::shared_ptr<OrlimComponent> Content(const std::string& path) {
        auto content = Visitor::Logic()->Instantiate<OrlimComponent>("UI/" + path, viewLayer);
        // The template has to be loaded before a motion can work on the scene object.
        Frames(5);
        return content;
    }
    void Watch(BaseUIMotion& motion) {
        motion.AddListener(EventName::COMPLETE, EventHandle<>([this] { ++completes; }));
    }
    void Play(BaseUIMotion& motion, const std::shared_ptr<OrlimComponent>& content, bool forward) {
        motion.SetAsset(content);
        motion.Play(forward);
    }
};

TEST_F(Motions, AFadeRunsOncePerPlayAndAStopEndsItWithoutCompleting) {
    auto room = Content("Room");
    auto fade = Engine::Make<FadeUIMotion>();
    Watch(*fade);
    // A stop before the first play has nothing to end and must not count as a completion.
    fade->Stop();
    Play(*fade, room, true);
    // Compared with the count after a second play, since the number of tweens one fade uses is not
    // the point here.
    const size_t running = tweens->Count();
    fade->Play(true);
    EXPECT_EQ(tweens->Count(), running) << "a second play while running starts nothing";
    EXPECT_FLOAT_EQ(Alpha(*room), 0);
    // 10 frames are about 0.17 seconds, in the middle of the half-second fade. The 25 after them
    // bring it to about 0.58, past the end.
    Frames(10);
    EXPECT_GT(Alpha(*room), 0);
    EXPECT_LT(Alpha(*room), 1);
    Frames(25);
    EXPECT_FLOAT_EQ(Alpha(*room), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_FALSE(fade->Content());

    Play(*fade, room, false);
    // Backward starts from full opacity and goes towards nothing.
    EXPECT_FLOAT_EQ(Alpha(*room), 1);
    Frames(5);
    fade->Stop();
    const float stopped = Alpha(*room);
    // The tween would have ended within these frames. The unchanged count and opacity show that
    // the stop removed it.
    Frames(40);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(Alpha(*room), stopped);
    EXPECT_FALSE(fade->IsRunning());
}

TEST_F(Motions, EveryMotionStoppedMidwayNeverCompletes) {
    auto room = Content("Room");
    std::vector<std::shared_ptr<BaseUIMotion>> motions = {
        Engine::Make<FadeUIMotion>(), Engine::Make<FallUIMotion>(0.5f), Engine::Make<PopUpUIMotion>(0.5f)};
    for (const auto& motion : motions) {
        Watch(*motion);
        for (bool forward : {true, false}) {
            // Three motions in two directions make six plays, each stopped after five frames. All
            // share one counter, so a single late completion would fail the test.
            Play(*motion, room, forward);
            Frames(5);
            motion->Stop();
            EXPECT_FALSE(motion->IsRunning());
            EXPECT_FALSE(motion->Content());
        }
    }
    // A whole second, twice the length of these motions.
    Frames(60);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens->Count(), 0u);
}

TEST_F(Motions, AnAnimationLeftRunningByAnEarlyFinishCompletesAgainWhenItEnds) {
    auto room = Content("Room");
    auto fade = Engine::Make<FadeUIMotion>();
    Watch(*fade);
    Play(*fade, room, true);
    Frames(10);
    // Finishing early reports the completion but leaves the tween running, whereas a stop removes
    // it.
    fade->Finish();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(fade->IsRunning());
    Frames(5);
    Play(*fade, room, true);
    EXPECT_FLOAT_EQ(Alpha(*room), 0) << "replayed from the start";
    // The first tween has now had 10 + 5 + 17 = 32 frames, about 0.53 seconds, and has ended. The
    // second has had 17, about 0.28, so the completion counted here is the first one's, and it
    // ends the motion while the second tween still runs.
    Frames(17);
    EXPECT_EQ(completes, 2) << "the first tween ended and finished the motion a second time";
    EXPECT_FALSE(fade->IsRunning());
    // Brings the second tween to 37 frames, about 0.62 seconds. Its end is the third completion.
    Frames(20);
    EXPECT_EQ(completes, 3);
    EXPECT_FLOAT_EQ(Alpha(*room), 1);
}

TEST_F(Motions, AFadeWithoutCanvasGroupCompletesWithinItsPlay) {
    auto bare = Content("Bare");
    auto fade = Engine::Make<FadeUIMotion>();
    Watch(*fade);
    // With no opacity to animate the motion finishes at once, so that whoever waits for the
    // completion is not left waiting.
    Play(*fade, bare, true);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_THAT(infos, testing::Contains(testing::HasSubstr("未找到CanvasGroup，无法播放Tween")));
    EXPECT_TRUE(errors.empty()) << "an information, not an error";
}

TEST_F(Motions, AFallComesFromTwoScreensAboveAndLeavesTwoScreensBelow) {
    auto room = Content("Room");
    const float height = FallUIMotion::ScreenHeight();
    EXPECT_EQ(height, 2160) << "the design height without a renderer";
    auto fall = Engine::Make<FallUIMotion>(0.4f);
    Watch(*fall);
    // An odd starting place, to show that a forward fall ignores it and sets its own: x becomes 0
    // and y becomes 2 * 2160 = 4320.
    room->Asset()->SetLocalPosition({300, -50, 0});
    Play(*fall, room, true);
    EXPECT_EQ(room->Asset()->LocalPosition(), glm::vec3(0, 2 * height, 0));
    EXPECT_FLOAT_EQ(Alpha(*room), 0);
    // 30 frames are 0.5 seconds, past the 0.4 second fall.
    Frames(30);
    EXPECT_FLOAT_EQ(room->Asset()->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(Alpha(*room), 1);
    EXPECT_EQ(completes, 1);

    // Backward keeps the position it finds, x included, and ends at y = -4320.
    room->Asset()->SetLocalPosition({10, 200, 0});
    Play(*fall, room, false);
    EXPECT_EQ(room->Asset()->LocalPosition(), glm::vec3(10, 200, 0)) << "backward starts where it is";
    Frames(30);
    EXPECT_FLOAT_EQ(room->Asset()->LocalPosition().y, -2 * height);
    EXPECT_FLOAT_EQ(Alpha(*room), 0);
    EXPECT_EQ(completes, 2);
}

TEST_F(Motions, APopUpStartsFromNothingForwardAndFromFullSizeBackward) {
    auto dialog = Content("Dialog");
    auto pop = Engine::Make<PopUpUIMotion>(0.3f);
    Watch(*pop);
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        // Neither 0 nor 1, so the check after the play proves that the motion set the starting
        // size itself.
        dialog->Asset()->SetLocalScale(glm::vec3(0.5f));
        Play(*pop, dialog, forward);
        EXPECT_EQ(dialog->Asset()->LocalScale(), glm::vec3(forward ? 0.0f : 1.0f));
        Frames(25);
        EXPECT_EQ(dialog->Asset()->LocalScale(), glm::vec3(forward ? 1.0f : 0.0f));
    }
    EXPECT_EQ(completes, 2);
}

} // namespace

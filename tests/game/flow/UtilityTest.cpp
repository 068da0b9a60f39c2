/*
 * Checks small helpers: sorting screen sizes into aspect classes, telling ids from empty ones, and
 * delays, moves and fades that take game time. The first two need no application; the timed ones
 * share a fixture whose hub object carries the driver for routines, and they step the frames by
 * hand.
 */
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/DriverManager.h"
#include "game/core/utility/AspectRatioUtility.h"
#include "game/core/utility/GameUtility.h"
#include "tests/game/support/GameFixture.h"

using namespace Quarrow;

namespace {

TEST(AspectRatio, ClassesTheListedShapesEitherWayUpAndOthersByTheNearest) {
    struct Case {
        glm::vec2 size;
        EAspectRatio ration;
    };
    for (const Case& c : {
             // The shape is the long side times 100 over the short one, so 1920x1080 and 1080x1920
             // both give 177.
             Case{{1920, 1080}, EAspectRatio::Ratio16x9}, Case{{1080, 1920}, EAspectRatio::Ratio16x9},
             Case{{2340, 1080}, EAspectRatio::Ratio16x10}, Case{{1024, 768}, EAspectRatio::Ratio4x3},
             Case{{768, 1024}, EAspectRatio::Ratio4x3},
             Case{{1280, 800}, EAspectRatio::Ratio16x9},   // 160 lies nearer 177 than 133
             Case{{2560, 1080}, EAspectRatio::Ratio16x10}, // 237
             Case{{2000, 1000}, EAspectRatio::Ratio16x10}, // 200: nearer 216 than 177
         }) {
        EXPECT_EQ(AspectRatioUtility::ClassOf(c.size), c.ration) << c.size.x << "x" << c.size.y;
    }
}

TEST(GameIds, NoneAndEmptyAreNoIds) {
    EXPECT_FALSE(GameUtility::IsValidGameID(""));
    EXPECT_FALSE(GameUtility::IsValidGameID("None"));
    EXPECT_TRUE(GameUtility::IsValidGameID("P2_dorrGame"));
    EXPECT_FALSE(GameUtility::IsValidAnimID("None"));
}

struct Utilities : Testing::GameFixture {
    Utilities() {
        auto hub = app.GetWorld().CreateObject("Hub");
        // SmoothMove is started through Visitor::Driver(), so a DriverManager has to be in the
        // world before a test runs.
        hub->AddComponent<OrlimGame::DriverManager>();
    }
};

TEST_F(Utilities, ADelayOfNothingRunsAtOnceAndALongerOneAfterItsTime) {
    int ran = 0;
    DelayUtility::Run(0, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    auto handle = DelayUtility::Run(0.5f, [&] { ++ran; });
    // 0.4 s is short of the 0.5 s delay; the 0.6 s reached by the next step is past it.
    Advance(0.4f);
    EXPECT_EQ(ran, 1);
    Advance(0.2f);
    EXPECT_EQ(ran, 2);
    auto stopped = DelayUtility::Run(0.5f, [&] { ++ran; });
    DelayUtility::Stop(stopped);
    // Twice the delay passes, so a stopped run that still fired would raise the count to 3.
    Advance(1);
    EXPECT_EQ(ran, 2);
}

TEST_F(Utilities, SmoothMoveLandsOnTheSpotWithoutSwingingPast) {
    auto mover = app.GetWorld().CreateObject("Mover");
    // Fast enough that one frame's step is longer than the whole way.
    OrlimGame::Visitor::Driver()->StartOneRoutine(GameUtility::SmoothMove(mover, {3, 0, 0}, 1000, 0.01f));
    std::vector<float> seen;
    for (int frame = 0; frame < 5; ++frame) {
        app.Frame(0.1f);
        seen.push_back(mover->Position().x);
    }
    // Every frame's position is checked, since a move that swung past 3 and came back would pass
    // the final check alone.
    for (float x : seen) {
        EXPECT_LE(x, 3.0f);
    }
    EXPECT_EQ(seen.back(), 3.0f);
}

TEST_F(Utilities, TweenUIAlphaFadesTheGroupTheOtherWayAndRefusesAnObjectWithout) {
    auto panel = app.GetWorld().CreateObject("Panel");
    auto group = panel->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    // No target is given: the group stands at alpha 0, so the tween takes it to 1.
    GameUtility::TweenUIAlpha(panel, 0.2f);
    Advance(0.5f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    GameUtility::TweenUIAlpha(app.GetWorld().CreateObject("Bare"), 0.2f);
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace

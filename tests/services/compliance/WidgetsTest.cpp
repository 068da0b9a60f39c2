#include "KitRun.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/CanvasScaler.h"
#include "services/compliance/AntiData.h"
#include "services/compliance/ui/AntiCanvas.h"
#include "services/compliance/ui/AntiDragContent.h"
#include "services/compliance/ui/AntiUIAutoFix.h"

#include <gtest/gtest.h>

using namespace OrlimGame::AntiAddiction;
using ComplianceTesting::KitRun;

namespace {

Engine::PointerEvent At(glm::vec2 position) {
    Engine::PointerEvent event;
    event.position = position;
    return event;
}

TEST(AntiDragContentTest, FollowsThePointerAndSpringsBackInsideTheScreen) {
    KitRun run({1920, 1080});
    auto panel = run.app.GetWorld().CreateObject("Panel");
    panel->SetParent(run.windowLayer, false);
    panel->AddComponent<Engine::RectTransform>()->SetSizeDelta({400, 200});
    auto drag = panel->AddComponent<AntiDragContent>();
    run.Frames(1);
    const glm::vec3 start = panel->Position();
    EXPECT_EQ(start, glm::vec3(960, 540, 0));

    drag->OnBeginDrag(At({1000, 540}));
    drag->OnDrag(At({1900, 1060}));
    EXPECT_EQ(panel->Position(), glm::vec3(1860, 1060, 0)) << "the pointer keeps its place on the panel";
    drag->OnEndDrag(At({1900, 1060}));
    run.Frames(20);
    EXPECT_NEAR(panel->Position().x, 1720, 0.01f);
    EXPECT_NEAR(panel->Position().y, 980, 0.01f);

    drag->OnBeginDrag(At({1720, 980}));
    drag->OnDrag(At({100, 50}));
    drag->OnEndDrag(At({100, 50}));
    run.Frames(20);
    EXPECT_NEAR(panel->Position().x, 200, 0.01f);
    EXPECT_NEAR(panel->Position().y, 100, 0.01f);
}

TEST(AntiUIAutoFixTest, TakesTheAnchorsOfTheScreensShape) {
    for (glm::vec2 screen : {glm::vec2(1920, 1080), glm::vec2(1080, 1920)}) {
        KitRun run(screen);
        auto panel = run.app.GetWorld().CreateObject("Panel");
        panel->SetParent(run.windowLayer, false);
        auto rect = panel->AddComponent<Engine::RectTransform>();
        auto fix = panel->AddComponent<AntiUIAutoFix>();
        fix->horizontalData = {{0.1f, 0.2f}, {0.9f, 0.8f}};
        fix->verticalData = {{0, 0.3f}, {1, 0.7f}};
        run.Frames(1);
        const bool wide = screen.x > screen.y;
        EXPECT_EQ(fix->isHorizontal, wide);
        EXPECT_EQ(rect->AnchorMin(), wide ? glm::vec2(0.1f, 0.2f) : glm::vec2(0, 0.3f));
        EXPECT_EQ(rect->AnchorMax(), wide ? glm::vec2(0.9f, 0.8f) : glm::vec2(1, 0.7f));

        // Its command reads the screen for a hidden panel too.
        fix->isHorizontal = !wide;
        panel->SetActive(false);
        fix->UpdateSize();
        EXPECT_EQ(fix->isHorizontal, wide);
        EXPECT_EQ(rect->AnchorMin(), wide ? glm::vec2(0.1f, 0.2f) : glm::vec2(0, 0.3f));
    }
}

TEST(AntiCanvasTest, ScalesTheDesignSizeToTheScreen) {
    for (glm::vec2 screen : {glm::vec2(2400, 1080), glm::vec2(1080, 2400)}) {
        KitRun run(screen);
        auto canvas = run.canvas->AddComponent<AntiCanvas>();
        canvas->Adjust(AntiData{1920, 1080, "player"});
        auto scaler = run.canvas->GetComponent<Engine::CanvasScaler>();
        EXPECT_EQ(scaler->ReferenceResolution(), glm::vec2(1920, 1080));
        EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), screen.x > screen.y ? 1.0f : 0.5625f);
    }
}

} // namespace

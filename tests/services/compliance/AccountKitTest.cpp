/*
 * Checks the account canvas, its window control and its message boxes on a KitRun that also knows
 * the framework's and the services' types. The canvas test builds a run for each row of a table of
 * screens. The AccountWindows tests get one run each and call Init themselves, so that calls made
 * before the start can be checked too; from then on they act through the static ALGUIControl and
 * read the outcome from it and from the run's log.
 */
#include "KitRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIImage.h"
#include "framework/FrameworkTypes.h"
#include "services/account/ALCanvas.h"
#include "services/account/ALGUIControl.h"
#include "services/account/ALMessageBox.h"
#include "services/compliance/ui/AntiKit.h"
#include "services/online/ServicesTypes.h"

#include <gmock/gmock.h>

using namespace FennicGameService::UserLogin;
using ComplianceTesting::KitRun;
using testing::ElementsAre;

namespace {

// KitRun calls this before it adds the resource folder, so these types are known by the time a
// template is loaded.
void AccountTypes(Engine::TypeRegistry& types) {
    OrlimGame::RegisterFrameworkTypes(types);
    FennicGameService::RegisterServicesTypes(types);
}

TEST(AccountCanvas, IsMadeOnceAndScaledByTheScreensShape) {
    // The reference follows the screen and not the flag, as the two 1920 by 1080 rows show. The
    // match depends on both: at 1920 / 1080 = 1.78 the flag gives 0 when true and 1 when false,
    // and at 2400 / 1080 = 2.22 the two swap.
    struct Case {
        glm::vec2 screen;
        bool landscapeGame;
        glm::vec2 reference;
        float match;
    };
    for (const Case& row : {
             Case{{1920, 1080}, true, {1920, 1080}, 0},
             Case{{1920, 1080}, false, {1920, 1080}, 1},
             Case{{2400, 1080}, true, {1920, 1080}, 1}, // aspect 2.22: a full display
             Case{{2400, 1080}, false, {1920, 1080}, 0},
             Case{{1080, 1920}, false, {1080, 1920}, 1},
         }) {
        KitRun run(row.screen, AccountTypes);
        ALCanvas& canvas = ALCanvas::Instance();
        canvas.CheckCreate(row.landscapeGame);
        ASSERT_TRUE(canvas.sceneObject);
        // The second call must change nothing. If it scaled the canvas again for the opposite
        // flag, the first row would read a match of 1 instead of 0.
        canvas.CheckCreate(!row.landscapeGame);
        auto scaler = canvas.sceneObject->GetComponent<Engine::CanvasScaler>();
        EXPECT_EQ(scaler->ReferenceResolution(), row.reference) << row.screen.x << "x" << row.screen.y;
        EXPECT_EQ(scaler->MatchWidthOrHeight(), row.match) << row.screen.x << "x" << row.screen.y;
        EXPECT_EQ(canvas.windowLayer->Name(), "Window");
        EXPECT_EQ(canvas.topLayer->Name(), "Top");
        EXPECT_EQ(canvas.sceneObject->GetScene().TryGet(), run.app.GetWorld().KeptScene().TryGet())
            << "the canvas outlives scene loads";
        EXPECT_TRUE(run.errors.empty());
    }
}

struct AccountWindows : testing::Test {
    KitRun run{{3840, 2160}, AccountTypes};

    // The canvas comes first, because the control is given the window layer that CheckCreate
    // makes.
    void Init() {
        ALCanvas::Instance().CheckCreate(true);
        ALGUIControl::Internal_Init(ALCanvas::Instance().windowLayer);
    }
};

TEST_F(AccountWindows, AreSilentBeforeTheStartAndApartFromTheComplianceKit) {
    ALGUIControl::OpenWindow("Login");
    ALGUIControl::OpenMessageBox("Tip");
    EXPECT_TRUE(run.warnings.empty());
    EXPECT_FALSE(ALGUIControl::GetWindow("Login"));

    Init();
    // Both controls are now started, each on its own layer, so a name or a backdrop shared between
    // them would show in the checks below.
    OrlimGame::AntiAddiction::AntiGUIControl::Internal_Init(run.windowLayer);
    ALGUIControl::OpenWindow("Login");
    EXPECT_EQ(ALGUIControl::CurrentWindowName(), "Login");
    EXPECT_TRUE(OrlimGame::AntiAddiction::AntiGUIControl::CurrentWindowName().empty());
    auto backdrop = ALGUIControl::Backdrop();
    EXPECT_EQ(backdrop->Owner().Parent()->Name(), "Window");
    EXPECT_TRUE(backdrop->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(backdrop->darkImage->GetColor().a, 0.3f);
    EXPECT_FALSE(OrlimGame::AntiAddiction::AntiGUIControl::Backdrop()->Owner().ActiveSelf());
    EXPECT_TRUE(run.errors.empty());
}

TEST_F(AccountWindows, MessageBoxesOpenByNameOutsideTheWindowStack) {
    Init();
    std::vector<std::string> seen;
    ALMessageBox::On_ShowedHandle().Add(
        ALMessageBox::MessageBoxHandle([&](ALMessageBox& box) { seen.push_back("showed " + box.boxName); }));
    ALGUIControl::OpenMessageBox("Tip", false, {});
    auto tip = ALGUIControl::GetMessageBox("Tip");
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->IsShowed());
    EXPECT_TRUE(ALGUIControl::IsMessageBoxShow("Tip"));
    EXPECT_EQ(ALGUIControl::CurrentMessageBox(), "Tip");
    EXPECT_TRUE(ALGUIControl::CurrentWindowList().empty());
    EXPECT_FALSE(ALGUIControl::Backdrop()->Owner().ActiveSelf());
    EXPECT_EQ(tip->messageInfo->Owner().Name(), "Text");
    // Opening a box that is already shown raises no second event: the list still holds one entry.
    ALGUIControl::OpenMessageBox("Tip");
    EXPECT_THAT(seen, ElementsAre("showed Tip"));

    ALGUIControl::CleanMessageBoxCache();
    // The frame gives a delayed destruction time to happen, so the next check would notice a box
    // that was dropped.
    run.Frames(1);
    EXPECT_TRUE(tip) << "a shown box stays";
    ALGUIControl::CloseCurrentMessageBox();
    EXPECT_TRUE(tip->IsClosed());
    EXPECT_FALSE(ALGUIControl::IsMessageBoxShow("Tip"));
    // Closing alone leaves the box reachable through `tip`; cleaning the cache once it is closed
    // is what ends it.
    ALGUIControl::CleanMessageBoxCache();
    run.Frames(1);
    EXPECT_FALSE(tip);

    ALGUIControl::OpenMessageBox("Nowhere");
    EXPECT_THAT(run.errors, ElementsAre("未找到预制:MessageBox/Nowhere"));
}

} // namespace

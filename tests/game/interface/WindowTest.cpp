/*
 * Opens the confirm, settings and mask windows through the shared window manager and checks what
 * they show, store and log as frames pass. The fixture packs a small template for each window
 * before a test body runs, so the windows can look up their keyed children. Opening and closing
 * take time, so a test lets Frames or Run pass between an Open or Close and the state it reads.
 * Short waits look into the middle of a motion and long ones past its end.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/screens/motions/FallUIMotion.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/UserData.h"
#include "game/core/utility/ViewExt.h"
#include "game/interface/windows/ConfirmWindow.h"
#include "game/interface/windows/MaskWindow.h"
#include "game/interface/windows/SettingWindow.h"
#include "game/interface/windows/UIMotions.h"
#include "tests/game/interface/ScreenFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;

namespace {

/// The parts that the windows look up, and little else.
struct Windows : Testing::ScreenFixture {
    // The collector's keys, such as confirmBtn, are what the window looks up, while the tests name
    // the children themselves, such as "Confirm". The two buttons' centres lie 600 apart and each
    // is 400 wide, so a click on one can't land on the other.
    Windows() {
        Pack("UI/ConfirmWindow.yaml", R"(name: ConfirmWindow
components:
  - RectTransform: {sizeDelta: [1600, 900]}
  - CanvasGroup: {}
  - ReferenceCollector: {data: [{key: confirmBtn, sceneObject: ./Confirm}, {key: cancelBtn, sceneObject: ./Cancel},
                                {key: contentTxt, sceneObject: ./Question}]}
children:
  - {name: Question, components: [RectTransform: {sizeDelta: [1400, 400]}, Label: {}, LocalizationLabel: {}]}
  - {name: Confirm, components: [RectTransform: {anchoredPosition: [-300, -300], sizeDelta: [400, 160]},
     Image: {color: "#ffffff"}, Button: {}]}
  - {name: Cancel, components: [RectTransform: {anchoredPosition: [300, -300], sizeDelta: [400, 160]},
     Image: {color: "#ffffff"}, Button: {}]}
)");
        // Both sliders run from 0 to 1, so a slider's value is the volume itself with no
        // conversion.
        Pack("UI/SettingWindow.yaml", R"(name: SettingWindow
components:
  - RectTransform: {sizeDelta: [1600, 900]}
  - CanvasGroup: {}
  - Image: {color: "#ffffff"}
  - ReferenceCollector: {data: [{key: soundSlider, sceneObject: ./Sound}, {key: musicSlider, sceneObject: ./Music}]}
children:
  - {name: Sound, components: [RectTransform: {sizeDelta: [1000, 100]}, Slider: {minValue: 0, maxValue: 1}]}
  - {name: Music, components: [RectTransform: {sizeDelta: [1000, 100]}, Slider: {minValue: 0, maxValue: 1}]}
)");
        Pack("UI/MaskWindow.yaml", R"(name: MaskWindow
components:
  - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1]}
  - CanvasGroup: {}
  - ReferenceCollector: {}
  - Image: {color: "#00000001"}
)");
        Reindex();
    }

    static bool IsOpen(const std::shared_ptr<OrlimGame::OrlimWindow>& window) {
        return Visitor::Window()->IsOpened(window);
    }
};

TEST_F(Windows, TheShowTypeChoosesTheButtonsAndAClickRunsTheActionOnceAndCloses) {
    struct Case {
        int showType;
        bool confirm, cancel;
    };
    for (Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.showType);
        int runs = 0;
        // The action holds `runs` by reference, and `runs` lives for one pass of the loop, so each
        // pass has to see its window closed before it ends.
        ViewExt::ShowConfirm(*Visitor::Window(), "1009", [&runs] { ++runs; }, nullptr, c.showType);
        Frames(3);
        auto window = ConfirmWindow::Instance();
        ASSERT_TRUE(IsOpen(window));
        EXPECT_EQ(Shown(*window, "Confirm"), c.confirm);
        EXPECT_EQ(Shown(*window, "Cancel"), c.cancel);
        // The handlers are called directly because show type 2 hides the confirm button, where a
        // real click couldn't reach it. The first call runs the action and begins the close; the
        // other two come before any frame has passed.
        window->OnConfirmBtnClick();
        window->OnConfirmBtnClick();
        window->OnCancelBtnClick();
        EXPECT_EQ(runs, 1) << "a second click while closing does nothing";
        Run(1);
        EXPECT_FALSE(IsOpen(window));
    }
}

// The window ignores clicks once it is closing, so this shows that the next showing lifts that
// block. The second count is read straight after the click, as the action doesn't wait for the
// closing motion.
TEST_F(Windows, CancelRunsNoActionAndTheNextShowingTakesClicksAgain) {
    int runs = 0;
    ViewExt::ShowConfirm(*Visitor::Window(), "1013", [&runs] { ++runs; }, nullptr, 0);
    Frames(3);
    auto window = ConfirmWindow::Instance();
    Click(*window, "Cancel");
    Run(1);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(IsOpen(window));
    ViewExt::ShowConfirm(*Visitor::Window(), "1013", [&runs] { ++runs; }, nullptr, 0);
    Frames(3);
    Click(*window, "Confirm");
    EXPECT_EQ(runs, 1);
}

TEST_F(Windows, AMissingButtonIsReportedWithTheWindowsFullName) {
    Pack("UI/ConfirmWindow.yaml", R"(name: ConfirmWindow
components: [RectTransform: {}, CanvasGroup: {}, ReferenceCollector: {}]
)");
    // Show type 1 needs only the confirm button, yet both are reported: the lookup doesn't depend
    // on the type. The messages say that the window can't find the button of that key.
    ViewExt::ShowConfirm(*Visitor::Window(), "1013", nullptr, nullptr, 1);
    Frames(3);
    EXPECT_THAT(errors, testing::Contains("界面Quarrow::ConfirmWindow 找不到按钮 confirmBtn"));
    EXPECT_THAT(errors, testing::Contains("界面Quarrow::ConfirmWindow 找不到按钮 cancelBtn"));
    errors.clear();
}

TEST_F(Windows, TheSlidersShowAndStoreTheVolumesAtOnce) {
    auto& user = *Visitor::UserData();
    // Set before the window opens, so the slider can get 0.8 only from the stored volume. The
    // music volume is left unset and shows as 1.
    user.SetSoundVolume(0.8f);
    auto window = SettingWindow::Instance();
    Visitor::Window()->Open(window, std::make_shared<FallUIYoyoMotion>(0.5f, 0.5f));
    Run(1);
    auto sound = window->GetComponent<Engine::Slider>("Sound");
    auto music = window->GetComponent<Engine::Slider>("Music");
    EXPECT_FLOAT_EQ(sound->Value(), 0.8f);
    EXPECT_FLOAT_EQ(music->Value(), 1.0f);
    music->SetValue(0.3f);
    EXPECT_FLOAT_EQ(user.MusicVolume(), 0.3f);
    // The fallback is 1, so a value that was never written would read as 1 and fail here.
    EXPECT_FLOAT_EQ(Saves().Global()->GetFloat("MusicVolume", 1), 0.3f);

    Visitor::Window()->Close(window, true);
    Run(1);
    // Changed while the window is closed. The slider last held 0.3, so 0.6 proves a fresh read.
    user.SetMusicVolume(0.6f);
    Visitor::Window()->Open(window, std::make_shared<FallUIYoyoMotion>(0.5f, 0.5f));
    Run(1);
    EXPECT_FLOAT_EQ(music->Value(), 0.6f) << "each showing reads the stored volumes again";
}

TEST_F(Windows, ATouchOutsideLiftsTheSettingsAwayAndTheMaskShowsNoBackdrop) {
    auto settings = SettingWindow::Instance();
    Visitor::Window()->Open(settings, std::make_shared<FallUIYoyoMotion>(0.5f, 0.5f));
    // Three frames are only the start of the half-second drop, so the window is still more than a
    // screen height up.
    Frames(3);
    const float height = OrlimGame::FallUIMotion::ScreenHeight();
    EXPECT_GT(settings->Transform()->LocalPosition().y, height) << "it drops in from above";
    Run(1);
    EXPECT_FLOAT_EQ(settings->Transform()->LocalPosition().y, 0);
    Tap({100, 100});
    Frames(6);
    EXPECT_GT(settings->Transform()->LocalPosition().y, 0) << "it rises out";
    Run(1);
    EXPECT_FALSE(IsOpen(settings));

    auto mask = MaskWindow::Instance();
    Visitor::Window()->Open(mask);
    Run(1);
    EXPECT_TRUE(IsOpen(mask));
    EXPECT_THAT(infos, testing::Contains("打开 MaskWindow"));
    // The backdrop may not exist yet or may exist switched off; either counts as not shown.
    auto backdrop = windowLayer->Find("DarkModal");
    EXPECT_TRUE(!backdrop || !backdrop->ActiveSelf()) << "no backdrop beneath the mask";
    Visitor::Window()->Close(mask, false);
    Frames(2);
    EXPECT_THAT(infos, testing::Contains("关闭 MaskWindow"));
}

TEST_F(Windows, TheDelayKeepsTheWindowStillForItsTimeBothWays) {
    auto mask = MaskWindow::Instance();
    Visitor::Window()->Open(mask, std::make_shared<DelayUIMotion>(0.5f));
    // The two waits fall on either side of the 0.5 second delay: 0.3 is too early and 0.7 in total
    // is past it. The close below is timed the same way, with the motion that was given on
    // opening.
    Run(0.3f);
    EXPECT_FALSE(mask->IsShowed());
    Run(0.4f);
    EXPECT_TRUE(mask->IsShowed());
    Visitor::Window()->Close(mask, true);
    Run(0.3f);
    EXPECT_TRUE(mask->Asset()->ActiveSelf()) << "still visible during the closing delay";
    Run(0.4f);
    EXPECT_FALSE(mask->Asset()->ActiveSelf());
}

} // namespace

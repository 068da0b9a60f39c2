/*
 * These tests open each compliance window, message board, time label, waiting mark and placed
 * button in a running application and check what the player would see. The fixture starts the
 * system with one day rule, finds a window's component by the window's name, and compares captured
 * frames to tell whether something was drawn. Most tests act first, then run frames or wait on a
 * condition, and only then assert, because replies and fades need frames to pass. Where an
 * assertion follows an action with no frame between them, the change is expected to happen inside
 * the call itself.
 */
#include "ComplianceRun.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/widgets/AntiButtons.h"
#include "services/compliance/widgets/AntiLabels.h"
#include "services/compliance/widgets/AntiLoadingAnimation.h"
#include "services/compliance/widgets/AntiMessageBoard.h"
#include "services/compliance/widgets/AntiTimeUI.h"
#include "services/compliance/windows/AddictionKindTipsWindow.h"
#include "services/compliance/windows/AddictionPrivacyWindow.h"
#include "services/compliance/windows/AddictionWarningWindow.h"
#include "services/compliance/windows/AgeTipWindow.h"
#include "services/compliance/windows/AntiMessageBoxWindow.h"
#include "services/compliance/windows/PrivacyDetailWindow.h"

#include <gmock/gmock.h>

namespace ComplianceTesting {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A run whose system has its settings, and that finds and draws its windows.
struct WindowsRun : ComplianceRun {
    // The extra lines go into the settings before the system starts, so a test can't change them
    // this way later. The rule's 5400 seconds are the 90 minutes that the time label test reads
    // back.
    void SetUpWindows(const std::string& extra = "") {
        Open(extra);
        InitWith(General(server.Root(), "[" + DayRule(0, 5400) + "]"));
    }
    template <typename W>
    W& Window(const std::string& name) {
        // Both lookups are dereferenced without a check, so the name must belong to an existing
        // window and W must be a component on that window's own object.
        return *AntiGUIControl::GetWindow(name)->Owner().template GetComponent<W>();
    }
    /// How much of the screen's middle differs from the frame drawn before.
    int ChangedPixels(const Engine::Image& before, const Engine::Image& after) {
        // This counts sampled points, not pixels: every fourth one each way in the middle half. An
        // 800 by 600 frame gives 75 rows of 100 points, so at most 7500. The bounds come from the
        // first image alone, so both must have the same size.
        int changed = 0;
        for (int y = before.height / 4; y < before.height * 3 / 4; y += 4) {
            for (int x = before.width / 4; x < before.width * 3 / 4; x += 4) {
                changed += before.At(x, y) == after.At(x, y) ? 0 : 1;
            }
        }
        return changed;
    }
    /// The frame's picture, kept as a file when QUARROW_CAPTURES names a folder.
    Engine::Image Shot(const std::string& name = "") {
        // One frame runs before the drawing, so a change made just before the call has had an
        // update when the picture is taken. Fades advance by that frame too.
        Frames(1);
        renderer->DrawFrame();
        auto image = renderer->Capture();
        EXPECT_TRUE(image);
        // A picture without a name is never written, which lets the plain comparison shots run
        // without leaving files. The outcome of the save isn't checked, so an unwritable folder
        // doesn't fail a test.
        if (const char* captures = std::getenv("QUARROW_CAPTURES"); image && captures && !name.empty()) {
            std::string error;
            image->SavePng(std::filesystem::path(captures) / (name + ".png"), error);
        }
        // A failed capture has already failed the expectation above; the empty image only lets the
        // caller go on to its remaining checks.
        return image ? *image : Engine::Image();
    }
    // A missing backdrop counts as hidden, and so does one whose parent is inactive, since the
    // whole chain of parents is asked and not just its own flag.
    bool BackdropShown() {
        auto backdrop = AntiGUIControl::Backdrop();
        return backdrop && backdrop->Owner().ActiveInHierarchy();
    }
};

using Windows = WindowsRun;

TEST_F(Windows, EachWindowOpensFromItsTemplateOverTheBackdropAndClosesByItsButton) {
    SetUpWindows();
    // The privacy detail window fetches its text from the service, so the reply has to be in place
    // before the loop opens that window.
    server.Reply("/privacy", 200, "隐私全文");
    // Each row holds closures rather than values because a window can only be read or closed at
    // its own turn in the loop below.
    struct Case {
        std::string name;
        std::function<void()> open;
        std::function<std::string()> shown;
        std::function<void()> close;
    };
    const std::vector<Case> cases = {
        {"AddictionKindTipsWindow", [] { AddictionKindTipsWindow::Open(KindTipsType::warning, nullptr); },
         [&] { return Window<AddictionKindTipsWindow>("AddictionKindTipsWindow").contentText->Text(); },
         [&] { Window<AddictionKindTipsWindow>("AddictionKindTipsWindow").ClickClose(); }},
        {"AntiAddictionWarningWindow", [] { AddictionWarningWindow::Open(WarningType::limitPayDay); },
         [&] { return Window<AddictionWarningWindow>("AntiAddictionWarningWindow").contentText->Text(); },
         [&] { Window<AddictionWarningWindow>("AntiAddictionWarningWindow").ClickClose(); }},
        {"AntiAddictionPrivacyWindow", [] { AddictionPrivacyWindow::Open(); },
         [&] { return Window<AddictionPrivacyWindow>("AntiAddictionPrivacyWindow").privacyTipText->Text(); },
         [&] { Window<AddictionPrivacyWindow>("AntiAddictionPrivacyWindow").BackScreen(); }},
        {"AntiPrivacyDetailWindow", [] { PrivacyDetailWindow::Open(); },
         [&] { return Window<PrivacyDetailWindow>("AntiPrivacyDetailWindow").descText->Text(); },
         [&] { Window<PrivacyDetailWindow>("AntiPrivacyDetailWindow").closeBtn->OnClick().Invoke(); }},
        {"AgeTipWindow", [] { AgeTipWindow::Open(); },
         [&] { return Window<AgeTipWindow>("AgeTipWindow").descText->Text(); },
         [&] { Window<AgeTipWindow>("AgeTipWindow").closeBtn->OnClick().Invoke(); }},
        {"AntiMessageBoxWindow", [] { AntiMessageBoxWindow::Open({std::string("联系方式"), std::string("信箱")}); },
         [&] {
             // Title and body are joined with a bar so that one string comparison covers both
             // fields.
             auto& box = Window<AntiMessageBoxWindow>("AntiMessageBoxWindow");
             return box.title->Text() + "|" + box.infomation->Text();
         },
         [&] { Window<AntiMessageBoxWindow>("AntiMessageBoxWindow").ClickClose(); }},
        {"AntiAddictionRegister", [] { AntiGUIControl::OpenWindow("AntiAddictionRegister"); },
         [] { return std::string("请填写身份信息"); }, [] { AntiGUIControl::CloseWindow("AntiAddictionRegister"); }},
    };
    // These texts pair with the cases by index, so a new case needs its text at the same position.
    // The empty fifth entry belongs to the age tip window, whose text the loop doesn't compare.
    const std::vector<std::string> texts = {"未成年人每天一个半小时；未成年人充值受限",
                                            "未成年人充值受限",
                                            "我们保护你的隐私",
                                            "隐私全文",
                                            "",
                                            "联系方式|信箱",
                                            "请填写身份信息"};
    // Taken before the first window opens, this picture is the baseline for each case. Anything a
    // window left behind would therefore also show up in the cases after it.
    const Engine::Image empty = Shot();
    int busyChanges = 0;
    AntiAddictionSystem::OnBusyStateChanged().Add([&busyChanges] { ++busyChanges; });
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.name);
        test.open();
        EXPECT_TRUE(IsOpen(test.name));
        EXPECT_TRUE(AntiAddictionSystem::IsBusy());
        EXPECT_TRUE(BackdropShown());
        // Only the privacy detail window has to wait for its text to arrive. For the other names
        // the condition holds from the start.
        RunUntil([&] { return test.name != "AntiPrivacyDetailWindow" || test.shown() == texts[i]; });
        if (test.name != "AgeTipWindow") {
            EXPECT_EQ(test.shown(), texts[i]);
        }
        // The limit of 500 sampled points asks for a window of some size, so a few stray
        // differences wouldn't pass as a drawn window.
        EXPECT_GT(ChangedPixels(empty, Shot(test.name)), 500) << "the window is drawn";
        test.close();
        EXPECT_FALSE(IsOpen(test.name));
        EXPECT_FALSE(AntiAddictionSystem::IsBusy());
        EXPECT_FALSE(BackdropShown());
        EXPECT_EQ(ChangedPixels(empty, Shot()), 0) << "and gone";
    }
    // Seven cases with one change on opening and one on closing make 14. A window that signalled
    // twice, or not at all, would break the sum even if the state checks in the loop passed.
    EXPECT_EQ(busyChanges, 2 * static_cast<int>(cases.size()));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Windows, AWarningOpenedOverAnotherIsDroppedAndTheKindTipsCallBackOnce) {
    SetUpWindows();
    EXPECT_TRUE(AddictionWarningWindow::Open(WarningType::limitPayOnce));
    // The refused opening must also leave the shown warning as it was, which is why the type is
    // read again afterwards.
    EXPECT_FALSE(AddictionWarningWindow::Open(WarningType::timeEnd));
    EXPECT_EQ(Window<AddictionWarningWindow>(AddictionWarningWindow::WINDOW_NAME).CurrentType(),
              WarningType::limitPayOnce);
    Window<AddictionWarningWindow>(AddictionWarningWindow::WINDOW_NAME).ClickClose();
    // Closing this kind of warning must not end the game; a quit request here would mean that the
    // close button treats a payment limit as the end of play time.
    EXPECT_FALSE(app.QuitRequested());

    int called = 0;
    // The two actions add different amounts so the final count tells them apart: 1 is right, 2
    // means the first ran twice, and 100 or more means the second ran.
    System().OpenKindTipsWindow([&called] { ++called; });
    System().OpenKindTipsWindow([&called] { called += 100; });
    Window<AddictionKindTipsWindow>(AddictionKindTipsWindow::WINDOW_NAME).ClickClose();
    // Opening again without an action and closing shows that the first action was forgotten after
    // its run. If it had been kept, the count would now be 2.
    AddictionKindTipsWindow::Open(KindTipsType::warning, nullptr);
    Window<AddictionKindTipsWindow>(AddictionKindTipsWindow::WINDOW_NAME).ClickClose();
    EXPECT_EQ(called, 1) << "once, and the second opener's action was dropped";
}

TEST_F(Windows, PrivacyConsentWaitsForTheToggleAtEachShowing) {
    SetUpWindows();
    // The reference is taken before the first opening and used across several closings, so the
    // test relies on one window object living on while it is hidden.
    auto& privacy = Window<AddictionPrivacyWindow>(AddictionPrivacyWindow::WINDOW_NAME);
    // The first showing ends with the toggle switched on. The second therefore proves that opening
    // resets the toggle, the button and the label colour, and doesn't just find them in their
    // initial state.
    for (int showing = 0; showing < 2; ++showing) {
        AddictionPrivacyWindow::Open();
        EXPECT_FALSE(privacy.agreeToggle->IsOn());
        EXPECT_FALSE(privacy.agreeBtn->Interactable());
        EXPECT_EQ(privacy.agreeLabel->text->GetColor(), privacy.agreeLabel->disableColor);
        privacy.agreeToggle->SetIsOn(true);
        EXPECT_TRUE(privacy.agreeBtn->Interactable());
        EXPECT_EQ(privacy.agreeLabel->text->GetColor(), privacy.agreeLabel->normalColor);
        if (showing == 0) {
            privacy.BackScreen();
            EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy()) << "the back key closes without consent";
        }
    }
    // The loop closes only its first showing, so here the second is still open with its toggle on
    // and the button can be pressed.
    privacy.agreeBtn->OnClick().Invoke();
    EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy());
    EXPECT_FALSE(IsOpen(AddictionPrivacyWindow::WINDOW_NAME));

    AddictionPrivacyWindow::Open();
    // Refusal is tried last, and after consent has been stored, so the quit request can only come
    // from this button.
    privacy.disagreeBtn->OnClick().Invoke();
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(Windows, ThePacksOwnTextsStandInForTheService) {
    SetUpWindows("isOfflineMode: false\n");
    // An error status with an empty body makes the fetch fail, which sends the window to the
    // policy text in the pack.
    server.Reply("/privacy", 500, "");
    PrivacyDetailWindow::Open();
    auto& detail = Window<PrivacyDetailWindow>(PrivacyDetailWindow::WINDOW_NAME);
    // No frame has run since the opening, so the window still shows its waiting text. Running
    // frames before this line could let the reply replace it.
    EXPECT_EQ(detail.descText->Text(), "正在读取隐私政策内容，请稍候...");
    RunUntil([&] { return detail.descText->Text().starts_with("隐私政策"); });
    EXPECT_TRUE(Logged("隐私协议读取失败:"));

    AgeTipWindow::Open();
    EXPECT_THAT(Window<AgeTipWindow>(AgeTipWindow::WINDOW_NAME).descText->Text(), HasSubstr("8岁以上"))
        << "the service sent no age-rating text";
}

TEST_F(Windows, TwoMessagesFloatAndFadeEachOnTheirOwn) {
    SetUpWindows();
    AntiMessageBoard::ShowMessage("第一条", MessageBoardType::Normal);
    // The second message starts 15 frames after the first, and the checks below rest on that gap:
    // at each one the two boards are at different points of their lives.
    Frames(15);
    AntiMessageBoard::ShowMessage("第二条", MessageBoardType::Error);
    // The list is gathered anew at each call because boards leave the layer when they finish. The
    // order of children is the order of showing, so index 0 is the older board until it goes, and
    // then the newer one.
    auto boards = [&] {
        std::vector<Engine::Ref<AntiMessageBoard>> found;
        for (const auto& child : System().AntiUILayer()->Children()) {
            if (auto board = child->GetComponent<AntiMessageBoard>()) {
                found.push_back(board);
            }
        }
        return found;
    };
    ASSERT_EQ(boards().size(), 2u);
    EXPECT_EQ(boards()[0]->bgImg->GetColor(), boards()[0]->normalColor);
    EXPECT_EQ(boards()[1]->bgImg->GetColor(), boards()[1]->errorColor);
    // The first board is now 35 frames old and the second 20, so a fade-in has to take more than
    // 20 frames and be over by 35.
    Frames(20);
    auto alpha = [](const Engine::Ref<AntiMessageBoard>& board) {
        return board->Owner().GetComponent<Engine::CanvasGroup>()->Alpha();
    };
    EXPECT_FLOAT_EQ(alpha(boards()[0]), 1) << "the first has faded in";
    EXPECT_LT(alpha(boards()[1]), 1) << "the second is still fading in";
    // At 60 frames a second this adds two seconds, bringing the boards to 155 and 140 frames. Only
    // the older one has begun to hide.
    Frames(60 * 2);
    EXPECT_FALSE(boards()[0]->IsShow()) << "the first fades out after its two seconds";
    EXPECT_TRUE(boards()[1]->IsShow());
    // At 185 frames the first board has left the layer, while the second, at 170, is still there.
    Frames(30);
    ASSERT_EQ(boards().size(), 1u) << "the first is gone";
    Frames(60);
    EXPECT_TRUE(boards().empty());
}

TEST_F(Windows, TheTimeLabelNeverShowsMoreThanTheAllowanceAndHidesWithoutARule) {
    SetUpWindows();
    // With this birth date the player falls under the day rule, so there is an allowance for the
    // label to show.
    AntiSaveDB::SetBirthDay("2015-06-15");
    System().CheckTimeLimit(0);
    auto label = AntiTimeUI::Create(System().AntiUILayer());
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->IsShow());
    // 99999 seconds would be 1666 minutes. The label must cap the played time at the allowance of
    // 5400 seconds and show 90 of 90.
    AntiSaveDB::SetPlaySeconds(99999);
    // The event is raised by hand and the text is read with no frame between, so the label has to
    // refresh inside the event.
    AntiAddictionSystem::OnPlayTimeChanged()();
    EXPECT_EQ(label->contentText->Text(), "已玩90分钟/共90分钟");

    // An adult's birth date leaves no rule to count against, and the label answers by hiding.
    AntiSaveDB::SetBirthDay("1990-03-07");
    AntiAddictionSystem::OnTimeUIStateChanged()();
    EXPECT_FALSE(label->IsShow());
    // The label already reports itself hidden; these frames let the fade finish so that the
    // transparency can be checked.
    Frames(30);
    EXPECT_TRUE(label->child->ActiveSelf()) << "a faded label stays, transparent";
    EXPECT_FLOAT_EQ(label->child->GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
}

TEST_F(Windows, TheWaitingMarkStopsWhereItRunsOutWithoutALoop) {
    SetUpWindows();
    auto object = app.GetWorld().CreateObject("Mark");
    object->SetParent(System().AntiUILayer(), false);
    // The mark shows its frames on the image component of its own object, as the sprite comparison
    // further down confirms.
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<Engine::UIImage>();
    auto mark = object->AddComponent<AntiLoadingAnimation>();
    auto& resources = app.Service<Engine::Resources>();
    for (const char* frame : {"Art/Compliance/Wait1", "Art/Compliance/Wait2", "Art/Compliance/Wait3"}) {
        mark->SpriteFrames.push_back(resources.Load<Engine::Sprite>(frame));
    }
    // Ten sprites a second at 60 frames a second means a new sprite every 6 frames, which is how
    // the frame counts below are to be read.
    mark->FPS = 10;
    // The mark doesn't start by itself; it stays still until it is told to play.
    Frames(1);
    EXPECT_FALSE(mark->IsPlaying);
    mark->PlayReverse();
    Frames(10);
    EXPECT_FALSE(mark->IsPlaying) << "backward from frame 0 it stops at once";
    EXPECT_EQ(mark->mCurFrame, 0);

    mark->Play();
    // Sixty frames would be ten sprite steps, far more than the three sprites need, so the mark
    // must have stopped at index 2 rather than wrapped round.
    Frames(60);
    EXPECT_FALSE(mark->IsPlaying);
    EXPECT_EQ(mark->mCurFrame, 2) << "on the last frame";
    EXPECT_EQ(object->GetComponent<Engine::UIImage>()->GetSprite(), mark->SpriteFrames[2]);

    mark->Loop = true;
    // The mark had stopped and isn't played again here, so rewinding must also restart it. The 25
    // frames cover about four steps, more than one pass over three sprites, so it is looping.
    mark->Rewind();
    Frames(25);
    EXPECT_TRUE(mark->IsPlaying);
}

TEST_F(Windows, TheButtonsAGamePlacesFollowThePlatformAndTheSettings) {
    SetUpWindows("isShowAgeBtn: true\nisShowPrivacyBtn: true\n");
    auto place = [&](const std::string& name, auto add) {
        auto object = app.GetWorld().CreateObject(name);
        // The object is built inactive and switched on last, so the component's fields are filled
        // before it becomes active. If it is inactive again after this call, the component itself
        // has hidden it.
        object->SetActive(false);
        object->SetParent(System().AntiUILayer(), false);
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::UIImage>();
        auto button = object->AddComponent<Engine::Button>();
        add(*object, button);
        object->SetActive(true);
        return object;
    };
    auto ageOf = [&](Engine::SceneObject& object, Engine::Ref<Engine::Button> button) {
        auto age = object.AddComponent<AgeTipButton>();
        age->button = button;
    };
    auto privacyOf = [](Engine::SceneObject& object, Engine::Ref<Engine::Button>) {
        object.AddComponent<AntiPrivacyButton>();
    };

    // On this desktop the module's buttons stay hidden; on a phone they show.
    auto hiddenAge = place("HiddenAge", ageOf);
    auto hiddenPrivacy = place("HiddenPrivacy", privacyOf);
    EXPECT_FALSE(hiddenAge->ActiveSelf());
    EXPECT_FALSE(hiddenPrivacy->ActiveSelf());
    // The platform is changed before the next buttons are placed, because each decides on showing
    // as it is switched on. The two hidden ones above aren't expected to reappear.
    AntiAddictionSystem::SetPlatform(AntiPlatform::Mobile);
    auto age = place("Age", ageOf);
    auto privacy = place("Privacy", privacyOf);
    EXPECT_TRUE(age->ActiveSelf());
    EXPECT_TRUE(privacy->ActiveSelf());
    Frames(2);
    age->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_TRUE(IsOpen(AgeTipWindow::WINDOW_NAME));
    // Windows are closed between the clicks so that the next check can only be met by the window
    // the next button opens.
    AntiGUIControl::CloseAllWindows();
    privacy->GetComponent<AntiPrivacyButton>()->OnClick();
    EXPECT_TRUE(IsOpen(AddictionPrivacyWindow::WINDOW_NAME));
    AntiGUIControl::CloseAllWindows();

    // The contact and download buttons show the settings' texts; the download page opens for this language.
    auto contact = place("Contact", [](Engine::SceneObject& object, Engine::Ref<Engine::Button>) {
        object.AddComponent<ContactInformationBtn>();
    });
    // This message box is left open on purpose: the overlay check at the end needs an open window.
    contact->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(Window<AntiMessageBoxWindow>(AntiMessageBoxWindow::WINDOW_NAME).infomation->Text(),
              "邮箱 help@quarrow.example");
    auto download = place("Download", [](Engine::SceneObject& object, Engine::Ref<Engine::Button>) {
        object.AddComponent<GameUrlBtn>();
    });
    download->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_THAT(opened, ElementsAre("https://quarrow.example/zh"));

    // The busy overlay darkens exactly while a compliance window is open.
    auto overlay = app.GetWorld().CreateObject("Overlay");
    auto dark = app.GetWorld().CreateObject("Dark");
    dark->SetParent(overlay, false);
    // The component sits on the parent and switches the child, so it stays active itself and can
    // show the child again.
    overlay->AddComponent<ShowIfAddictionBusy>()->dark = dark;
    // The box was open before the overlay existed, so the overlay needs a frame to pick up the
    // present state. After the closing below no frame runs, so it must follow that change at once.
    Frames(1);
    EXPECT_TRUE(dark->ActiveSelf()) << "the message box is open";
    AntiGUIControl::CloseAllWindows();
    EXPECT_FALSE(dark->ActiveSelf());
}

} // namespace
} // namespace ComplianceTesting

#include "KitRun.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "services/compliance/ui/AntiKit.h"

#include <gmock/gmock.h>

using namespace OrlimGame::AntiAddiction;
using ComplianceTesting::KitRun;
using testing::ElementsAre;

namespace {

/// Writes its hooks, the arguments it was shown with and its touches on the backdrop to a journal.
class JournalWindow : public AntiWindow {
public:
    std::vector<std::string>* journal = nullptr;
    int modalClicks = 0;

    static void Describe(Engine::TypeBuilder<JournalWindow>& type) { type.Base<AntiWindow>(); }

protected:
    void OnShowIng(const ScreenArgs& args) override {
        Write("OnShowIng " + (args.empty() ? std::string("-") : std::any_cast<std::string>(args[0])));
    }
    void OnShowed() override { Write("OnShowed"); }
    void OnClosing() override { Write("OnClosing"); }
    void OnClosed() override { Write("OnClosed"); }
    void OnClickModalHandle() override { ++modalClicks; }

private:
    void Write(const std::string& line) {
        if (journal) {
            journal->push_back(line);
        }
    }
};

struct ComplianceWindows : testing::Test {
    KitRun run{{3840, 2160}, [](Engine::TypeRegistry& types) { types.Register<JournalWindow>("JournalWindow"); }};
    std::vector<std::string> journal;
    int changes = 0;

    void Init() {
        AntiGUIControl::Internal_Init(run.windowLayer);
        AntiGUIControl::On_WindowChangeHandle().Add(Engine::Delegate<void()>([this] { ++changes; }));
    }
    void ListenToEvents() {
        auto write = [this](const char* what) {
            return ScreenHandle([this, what](AntiScreen& screen) { journal.push_back(what + screen.screenName); });
        };
        AntiScreen::On_ShowingHandle().Add(write("showing "));
        AntiScreen::On_ShowedHandle().Add(write("showed "));
        AntiScreen::On_ClosingHandle().Add(write("closing "));
        AntiScreen::On_ClosedHandle().Add(write("closed "));
    }
    Engine::Ref<JournalWindow> Journal() {
        auto window = AntiGUIControl::GetWindow("Journal").As<JournalWindow>();
        window->journal = &journal;
        return window;
    }
};

TEST_F(ComplianceWindows, DoNothingButWarnBeforeTheControllerStarts) {
    AntiGUIControl::OpenWindow("Notice");
    EXPECT_FALSE(AntiGUIControl::GetWindow("Notice"));
    EXPECT_TRUE(AntiGUIControl::CurrentWindowName().empty());
    EXPECT_THAT(run.warnings, ElementsAre("The anti addiction system is not initialized",
                                          "The anti addiction system is not initialized"));
    EXPECT_TRUE(run.Order().empty());
}

TEST_F(ComplianceWindows, OpenAndCloseRunHooksAndEventsInOrderOnce) {
    Init();
    ListenToEvents();
    auto window = Journal();
    AntiGUIControl::OpenWindow("Journal", false, {std::string("first")});
    EXPECT_TRUE(window->IsOpened() && window->IsShowed() && !window->IsClosed());
    AntiGUIControl::OpenWindow("Notice");
    AntiGUIControl::OpenWindow("Journal", false, {std::string("again")});
    EXPECT_THAT(run.Order(), ElementsAre("DarkModal", "Notice", "Journal"))
        << "opening an open window brings it to the top without showing it again";
    AntiGUIControl::CloseWindow("Journal");
    AntiGUIControl::CloseWindow("Journal");
    EXPECT_THAT(journal,
                ElementsAre("OnShowIng first", "showing Journal", "OnShowed", "showed Journal", "showing Notice",
                            "showed Notice", "OnClosing", "closing Journal", "OnClosed", "closed Journal"));
    EXPECT_TRUE(window->IsClosed() && !window->IsOpened());
    EXPECT_FALSE(window->Owner().ActiveSelf());
    EXPECT_EQ(changes, 3);

    // The close end alone, for a closed screen too; the back key closes an open window.
    journal.clear();
    window->SetClose();
    EXPECT_THAT(journal, ElementsAre("OnClosed", "closed Journal"));
    AntiGUIControl::GetWindow("Notice")->BackScreen();
    EXPECT_FALSE(AntiGUIControl::IsWindowShow("Notice"));
}

TEST_F(ComplianceWindows, TheBackdropLiesBeneathTheTopMostModalWindow) {
    Init();
    auto backdrop = AntiGUIControl::Backdrop();
    ASSERT_TRUE(backdrop);
    EXPECT_FALSE(backdrop->Owner().ActiveSelf());
    auto fill = Engine::RectTransform::Of(backdrop->Owner());
    EXPECT_EQ(fill->OffsetMin(), glm::vec2(0));
    EXPECT_EQ(fill->OffsetMax(), glm::vec2(0)) << "the backdrop fills the layer whatever its template says";

    AntiGUIControl::OpenWindow("Notice");
    AntiGUIControl::OpenWindow("Hint");
    EXPECT_THAT(run.Order(), ElementsAre("DarkModal", "Notice", "Hint"));
    EXPECT_EQ(backdrop->bindWindow.TryGet(), AntiGUIControl::GetWindow("Notice").TryGet());
    EXPECT_EQ(backdrop->CurrentDepth(), 0);
    EXPECT_FLOAT_EQ(backdrop->darkImage->GetColor().a, 0.45f);
    EXPECT_EQ(Engine::RectTransform::Of(AntiGUIControl::GetWindow("Notice")->Owner())->OffsetMin(), glm::vec2(0));

    AntiGUIControl::OpenWindow("Journal");
    EXPECT_THAT(run.Order(), ElementsAre("Notice", "Hint", "DarkModal", "Journal"));
    EXPECT_EQ(backdrop->CurrentDepth(), 2);

    AntiGUIControl::CloseWindow("Journal");
    EXPECT_THAT(run.Order(), ElementsAre("DarkModal", "Notice", "Hint", "Journal (off)"));
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "Hint");
    AntiGUIControl::CloseWindow("Notice");
    EXPECT_FALSE(backdrop->Owner().ActiveSelf());
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "Hint") << "closing an earlier window keeps the current one";
    EXPECT_THAT(AntiGUIControl::CurrentWindowList(), ElementsAre("Hint"));
    AntiGUIControl::CloseAllWindows();
    EXPECT_TRUE(AntiGUIControl::CurrentWindowName().empty());
}

TEST_F(ComplianceWindows, ATouchOnTheBackdropReachesOnlyTheCurrentWindow) {
    Init();
    auto window = Journal();
    AntiGUIControl::OpenWindow("Journal");
    AntiGUIControl::OpenWindow("Hint");
    auto press = [] { AntiGUIControl::Backdrop()->Owner().GetComponent<Engine::Button>()->Press(); };
    press();
    EXPECT_EQ(window->modalClicks, 0) << "a window above the backdrop's is the current one";
    AntiGUIControl::CloseCurrentWindow();
    press();
    EXPECT_EQ(window->modalClicks, 1);
    EXPECT_TRUE(AntiGUIControl::IsWindowShow("Journal")) << "the base hook closes nothing";
}

TEST_F(ComplianceWindows, WindowsAreCachedUnlessToldNotToBeAndCleaningSparesOpenOnes) {
    Init();
    AntiGUIControl::OpenWindow("Passing");
    auto first = AntiGUIControl::GetWindow("Passing");
    AntiGUIControl::CloseWindow("Passing");
    run.Frames(1);
    EXPECT_FALSE(first) << "destroyed after it closed";
    AntiGUIControl::OpenWindow("Passing");
    auto second = AntiGUIControl::GetWindow("Passing");
    EXPECT_NE(first.Remains(), second.Remains()) << "built anew on the next opening";

    AntiGUIControl::OpenWindow("Notice");
    AntiGUIControl::CloseWindow("Notice");
    AntiGUIControl::OpenWindow("Hint");
    auto notice = AntiGUIControl::GetWindow("Notice");
    auto hint = AntiGUIControl::GetWindow("Hint");
    AntiGUIControl::CleanUICache();
    run.Frames(1);
    EXPECT_FALSE(notice);
    EXPECT_TRUE(hint);
    EXPECT_TRUE(second);
    EXPECT_TRUE(AntiGUIControl::GetWindow("Notice")) << "a cleaned window is built again when asked for";
}

TEST_F(ComplianceWindows, NamesAreRegisteredOnceAndFaultyTemplatesYieldNoWindow) {
    Init();
    AntiGUIControl::RegisterWindow({"Alias", "Notice"});
    AntiGUIControl::RegisterWindow({"Alias", "Hint"});
    AntiGUIControl::OpenWindow("Alias");
    EXPECT_EQ(AntiGUIControl::GetWindowCfg("Alias")->resourceName, "Notice");
    EXPECT_EQ(AntiGUIControl::GetWindow("Alias")->Owner().Name(), "Notice");
    EXPECT_EQ(AntiGUIControl::GetWindow("Alias")->screenName, "Alias");

    AntiGUIControl::OpenWindow("Nowhere");
    AntiGUIControl::OpenWindow("Bare");
    EXPECT_FALSE(AntiGUIControl::GetWindow("Bare"));
    run.Frames(1);
    EXPECT_THAT(run.errors, ElementsAre("重复注册ScreenName：Alias", "未找到预制:Windows/Nowhere",
                                        "Bare预制未添加OrlimWindow脚本!", "Bare预制未添加OrlimWindow脚本!"));
    EXPECT_THAT(run.Order(), ElementsAre("DarkModal", "Notice")) << "nothing is left of a template without a window";
    EXPECT_THAT(AntiGUIControl::CurrentWindowList(), ElementsAre("Alias"));
}

TEST_F(ComplianceWindows, AWindowPlacedByHandIsListedUnderTheEmptyName) {
    Init();
    AntiGUIControl::OpenWindow("Notice");
    auto placed = run.app.GetWorld().CreateObject("Placed");
    placed->SetParent(run.windowLayer, false);
    auto window = placed->AddComponent<AntiWindow>();
    window->OpenScreen();
    EXPECT_THAT(AntiGUIControl::CurrentWindowList(), ElementsAre("Notice", ""));
    EXPECT_TRUE(AntiGUIControl::CurrentWindowName().empty());
    EXPECT_EQ(AntiGUIControl::Backdrop()->bindWindow.TryGet(), AntiGUIControl::GetWindow("Notice").TryGet())
        << "the backdrop serves only windows the controller made";
    window->CloseScreen();
    EXPECT_THAT(AntiGUIControl::CurrentWindowList(), ElementsAre("Notice"));
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "Notice");
    EXPECT_EQ(changes, 3);
}

} // namespace

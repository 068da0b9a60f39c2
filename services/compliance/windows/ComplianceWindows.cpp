/*
 * Ties the module's screen names to their templates and offers the scroll helper its text windows
 * share. Registration has to come before a window is opened by name, since Open passes only the
 * screen name to the controller.
 */
#include "services/compliance/windows/ComplianceWindows.h"

#include "engine/ui/ScrollView.h"
#include "services/compliance/ui/AntiKit.h"
#include "services/compliance/windows/AddictionKindTipsWindow.h"
#include "services/compliance/windows/AddictionPrivacyWindow.h"
#include "services/compliance/windows/AddictionRegisterWindow.h"
#include "services/compliance/windows/AddictionWarningWindow.h"
#include "services/compliance/windows/AgeTipWindow.h"
#include "services/compliance/windows/AntiMessageBoxWindow.h"
#include "services/compliance/windows/PrivacyDetailWindow.h"

namespace OrlimGame::AntiAddiction {
namespace {

// Held in the run's state instead of a static variable, so a new run starts with false and
// registers again.
struct Registered {
    bool done = false;
};

} // namespace

void RegisterComplianceWindows() {
    Registered& registered = WindowKit::RunState<Registered>();
    if (registered.done) {
        return;
    }
    registered.done = true;
    // The first name is the one Open uses, the second names the template. They may differ: the
    // registration opens as AntiAddictionRegister but uses the template
    // AntiAddictionRegisterWindow.
    AntiGUIControl::RegisterWindow({AddictionKindTipsWindow::WINDOW_NAME, "AddictionKindTipsWindow"});
    AntiGUIControl::RegisterWindow({AddictionPrivacyWindow::WINDOW_NAME, "AntiAddictionPrivacyWindow"});
    AntiGUIControl::RegisterWindow({PrivacyDetailWindow::WINDOW_NAME, "AntiPrivacyDetailWindow"});
    AntiGUIControl::RegisterWindow({AddictionRegisterWindow::WINDOW_NAME, "AntiAddictionRegisterWindow"});
    AntiGUIControl::RegisterWindow({AddictionWarningWindow::WINDOW_NAME, "AntiAddictionWarningWindow"});
    AntiGUIControl::RegisterWindow({AgeTipWindow::WINDOW_NAME, "AgeTipWindow"});
    AntiGUIControl::RegisterWindow({AntiMessageBoxWindow::WINDOW_NAME, "AntiMessageBoxWindow"});
}

// The Ref is taken by value so that the coroutine keeps its own copy across the wait. It is
// resolved only afterwards, because the view may be gone by then.
Engine::Task<> ScrollToTopAtFrameEnd(Engine::Ref<Engine::ScrollView> scrollRect) {
    co_await Engine::EndOfFrame();
    if (Engine::ScrollView* view = scrollRect.TryGet()) {
        view->SetVerticalNormalizedPosition(1);
    }
}

} // namespace OrlimGame::AntiAddiction

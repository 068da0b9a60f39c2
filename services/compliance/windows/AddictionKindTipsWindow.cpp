/*
 * Opens the tips window by name and runs the opener's callback once the window has closed. Open
 * packs the property and the callback into untyped arguments, OnShowIng unpacks them by position
 * and exact type, and OnClosed hands control back to the opener. The callback is kept in the
 * window between those two calls.
 */
#include "services/compliance/windows/AddictionKindTipsWindow.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/windows/ComplianceWindows.h"

namespace OrlimGame::AntiAddiction {

bool AddictionKindTipsWindow::Open(KindTipsType warningType, std::function<void()> onClose) {
    // A refused call drops its callback without running it, so the caller must look at the result.
    if (AntiGUIControl::IsWindowShow(WINDOW_NAME)) {
        return false;
    }
    // OnShowIng relies on this order and these types. An any_cast matches the exact type only, so
    // a bare lambda in second place would not be found.
    AntiGUIControl::OpenWindow(WINDOW_NAME, false, {Property{warningType}, std::move(onClose)});
    // Asked again after opening, so the result tells whether the window really shows.
    return AntiGUIControl::IsWindowShow(WINDOW_NAME);
}

void AddictionKindTipsWindow::OnShowIng(const ScreenArgs& args) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, and the default
    // property then stands in.
    const auto* property = args.empty() ? nullptr : std::any_cast<Property>(&args[0]);
    _currentProperty = property ? *property : Property{};
    if (args.size() > 1) {
        if (const auto* callback = std::any_cast<std::function<void()>>(&args[1])) {
            _onclose = *callback;
        }
    }
    if (auto* label = contentText.TryGet()) {
        label->SetText(AntiSetting::warningText());
    }
    StartRoutine(ScrollToTopAtFrameEnd(scrollRect));
}

void AddictionKindTipsWindow::OnClosed() {
    // Forgotten before it runs, so that a callback that opens the tips again hands over a fresh one.
    std::function<void()> callback = std::move(_onclose);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _onclose = nullptr;
    if (callback) {
        callback();
    }
}

void AddictionKindTipsWindow::Describe(Engine::TypeBuilder<AddictionKindTipsWindow>& type) {
    type.Base<AntiWindow>()
        .Field("contentText", &AddictionKindTipsWindow::contentText)
        .Field("scrollRect", &AddictionKindTipsWindow::scrollRect)
        .Method("ClickClose", &AddictionKindTipsWindow::ClickClose);
}

} // namespace OrlimGame::AntiAddiction

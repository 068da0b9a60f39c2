/*
 * Shows one warning and, once closed, carries out what that warning calls for. Open packs the type
 * into the screen arguments, OnShowIng unpacks it into _currentProperty and picks the text, and
 * OnClosed reads the same field to choose the effect. That field therefore has to stay unchanged
 * between showing and closing.
 */
#include "services/compliance/windows/AddictionWarningWindow.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/windows/ComplianceWindows.h"

namespace OrlimGame::AntiAddiction {

bool AddictionWarningWindow::Open(WarningType warningType) {
    if (AntiGUIControl::IsWindowShow(WINDOW_NAME)) {
        return false;
    }
    AntiGUIControl::OpenWindow(WINDOW_NAME, false, {Property{warningType}});
    // Asks the controller again, so that true means the window really came up, not just that
    // opening was attempted.
    return AntiGUIControl::IsWindowShow(WINDOW_NAME);
}

std::shared_ptr<AntiTimeLimitSetting> AddictionWarningWindow::GetTimeLimitData() const {
    // Uses Existing and checks for null, so the caller gets an empty pointer when there is no
    // system.
    AntiAddictionSystem* system = AntiAddictionSystem::Existing();
    return system ? system->TimeLimitData() : nullptr;
}

// There is no default case, so a compiler's switch warnings can point out an enumerator without a
// text. A value outside the enumeration gives an empty string.
std::string AddictionWarningWindow::TextOf(WarningType warningType) {
    switch (warningType) {
    case WarningType::warning: return AntiSetting::warningText();
    case WarningType::timeEnd: return AntiSetting::timeEndText();
    case WarningType::limitTime: return AntiSetting::limitHourText();
    case WarningType::underAgeWarning: return AntiSetting::registerSuccessText_UnderAge();
    case WarningType::limitPayOnce:
    case WarningType::limitPayDay:
    case WarningType::limitPayWeek:
    case WarningType::limitPayMonth:
    case WarningType::limitPayYear:
    case WarningType::limitPayPermanent: return AntiSetting::payWarningText();
    case WarningType::noData: return AntiSetting::noDataText();
    case WarningType::failAnitSettingData: return "获取防沉迷信息失败,请检查网络连接";
    case WarningType::failHolidayData: return "获取节假日信息失败,请检查网络连接";
    }
    return {};
}

void AddictionWarningWindow::OnShowIng(const ScreenArgs& args) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. Missing or
    // foreign arguments therefore fall back to a default Property, the general warning, and
    // closing then leads to CheckRegister.
    const auto* property = args.empty() ? nullptr : std::any_cast<Property>(&args[0]);
    _currentProperty = property ? *property : Property{};
    if (auto* label = contentText.TryGet()) {
        label->SetText(TextOf(_currentProperty.warningType));
    }
    StartRoutine(ScrollToTopAtFrameEnd(scrollRect));
}

void AddictionWarningWindow::OnClosed() {
    switch (_currentProperty.warningType) {
    case WarningType::timeEnd:
    case WarningType::limitTime:
    case WarningType::noData:
    case WarningType::failAnitSettingData:
    case WarningType::failHolidayData: AntiAddictionSystem::QuitGame(); break;
    case WarningType::warning: AntiAddictionSystem::Instance().CheckRegister(); break;
    case WarningType::underAgeWarning: AntiAddictionSystem::Instance().InvokeCheckTimeLimitState(1); break;
    // The pay limits end here: closing them has no further effect.
    default: break;
    }
}

void AddictionWarningWindow::Describe(Engine::TypeBuilder<AddictionWarningWindow>& type) {
    type.Base<AntiWindow>()
        .Field("contentText", &AddictionWarningWindow::contentText)
        .Field("scrollRect", &AddictionWarningWindow::scrollRect)
        .Method("ClickClose", &AddictionWarningWindow::ClickClose);
}

} // namespace OrlimGame::AntiAddiction

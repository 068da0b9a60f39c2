#pragma once

#include "services/compliance/AntiTypes.h"
#include "services/compliance/requests/AntiRecords.h"
#include "services/compliance/ui/AntiKit.h"

#include <memory>

namespace Engine {
class Label;
class ScrollView;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// Shows one warning of the module at a time; closing it has the warning's effect: quitting for the fatal ones, the
/// registration after the general warning, the rules a second after a minor's registration.
class AddictionWarningWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AntiAddictionWarningWindow";

    struct Property {
        WarningType warningType = WarningType::warning;
    };

    Engine::Ref<Engine::Label> contentText;
    Engine::Ref<Engine::ScrollView> scrollRect;

    /// False, and the warning is dropped, while another is shown.
    static bool Open(WarningType warningType);
    void ClickClose() { CloseScreen(); }
    /// The rule the system chose for today.
    std::shared_ptr<AntiTimeLimitSetting> GetTimeLimitData() const;
    WarningType CurrentType() const { return _currentProperty.warningType; }

    /// The text a warning shows.
    static std::string TextOf(WarningType warningType);

    static void Describe(Engine::TypeBuilder<AddictionWarningWindow>& type);

protected:
    void OnShowIng(const ScreenArgs& args) override;
    void OnClosed() override;
    void OnBackScreenHandle() override { CloseScreen(); }

private:
    Property _currentProperty;
};

} // namespace OrlimGame::AntiAddiction

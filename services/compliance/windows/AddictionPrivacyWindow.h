#pragma once

#include "services/compliance/ui/AntiKit.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
class Toggle;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

class AntiButtonLabel;

/// Asks for consent to the privacy policy: agreeing is possible once the toggle is on, and is remembered;
/// disagreeing quits the game.
class AddictionPrivacyWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AntiAddictionPrivacyWindow";

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::Label> privacyTipText;
    Engine::Ref<Engine::Button> agreeBtn;
    Engine::Ref<Engine::Button> disagreeBtn;
    Engine::Ref<Engine::Toggle> agreeToggle;
    Engine::Ref<AntiButtonLabel> agreeLabel;

    static void Open();
    /// Opens the privacy policy's text.
    void ClickPrivacyBtn();

    static void Describe(Engine::TypeBuilder<AddictionPrivacyWindow>& type);

protected:
    void OnAwake() override;
    void OnShowIng(const ScreenArgs& args) override;

private:
    void ClickAgree();
    void ClickDisagree();
    void ToggleChanged(bool isOn);
    void UpdateButtonState();
};

} // namespace OrlimGame::AntiAddiction

#pragma once

#include "services/compliance/ui/AntiKit.h"

#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class Label;
class TextField;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

struct AntiReply;

/// The real-name registration: the name and number of an identity card, verified by the compliance service. It
/// can't be left but by a verified registration or by quitting the game.
class AddictionRegisterWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AntiAddictionRegister";
    static constexpr float errorSeconds = 2;

    Engine::Ref<Engine::TextField> nameInputField;
    Engine::Ref<Engine::TextField> idInputField;
    Engine::Ref<Engine::Button> confirmBtn;
    /// Quits the game.
    Engine::Ref<Engine::Button> cancelBtn;
    /// Present in the template; the window gives it no action.
    Engine::Ref<Engine::Button> guestBtn;
    Engine::Ref<Engine::Label> registerTipText;
    Engine::Ref<Engine::Label> errorText;
    /// Shown while a request runs.
    Engine::Ref<Engine::SceneObject> loading;
    /// The controls, which take no input while a request runs.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    static void Open();
    /// Whether the window is among the controller's open windows.
    static bool IsOpen();
    /// Sends a request through the open window; nothing when it is not open.
    static void Internal_RequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai,
                                         const std::string& userId);

    void StartRequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai,
                              const std::string& userId);
    /// Shows a validation message for two seconds.
    void ShowError(const std::string& content);
    void CloseError();
    void SetLoading(bool show);
    void UpdateRegisterTip();
    void ClickConfirmBtn();
    void ClickCancelBtn();
    bool IsLoading() const { return requesting; }

    static void Describe(Engine::TypeBuilder<AddictionRegisterWindow>& type);

protected:
    void OnAwake() override;
    void OnShowIng(const ScreenArgs& args) override;
    /// The back key can't leave the registration.
    void OnBackScreenHandle() override {}

private:
    void RequestId(const std::string& cardName, const std::string& cardNum, const std::string& ai,
                   const std::string& userId);
    void OnRealNameReply(const AntiReply& reply);

    bool requesting = false;
};

} // namespace OrlimGame::AntiAddiction

#pragma once

#include "services/account/ALKit.h"

namespace Engine {
class Label;
} // namespace Engine

namespace FennicGameService::UserLogin {

/// A modal notice of the account windows, with a title and a message, over whatever window is open.
class InformationWindow : public ALWindow {
public:
    static constexpr const char* WindowName = "Information";
    static constexpr const char* TemplateName = "InformationWindow";

    Engine::Ref<Engine::Label> _titleInfo;
    Engine::Ref<Engine::Label> _messageInfo;

    static void RegisterWindow();
    /// Opens it without closing the current window.
    static void Open(const std::string& title, const std::string& message);
    static bool IsOpen();

    void ClickConfirmBtn();

    static void Describe(Engine::TypeBuilder<InformationWindow>& type);

protected:
    void OnShowIng(const ScreenArgs& args) override;
};

} // namespace FennicGameService::UserLogin

#include "services/account/InformationWindow.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "services/account/ALGUIControl.h"

namespace FennicGameService::UserLogin {
namespace {

std::string TextOf(const ScreenArgs& args, size_t index) {
    if (index < args.size()) {
        if (const auto* text = std::any_cast<std::string>(&args[index])) {
            return *text;
        }
    }
    return {};
}

} // namespace

void InformationWindow::RegisterWindow() {
    ALGUIControl::RegisterWindow({.screenName = WindowName, .resourceName = TemplateName});
}

void InformationWindow::Open(const std::string& title, const std::string& message) {
    ALGUIControl::OpenWindow(WindowName, false, {std::any(title), std::any(message)});
}

bool InformationWindow::IsOpen() {
    return ALGUIControl::IsWindowShow(WindowName);
}

void InformationWindow::ClickConfirmBtn() {
    ALGUIControl::CloseWindow(WindowName);
}

void InformationWindow::OnShowIng(const ScreenArgs& args) {
    if (args.empty()) {
        return;
    }
    if (_titleInfo) {
        _titleInfo->SetText(TextOf(args, 0));
    }
    if (_messageInfo) {
        _messageInfo->SetText(TextOf(args, 1));
    }
}

void InformationWindow::Describe(Engine::TypeBuilder<InformationWindow>& type) {
    type.Base<ALWindow>()
        .Field("_titleInfo", &InformationWindow::_titleInfo)
        .Field("_messageInfo", &InformationWindow::_messageInfo)
        .Method("ClickConfirmBtn", &InformationWindow::ClickConfirmBtn);
}

} // namespace FennicGameService::UserLogin

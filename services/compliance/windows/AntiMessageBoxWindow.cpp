/*
 * Shows a title and a message handed over as loosely typed screen arguments. Open forwards them
 * unchanged, and OnShowIng reads them by position through TextArgument.
 */
#include "services/compliance/windows/AntiMessageBoxWindow.h"

#include "engine/ui/Label.h"

#include <optional>
#include <string>

namespace OrlimGame::AntiAddiction {
namespace {

// any_cast matches the exact stored type, and a string literal put into std::any is held as const
// char*, so both text forms are tried. An index past the end or another type, such as an int,
// gives nullopt.
std::optional<std::string> TextArgument(const ScreenArgs& args, size_t index) {
    if (index >= args.size()) {
        return std::nullopt;
    }
    if (const auto* text = std::any_cast<std::string>(&args[index])) {
        return *text;
    }
    if (const auto* text = std::any_cast<const char*>(&args[index])) {
        return std::string(*text);
    }
    return std::nullopt;
}

} // namespace

void AntiMessageBoxWindow::Open(const ScreenArgs& args) {
    AntiGUIControl::OpenWindow(WINDOW_NAME, false, args);
}

bool AntiMessageBoxWindow::IsOpen() {
    return AntiGUIControl::IsWindowShow(WINDOW_NAME);
}

void AntiMessageBoxWindow::OnShowIng(const ScreenArgs& args) {
    // Without a usable text the label keeps what it already holds.
    if (auto text = TextArgument(args, 0); text && title) {
        title->SetText(*text);
    }
    if (auto text = TextArgument(args, 1); text && infomation) {
        infomation->SetText(*text);
    }
}

void AntiMessageBoxWindow::Describe(Engine::TypeBuilder<AntiMessageBoxWindow>& type) {
    type.Base<AntiWindow>()
        .Field("title", &AntiMessageBoxWindow::title)
        .Field("infomation", &AntiMessageBoxWindow::infomation)
        .Method("ClickClose", &AntiMessageBoxWindow::ClickClose);
}

} // namespace OrlimGame::AntiAddiction

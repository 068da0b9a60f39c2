#pragma once

#include "services/compliance/AntiTypes.h"
#include "services/compliance/ui/AntiKit.h"

#include <functional>

namespace Engine {
class Label;
class ScrollView;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// The kind tips shown before the login: the general warning, with a callback for when the player has read them.
class AddictionKindTipsWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AddictionKindTipsWindow";

    /// What an opening shows.
    struct Property {
        KindTipsType warningType = KindTipsType::warning;
    };

    Engine::Ref<Engine::Label> contentText;
    Engine::Ref<Engine::ScrollView> scrollRect;

    /// False, and nothing happens, while the window is open; `onClose` runs once when it has closed.
    static bool Open(KindTipsType warningType, std::function<void()> onClose);
    void ClickClose() { CloseScreen(); }

    static void Describe(Engine::TypeBuilder<AddictionKindTipsWindow>& type);

protected:
    void OnShowIng(const ScreenArgs& args) override;
    void OnClosed() override;
    void OnBackScreenHandle() override { CloseScreen(); }

private:
    std::function<void()> _onclose;
    Property _currentProperty;
};

} // namespace OrlimGame::AntiAddiction

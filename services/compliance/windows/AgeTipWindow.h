#pragma once

#include "services/compliance/ui/AntiKit.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// The game's age rating: the service's text, or the pack's own in offline mode or when the service sent none.
class AgeTipWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AgeTipWindow";

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::Label> descText;

    static void Open();

    static void Describe(Engine::TypeBuilder<AgeTipWindow>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnShowed() override;

private:
    Engine::Task<> ShowLocalText();
    void Close() { CloseScreen(); }
};

} // namespace OrlimGame::AntiAddiction

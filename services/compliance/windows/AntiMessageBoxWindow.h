#pragma once

#include "services/compliance/ui/AntiKit.h"

namespace Engine {
class Label;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// A message with a title, such as the contact information.
class AntiMessageBoxWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AntiMessageBoxWindow";

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> infomation;

    /// `args`: the title and the information, as texts.
    static void Open(const ScreenArgs& args);
    static bool IsOpen();
    void ClickClose() { CloseScreen(); }

    static void Describe(Engine::TypeBuilder<AntiMessageBoxWindow>& type);

protected:
    void OnShowIng(const ScreenArgs& args) override;
};

} // namespace OrlimGame::AntiAddiction

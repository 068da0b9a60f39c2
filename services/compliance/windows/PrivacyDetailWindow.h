#pragma once

#include "services/compliance/ui/AntiKit.h"

#include <string>

namespace Engine {
class Button;
class Label;
class ScrollView;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

struct AntiReply;

/// The privacy policy's text, fetched from the address the settings give; the pack's own copy when that fails.
class PrivacyDetailWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AntiPrivacyDetailWindow";

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::Label> descText;

    static void Open();
    void ChangeDesc(const std::string& content);

    static void Describe(Engine::TypeBuilder<PrivacyDetailWindow>& type);

protected:
    void OnAwake() override;
    void OnShowIng(const ScreenArgs& args) override;

private:
    void OnPrivacyReply(const AntiReply& reply);
    void Close() { CloseScreen(); }
};

} // namespace OrlimGame::AntiAddiction

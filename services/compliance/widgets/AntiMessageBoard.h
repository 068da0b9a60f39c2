#pragma once

#include "engine/core/Color.h"
#include "services/compliance/AntiTypes.h"
#include "services/compliance/ui/AntiKit.h"

#include <string>

namespace Engine {
class Label;
class UIImage;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// A message that floats up over everything for a moment: it fades in, stays two seconds, fades out and is gone.
/// Every call makes a board of its own.
class AntiMessageBoard : public AntiBaseObject {
public:
    static constexpr const char* loadTemplateName = "AntiMessageBoard";
    static constexpr float fadeSeconds = 0.5f;
    static constexpr float staySeconds = 2;

    Engine::Ref<Engine::Label> contentText;
    Engine::Ref<Engine::UIImage> bgImg;
    Engine::Color normalColor{1, 1, 1, 1};
    Engine::Color errorColor{1, 0, 0, 1};

    /// On the system's top layer; nothing when the board's template or the layer is missing.
    static void ShowMessage(const std::string& message, MessageBoardType messageType);
    bool IsShow() const { return isShow; }

    static void Describe(Engine::TypeBuilder<AntiMessageBoard>& type);

private:
    void Show(const std::string& message, MessageBoardType messageType);
    void Shown();
    void Hide();
    void Hidden();

    bool isShow = false;
};

} // namespace OrlimGame::AntiAddiction

#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Script.h"
#include "engine/ui/TextField.h"

namespace Engine {
class Label;
} // namespace Engine

/// A text field of the account windows with its prompt, shown exactly while the field is empty, and a line for its
/// format error, which the window's check fills when the editing ends.
class InputTextItem : public Engine::Script {
public:
    Engine::Ref<Engine::TextField> _inputField;
    Engine::Ref<Engine::Label> promptMessage;
    Engine::Ref<Engine::Label> errorMessage;
    /// Runs when the editing ends, after the error line is cleared.
    Engine::Chain<> onCheckFormat;

    std::string GetInputValue() const;
    /// Sets the text and shows it.
    void SetInpuValue(const std::string& value);
    /// Plain text or password dots.
    void SetContentType(Engine::TextField::ContentType type);
    void SetErrorMessage(const std::string& text);

    static void Describe(Engine::TypeBuilder<InputTextItem>& type);

protected:
    void Awake() override;

private:
    void ValueChanged(const std::string& text);
    void EndEdit(const std::string& text);
};

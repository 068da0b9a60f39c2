#pragma once

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

#include <array>
#include <string>
#include <utility>

namespace Engine {

class Label;

/// A line of text that the player types into: a click gives it the keyboard and the system's input methods, the
/// text shows in its label (as dots for a password) with a blinking cursor and what is being composed, and the
/// placeholder shows while it is empty; a line longer than the label slides sideways to keep the cursor in view
/// (a rect mask on the field cuts it at the field's edges). Backspace, delete, the arrows, home and end edit; control-v
/// pastes; return or a press elsewhere ends the editing.
class TextField : public Selectable, public PointerClickHandler {
public:
    enum class ContentType { Standard, Password };

    const std::string& Text() const { return text; }
    /// Tells the listeners only when the text changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType value);
    /// The most characters it holds; 0 for no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);
    const Ref<Engine::Label>& TextComponent() const { return textComponent; }
    void SetTextComponent(Ref<Engine::Label> value);
    const Ref<Graphic>& Placeholder() const { return placeholder; }
    void SetPlaceholder(Ref<Graphic> value);

    bool IsFocused() const { return focused; }
    /// Gives it the keyboard, with the cursor at the end.
    void ActivateInputField();
    /// Ends the editing, telling onEndEdit.
    void DeactivateInputField();
    /// In characters, from 0 before the first.
    int CaretPosition() const { return caret; }
    /// Shows the text as it stands: after a change of what it shows by.
    void ForceLabelUpdate();

    /// The text after each change.
    Chain<const std::string&> onValueChanged;
    /// The text when the editing ends.
    Chain<const std::string&> onEndEdit;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnFocusLost() override;

    static void Describe(TypeBuilder<TextField>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string value, bool notify);
    void Insert(std::string_view typed);
    void Edit(std::u32string next, int caretAfter);
    void ShowText();
    void KeepCursorInView(Engine::Label& label, int cursor);
    void Composed();
    glm::vec4 ScreenArea() const;

    Ref<Engine::Label> textComponent;
    Ref<Graphic> placeholder;
    std::string text;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    Color caretColor{0.2f, 0.14f, 0.08f, 1};

    bool focused = false;
    int caret = 0;
    int64_t pressedFrame = -1;
    double blinkStart = 0;
    /// How far the label has slid left from where it was authored, to keep the cursor in view.
    float scroll = 0;
    float scrollBase = 0;
    bool scrollKnown = false;
};

inline auto DescribeEnum(TextField::ContentType) {
    return std::array{std::pair{"standard", TextField::ContentType::Standard},
                      std::pair{"password", TextField::ContentType::Password}};
}

} // namespace Engine

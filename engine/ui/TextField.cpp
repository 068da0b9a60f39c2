/*
 * Keeps one line of UTF-8 text and edits it from typed characters, pasted text and keys while the
 * field is focused. Activation takes the interface's focus and starts the input methods; Update
 * then reads the input once a frame and passes changes through Insert and Edit to Set, which
 * stores the text and tells the listeners. ShowText rebuilds the label from the text, the caret
 * and the current composition, so changes to any of these end with it. Positions and limits count
 * decoded characters, not bytes.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextInput.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Notify.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr char32_t passwordDot = U'\u2022';
// Half of a blink: the cursor shows for this long and then hides for as long.
constexpr double blinkSeconds = 0.5;

Application* Running() {
    return Application::Current();
}

// Null without a running application, so callers check the result before use.
TextInput* InputMethods() {
    Application* application = Running();
    return application ? application->FindService<TextInput>() : nullptr;
}

} // namespace

void TextField::SetText(std::string value) {
    Set(std::move(value), true);
}

void TextField::SetTextWithoutNotify(std::string value) {
    Set(std::move(value), false);
}

void TextField::Set(std::string value, bool notify) {
    // Decoded first, so that the limit counts characters and a cut can't split one: an "é" stored
    // in two bytes counts once.
    std::u32string characters = DecodeUtf8(value);
    if (characterLimit > 0 && static_cast<int>(characters.size()) > characterLimit) {
        characters.resize(static_cast<size_t>(characterLimit));
    }
    std::string next = EncodeUtf8(characters);
    if (next == text) {
        // The text is the same, but the caret may have moved, as Edit sets it before calling here.
        ShowText();
        return;
    }
    text = std::move(next);
    // A shorter text could leave the caret past its end, where later erasing and inserting would
    // go out of range.
    caret = std::clamp(caret, 0, static_cast<int>(characters.size()));
    ShowText();
    if (notify) {
        Notify(onValueChanged, *this, "onValueChanged", static_cast<const std::string&>(text));
    }
}

void TextField::SetContentType(ContentType value) {
    contentType = value;
    ShowText();
}

void TextField::SetCharacterLimit(int value) {
    // A negative limit becomes 0, which means none. Passing the text through Set again cuts it if
    // it is now too long, and tells the listeners if it was cut.
    characterLimit = std::max(0, value);
    Set(text, true);
}

void TextField::SetTextComponent(Ref<Engine::Label> value) {
    textComponent = std::move(value);
    ShowText();
}

void TextField::SetPlaceholder(Ref<Graphic> value) {
    placeholder = std::move(value);
    ShowText();
}

void TextField::ForceLabelUpdate() {
    ShowText();
}

void TextField::ShowText() {
    // A copy for display: dots and composed characters go into it and never into the stored text.
    std::u32string shown = DecodeUtf8(text);
    if (contentType == ContentType::Password) {
        shown.assign(shown.size(), passwordDot);
    }
    int cursor = std::clamp(caret, 0, static_cast<int>(shown.size()));
    if (TextInput* methods = InputMethods(); focused && methods && methods->HasInput(*this)) {
        // What is being composed shows at the cursor, as the player will get it.
        std::u32string composing = DecodeUtf8(methods->Composition());
        if (contentType == ContentType::Password) {
            composing.assign(composing.size(), passwordDot);
        }
        shown.insert(static_cast<size_t>(cursor), composing);
        // With "ab", the caret at 1 and "xy" composed with its own cursor at 2, the label shows
        // "axyb" with the cursor at 3. The caret itself stays at 1.
        cursor += methods->CompositionCursor();
    }
    if (auto* label = textComponent.TryGet()) {
        // The player's text is shown as typed, a "<" as a character rather than a tag, on one line.
        label->SetRich(false);
        if (label->Wrap()) {
            label->SetWrap(false);
        }
        label->SetText(EncodeUtf8(shown));
        bool on = false;
        if (focused) {
            const double now = Running() ? Running()->GetTime().UnscaledNow() : 0;
            // The time since blinkStart wraps at one second and its first half is on: 1.2 seconds
            // gives 0.2 and shows the cursor, 1.7 gives 0.7 and hides it. Setting blinkStart to
            // now therefore shows it at once.
            on = std::fmod(now - blinkStart, blinkSeconds * 2) < blinkSeconds;
        }
        label->SetCaret(on ? cursor : -1, caretColor);
        // Has to follow SetText, because it measures the layout of the text just set.
        KeepCursorInView(*label, cursor);
    }
    if (auto* hint = placeholder.TryGet()) {
        // Focus alone doesn't hide the placeholder; the first stored or composed character does.
        hint->SetEnabled(text.empty() && !(focused && InputMethods() && !InputMethods()->Composition().empty()));
    }
}

void TextField::KeepCursorInView(Engine::Label& label, int cursor) {
    auto rect = RectTransform::Of(label.Owner());
    if (!rect || label.Wrap() || label.Align() != TextAlign::Left) {
        return;
    }
    // The label's own x is read once, before the first slide. Reading it again later would take an
    // already shifted position as the base, and the shifts would add up.
    if (!scrollKnown) {
        scrollBase = rect->AnchoredPosition().x;
        scrollKnown = true;
    }
    const TextLayout& layout = label.Layout();
    const auto& characters = layout.Characters();
    float pen = 0;
    if (cursor < static_cast<int>(characters.size())) {
        // The pen is the left edge of the character at the cursor or, at the end of the text, the
        // right edge of the last one.
        pen = characters[static_cast<size_t>(std::max(0, cursor))].origin.x;
    } else if (!characters.empty()) {
        pen = characters.back().origin.x + characters.back().advance;
    }
    // The text slides sideways, under the field's mask, so that the cursor stays inside the label's width.
    const float width = std::abs(rect->Size().x);
    // Slides no further than needed. In a width of 100, a pen at 130 gives a scroll of 30; moving
    // the pen back to 50 changes nothing, and moving it to 10 gives 10.
    if (pen - scroll > width) {
        scroll = pen - width;
    } else if (pen - scroll < 0) {
        scroll = pen;
    }
    // After deletions this pulls the text back, so that no gap stays at the right; text that fits
    // has a scroll of 0.
    scroll = std::clamp(scroll, 0.0f, std::max(0.0f, layout.PreferredSize().x - width));
    const glm::vec2 position = rect->AnchoredPosition();
    if (position.x != scrollBase - scroll) {
        rect->SetAnchoredPosition({scrollBase - scroll, position.y});
    }
}

glm::vec4 TextField::ScreenArea() const {
    auto rect = RectTransform::Of(Owner());
    auto canvas = Canvas::Of(Owner());
    if (!rect || !canvas) {
        return glm::vec4(0);
    }
    const auto corners = rect->WorldCorners();
    const glm::vec2 low = canvas->CanvasToScreen(glm::vec2(corners[0]));
    const glm::vec2 high = canvas->CanvasToScreen(glm::vec2(corners[2]));
    // Opposite corners may swap order on the way to the screen, so the smaller coordinates and
    // absolute differences make a position and a positive size.
    return {glm::min(low, high), glm::abs(high - low)};
}

void TextField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // When the field is already focused, a further click only restarts the blink; the caret and
    // the input session stay as they are.
    if (!focused) {
        focused = true;
        caret = static_cast<int>(DecodeUtf8(text).size());
        if (Interface* interface = Interface::OfRunningApplication()) {
            interface->SetFocus(Ref<Selectable>(*this));
        }
        if (TextInput* methods = InputMethods()) {
            // Committed text reaches the field through the input's typed text, as every key's does.
            methods->Start(*this, ScreenArea(), {}, Bind(this, &TextField::Composed));
        }
    }
    blinkStart = Running() ? Running()->GetTime().UnscaledNow() : 0;
    ShowText();
}

void TextField::DeactivateInputField() {
    if (!focused) {
        return;
    }
    // Cleared before the calls below, so that coming back in through OnFocusLost returns at once
    // and onEndEdit is told once for each editing.
    focused = false;
    if (TextInput* methods = InputMethods()) {
        methods->Stop(*this);
    }
    if (Interface* interface = Interface::OfRunningApplication()) {
        interface->ClearFocus(*this);
    }
    ShowText();
    Notify(onEndEdit, *this, "onEndEdit", static_cast<const std::string&>(text));
}

void TextField::OnFocusLost() {
    DeactivateInputField();
}

void TextField::Composed() {
    ShowText();
}

void TextField::Edit(std::u32string next, int caretAfter) {
    if (characterLimit > 0 && static_cast<int>(next.size()) > characterLimit) {
        return;
    }
    // Set before the text, because Set draws the caret along with it. Too long a text was refused
    // above, with the caret left where it was.
    caret = std::clamp(caretAfter, 0, static_cast<int>(next.size()));
    blinkStart = Running() ? Running()->GetTime().UnscaledNow() : 0;
    Set(EncodeUtf8(next), true);
}

void TextField::Insert(std::string_view typed) {
    std::u32string added;
    for (char32_t c : DecodeUtf8(typed)) {
        // One line: line breaks and other control characters are not text here.
        if (c >= 0x20 && c != 0x7f) {
            added += c;
        }
    }
    if (added.empty()) {
        return;
    }
    std::u32string characters = DecodeUtf8(text);
    const int at = std::clamp(caret, 0, static_cast<int>(characters.size()));
    if (characterLimit > 0) {
        // Cuts the addition to what fits, since Edit would refuse the whole of it: with a limit of
        // 5, "abc" and a typed "xyz", the room is 2 and "xy" goes in.
        const int room = characterLimit - static_cast<int>(characters.size());
        if (room <= 0) {
            return;
        }
        if (static_cast<int>(added.size()) > room) {
            added.resize(static_cast<size_t>(room));
        }
    }
    characters.insert(static_cast<size_t>(at), added);
    Edit(std::move(characters), at + static_cast<int>(added.size()));
}

void TextField::Update() {
    Selectable::Update();
    Application* application = Running();
    if (!focused || !application) {
        return;
    }
    Input* input = application->FindService<Input>();
    if (!input) {
        return;
    }
    // OnPointerDown notes the frame of a press on this field, so a press in a frame it didn't note
    // landed elsewhere. This needs the pointer events to arrive before Update in the same frame.
    if (input->GetMouseButtonDown(0) && pressedFrame != application->FrameCount()) {
        DeactivateInputField();
        return;
    }
    std::u32string characters = DecodeUtf8(text);
    const int length = static_cast<int>(characters.size());
    const bool control = input->GetKey("left ctrl") || input->GetKey("right ctrl");
    if (control && input->GetKeyDown("v")) {
        if (TextInput* methods = InputMethods()) {
            Insert(methods->Paste());
        }
    } else if (!input->TypedText().empty()) {
        Insert(input->TypedText());
    }
    // Decoded again, because the insertion above may have changed both the text and the caret.
    characters = DecodeUtf8(text);
    // One of these keys acts per frame, the first in this order. Backspace with the caret at 2 in
    // "abc" erases index 1, leaving "ac" and the caret at 1.
    if (input->GetKeyDown("backspace") && caret > 0) {
        characters.erase(static_cast<size_t>(caret - 1), 1);
        Edit(std::move(characters), caret - 1);
    } else if (input->GetKeyDown("delete") && caret < static_cast<int>(characters.size())) {
        characters.erase(static_cast<size_t>(caret), 1);
        Edit(std::move(characters), caret);
    } else if (input->GetKeyDown("left")) {
        caret = std::max(0, caret - 1);
        blinkStart = application->GetTime().UnscaledNow();
    } else if (input->GetKeyDown("right")) {
        caret = std::min(length, caret + 1);
        blinkStart = application->GetTime().UnscaledNow();
    } else if (input->GetKeyDown("home")) {
        caret = 0;
    } else if (input->GetKeyDown("end")) {
        caret = static_cast<int>(DecodeUtf8(text).size());
    } else if (input->GetKeyDown("return") || input->GetKeyDown("keypad enter")) {
        DeactivateInputField();
        return;
    }
    // Runs each focused frame even without input, as the blink depends on the time.
    ShowText();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (Application* application = Running()) {
        pressedFrame = application->FrameCount();
    }
}

void TextField::OnPointerClick(const PointerEvent& event) {
    if (event.button == 0) {
        ActivateInputField();
    }
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void TextField::OnDisable() {
    // Ends the editing before the base class is disabled, so that the input methods stop and
    // onEndEdit is told.
    DeactivateInputField();
    Selectable::OnDisable();
}

void TextField::Describe(TypeBuilder<TextField>& type) {
    type.Base<Selectable>()
        .Field("textComponent", &TextField::textComponent)
        .Field("placeholder", &TextField::placeholder)
        .Field("text", &TextField::text)
        .Field("contentType", &TextField::contentType)
        .Field("characterLimit", &TextField::characterLimit)
        .Field("caretColor", &TextField::caretColor)
        .Method("ActivateInputField", &TextField::ActivateInputField)
        .Method("DeactivateInputField", &TextField::DeactivateInputField);
}

} // namespace Engine

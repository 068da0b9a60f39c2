/*
 * Passes a window's text and composition events to the one field that has input, and keeps the
 * composition for it to read. Start records the field and its delegates, Handle calls them, and
 * Stop, or the loss of the field, goes through End, which resets everything. The field is held
 * weakly and checked for being alive before an event is delivered or the composition is shown. The
 * platform's functions may be empty; each is tested before it is called.
 */
#include "engine/text/TextInput.h"

#include "engine/core/Log.h"
#include "engine/render/PlatformEvent.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/Window.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace Engine {
namespace {

/// Text from the system, as UTF-8 with "\n" line breaks.
std::string Clean(std::string_view text) {
    // Both "\r\n" and a lone "\r" become one "\n": "a\r\nb\rc" turns into "a\nb\nc".
    std::u32string decoded = DecodeUtf8(text);
    std::u32string lines;
    lines.reserve(decoded.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        if (decoded[i] == U'\r') {
            lines += U'\n';
            if (i + 1 < decoded.size() && decoded[i + 1] == U'\n') {
                ++i;
            }
        } else {
            lines += decoded[i];
        }
    }
    return EncodeUtf8(lines);
}

// An exception from a field's handler is logged and ends here, so it neither leaves Handle nor
// keeps the commit handler from running after a failed composition handler.
template <typename Call>
void Guarded(const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Error("a text field's {} handler failed: {}", what, failure.what());
    } catch (...) {
        Log::Error("a text field's {} handler failed", what);
    }
}

} // namespace

TextInput::TextInput(Platform given) : platform(std::move(given)) {}

TextInput::Platform TextInput::ForWindow(const std::shared_ptr<Window>& window, glm::vec2 screenSize) {
    // The functions hold the window weakly, so they don't keep it alive; once it is gone they do
    // nothing or return an empty string.
    std::weak_ptr<Window> weak = window;
    Platform platform;
    platform.start = [weak, screenSize](glm::vec4 area) {
        if (auto window = weak.lock()) {
            const ScreenMapping mapping(screenSize, glm::vec2(window->Size()), glm::vec2(window->PixelSize()));
            // The screen's y goes up and the window's down: the area's top left is its lowest y plus its height.
            const glm::vec2 topLeft = mapping.ScreenToWindow({area.x, area.y + area.w});
            // The opposite corner is the right edge at the lowest y; the difference of the two
            // mapped corners is the area's size in the window.
            const glm::vec2 bottomRight = mapping.ScreenToWindow({area.x + area.z, area.y});
            window->StartTextInput({topLeft, bottomRight - topLeft});
        }
    };
    platform.stop = [weak] {
        if (auto window = weak.lock()) {
            window->StopTextInput();
        }
    };
    platform.clipboard = [weak] {
        auto window = weak.lock();
        return window ? window->ClipboardText() : std::string();
    };
    return platform;
}

void TextInput::Start(const Object& owner, glm::vec4 area, Delegate<void(std::string_view)> onCommit,
                      Delegate<void()> onComposition) {
    // The owner must be held by a shared_ptr; otherwise this pointer is empty and the next text or
    // composition event ends the input as lost. A field that had input before isn't told: HasInput
    // just turns false for it.
    field = owner.weak_from_this();
    committed = std::move(onCommit);
    composed = std::move(onComposition);
    composition.clear();
    cursor = selection = 0;
    active = true;
    if (platform.start) {
        platform.start(area);
    }
}

void TextInput::End() {
    active = false;
    field.reset();
    committed = {};
    composed = {};
    composition.clear();
    cursor = selection = 0;
    if (platform.stop) {
        platform.stop();
    }
}

void TextInput::Stop(const Object& owner) {
    if (HasInput(owner)) {
        End();
    }
}

bool TextInput::HasInput(const Object& owner) const {
    // An object can be marked destroyed while shared pointers still hold it, so a live pointer
    // alone isn't enough.
    return active && field.lock().get() == &owner && !owner.IsDestroyed();
}

// Unlike Active, this changes state: it ends the input of a field that is gone, which also
// switches the platform's input off.
bool TextInput::Lost() {
    if (!active) {
        return true;
    }
    auto owner = field.lock();
    if (!owner || owner->IsDestroyed()) {
        End();
        return true;
    }
    return false;
}

bool TextInput::Active() const {
    auto owner = field.lock();
    return active && owner && !owner->IsDestroyed();
}

const std::string& TextInput::Composition() const {
    // Gives the returned reference something lasting to refer to when no field is active.
    static const std::string none;
    return Active() ? composition : none;
}

int TextInput::CompositionCursor() const {
    return Active() ? cursor : 0;
}

int TextInput::CompositionSelection() const {
    return Active() ? selection : 0;
}

std::string TextInput::Paste() const {
    return platform.clipboard ? Clean(platform.clipboard()) : std::string();
}

void TextInput::Handle(const PlatformEvent& event) {
    using Kind = PlatformEvent::Kind;
    // The kind is tested first, so that other events don't reach Lost and its side effect.
    if ((event.kind != Kind::Text && event.kind != Kind::Composition) || Lost()) {
        return;
    }
    if (event.kind == Kind::Text) {
        const std::string text = Clean(event.text);
        // What is committed ends the composition it came from.
        const bool hadComposition = !composition.empty();
        composition.clear();
        cursor = selection = 0;
        // Copies, since a handler may stop or restart input.
        auto onComposition = composed;
        auto onCommit = committed;
        // The field hears that the composition is over, and can already read it as empty, before
        // it gets the committed text.
        if (hadComposition && onComposition) {
            Guarded("composition", [&] { onComposition(); });
        }
        if (onCommit && !text.empty()) {
            Guarded("commit", [&] { onCommit(text); });
        }
        return;
    }
    composition = Clean(event.text);
    // Counted in code points, not bytes. The selection may only fill what follows the cursor: with
    // a length of 5 and the cursor at 3, a selection of 4 becomes 2.
    const int length = static_cast<int>(DecodeUtf8(composition).size());
    cursor = std::clamp(event.cursor, 0, length);
    selection = std::clamp(event.selection, 0, length - cursor);
    if (auto onComposition = composed) {
        Guarded("composition", [&] { onComposition(); });
    }
}

} // namespace Engine

#pragma once

#include "engine/core/Delegate.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Object;
class Window;
struct PlatformEvent;

/// What a text field needs from the system's input methods: input switched on while the field has focus, the text
/// being composed with its cursor, the text committed, and the clipboard to paste from. One field has input at a
/// time. A service of the application, fed with the window's events.
class TextInput {
public:
    /// The system side, which tests may stand in for. Areas are x, y, width, height in design pixels of the screen.
    struct Platform {
        std::function<void(glm::vec4 screenArea)> start;
        std::function<void()> stop;
        std::function<std::string()> clipboard;
    };

    explicit TextInput(Platform platform);
    /// The input methods and clipboard of a window whose screen is `screenSize` design pixels.
    static Platform ForWindow(const std::shared_ptr<Window>& window, glm::vec2 screenSize);

    /// Gives input to `field`; `area` is the field on the screen, which the input method's own window keeps clear
    /// of. The field's delegates hear what is committed and when the composition changes. A field that starts
    /// takes input from the one that had it.
    void Start(const Object& field, glm::vec4 area, Delegate<void(std::string_view)> onCommit,
               Delegate<void()> onComposition = {});
    /// Switches input off when `field` has it; a field without input changes nothing.
    void Stop(const Object& field);
    bool HasInput(const Object& field) const;
    bool Active() const;

    /// The text being composed, and its cursor and selection in characters; empty when nothing is, and from the
    /// moment the field with input is destroyed, so that no composition outlives its field.
    const std::string& Composition() const;
    int CompositionCursor() const;
    int CompositionSelection() const;

    /// The clipboard's text, with every line break as "\n" and bytes that aren't UTF-8 replaced; "" when it holds
    /// none.
    std::string Paste() const;

    /// Takes the window's text and composition events; others pass by.
    void Handle(const PlatformEvent& event);

private:
    /// Input stops by itself when its field is destroyed without stopping it.
    bool Lost();
    void End();

    Platform platform;
    std::weak_ptr<const Object> field;
    Delegate<void(std::string_view)> committed;
    Delegate<void()> composed;
    std::string composition;
    int cursor = 0;
    int selection = 0;
    bool active = false;
};

} // namespace Engine

#pragma once

#include <glm/glm.hpp>

#include <string>

namespace Engine {

/// One thing the player or the system did to the window, as the window reports it to the input code.
/// Touches arrive as the pointer's presses and moves.
struct PlatformEvent {
    enum class Kind {
        Quit,    // the window was closed or the system asks the game to end
        Resized, // the window's size in points or pixels changed
        Minimised,
        Restored,
        FocusGained,
        FocusLost,
        KeyDown,
        KeyUp,
        Text,        // typed text, after the keyboard layout and any composition
        Composition, // the text an input method is composing, not yet committed
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel,
    };

    Kind kind = Kind::Quit;
    /// The key's name ("Escape", "Return", "A", "Left"), for key events.
    std::string key;
    /// A key event caused by holding the key down.
    bool repeat = false;
    /// UTF-8, for text and composition events.
    std::string text;
    /// For composition events: the cursor and the length of the selection in the composed text, in characters.
    int cursor = 0;
    int selection = 0;
    /// In window points from the top left, for pointer events; the renderer maps them to the screen.
    glm::vec2 position{0};
    /// Wheel steps, x to the right and y away from the player.
    glm::vec2 wheel{0};
    /// 1 for the primary button, 2 the middle, 3 the secondary, for pointer presses and releases.
    int button = 0;
};

} // namespace Engine

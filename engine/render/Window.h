#pragma once

#include "engine/render/PlatformEvent.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// How the window opens: its size in points and whether it fills the display.
struct WindowOptions {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;

    /// "WxH", each side from 1 to 16384; nothing for anything else.
    static std::optional<glm::ivec2> ParseSize(std::string_view text);
};

/// The game's window and the SDL renderer that draws into it: OpenGL when there is one, software otherwise. It
/// also gathers the system's events each frame and hands them, converted, to one listener.
class Window {
public:
    struct Native;
    using Listener = std::function<void(const PlatformEvent&)>;

    /// Opens the window titled "Quarrow", or returns null with one line in `error` (no display, for instance).
    static std::shared_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size in points, which pointer positions use.
    glm::ivec2 Size() const;
    /// The size in the display's pixels, which drawing uses: larger than Size() on a high-density display.
    glm::ivec2 PixelSize() const;
    bool Minimised() const { return minimised; }
    /// Refreshes a second of the display the window is on; 0 when it cannot tell.
    int RefreshRate() const;
    /// Whether presenting a frame waits for the display's refresh; false when the renderer cannot say.
    bool SetVSync(bool on);
    /// True for the software renderer, false when drawing is accelerated.
    bool IsSoftware() const;
    /// Bumped when what was shown may have been lost or resized, so that the next frame is drawn again.
    uint64_t Version() const { return version; }

    /// Switches the system's input methods on for a text field, keeping their window clear of `area` (x, y, width,
    /// height in points from the top left); text and composition events follow until StopTextInput.
    void StartTextInput(glm::vec4 area);
    void StopTextInput();
    /// The clipboard's text; "" when it holds none.
    std::string ClipboardText() const;
    /// Puts plain text on the clipboard; false, logged, when the system refuses it.
    bool SetClipboardText(const std::string& text);

    void SetListener(Listener value) { listener = std::move(value); }
    /// Gathers the pending events and hands each to the listener; the application calls it once a frame.
    void PumpEvents();

    /// For this folder's sources only: the SDL objects.
    Native& GetNative() const { return *native; }

private:
    Window() = default;
    void Deliver(const PlatformEvent& event);

    std::unique_ptr<Native> native;
    Listener listener;
    bool minimised = false;
    uint64_t version = 1;
};

} // namespace Engine

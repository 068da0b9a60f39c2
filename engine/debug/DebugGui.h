#pragma once

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace Engine {

class Application;
class Input;
class Renderer;
class Time;
class World;

/// The immediate-mode GUI of tool and debug panels: windows, rows, boxes, scroll views, labels, buttons and toggles,
/// drawn over everything at the window's own pixels. A service of the application.
///
/// Panels draw in `onGui`, once a frame, by calling the functions below; what they return (a press, a window moved
/// by dragging) is this frame's. GUI coordinates are the window's pixels from the top left of the screen (the bars
/// left out), y down. A press that begins over a GUI window belongs to the GUI until it is released: while it
/// lasts, that button reads as up to the game (`Input::Captured`).
class DebugGui {
public:
    /// The installed font that serves Chinese and Latin alike.
    static constexpr std::string_view systemFontFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
    /// The height of text, in pixels.
    static constexpr float fontPixels = 18;

    /// Reads `fontFile` for its common Chinese and Latin glyphs at the first frame that has a panel; one that
    /// can't be read is logged then and the library's own Latin font stands in. Adds the object that draws the GUI
    /// to the world's kept scene.
    DebugGui(const Time& time, Input& input, Renderer& renderer, World& world,
             const std::filesystem::path& fontFile = std::filesystem::path(systemFontFile));
    ~DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    /// Where panels draw: called once a frame, from EndFrame.
    Chain<> onGui;

    /// Starts the GUI's frame from this frame's pointer and decides which presses are the GUI's. Runs in the early
    /// phase, once every platform event of the frame is in and before anything polls the input.
    void BeginFrame();
    /// Runs `onGui`, lays the frame out and hands it to the screen pass. Runs in the layout phase.
    void EndFrame();

    /// The GUI's area: the screen, in the window's pixels.
    glm::vec2 DisplaySize() const;

    // Layout. Each calls `content` to fill what it draws. Called outside the GUI's frame, each logs an error and
    // draws nothing. Items inside a window or a column go one under the other.

    /// A window titled `title` at `rect` (x, y, width, height), known by `id`; returns where it is after this frame.
    /// The player drags it by any part that is not a widget. A `rect` that differs from the one last returned
    /// moves it there.
    glm::vec4 Window(int id, const glm::vec4& rect, std::string_view title, const std::function<void()>& content);
    /// What `content` draws, side by side.
    void Row(const std::function<void()>& content);
    /// What `content` draws, one under the other: a column inside a row.
    void Column(const std::function<void()>& content);
    /// A framed group, as large as its content.
    void Box(const std::function<void()>& content);
    /// A framed area across the width left, `height` pixels tall (0: the rest of the window), whose content
    /// scrolls. `scroll` is the offset of the content in pixels; returns the offset after this frame, which the
    /// scroll bars may have moved.
    glm::vec2 ScrollView(glm::vec2 scroll, float height, const std::function<void()>& content);
    /// Empty space along the row or column.
    void Space(float pixels);

    // Widgets. Text is UTF-8; a button's or a toggle's text hides what follows a "##", as the library does.

    void Label(std::string_view text);
    void Label(std::string_view text, const Color& color);
    /// True in the frame in which a press that began on the button ends over it.
    bool Button(std::string_view text);
    bool Button(std::string_view text, const Color& textColor);
    /// A check box with its text: returns its state after this frame's clicks.
    bool Toggle(std::string_view text, bool on);

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Adds the debug GUI to `app` as a service, its frame beginning in the early phase and ending in the layout phase.
/// The renderer must already be a service.
DebugGui& AddDebugGui(Application& app, Input& input, Renderer& renderer);

} // namespace Engine

#pragma once

#include <glm/glm.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    glm::vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The polled state of keys, buttons, the pointer and touches. Keys are named as the platform layer and the driver
/// report them, in lower case: "escape", "return", "space", "a", "left". The platform layer (or the driver) feeds it
/// events; scripts ask what went down or up this frame. Keys don't repeat; escape is the back key.
class Input {
public:
    // Fed by the platform, in screen coordinates of the design size (origin lower left, y up).
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    void ButtonDown(int button, glm::vec2 position);
    void ButtonUp(int button, glm::vec2 position);
    void PointerMoved(glm::vec2 position);
    /// Wheel steps: x to the right, y away from the player.
    void Scrolled(glm::vec2 steps);
    void TextEntered(std::string_view text);

    /// Forgets this frame's edges, once every script has seen them: called by the application after each frame.
    void EndFrame();
    /// A touch's "began" lasts exactly one physics step.
    void AfterFixedStep();

    bool GetKey(std::string_view key) const { return held.count(std::string(key)) > 0; }
    bool GetKeyDown(std::string_view key) const { return downs.count(std::string(key)) > 0; }
    bool GetKeyUp(std::string_view key) const { return ups.count(std::string(key)) > 0; }
    bool GetMouseButton(int button) const { return Visible(button) && buttons[button]; }
    bool GetMouseButtonDown(int button) const { return Visible(button) && buttonDowns[button]; }
    bool GetMouseButtonUp(int button) const { return Visible(button) && buttonUps[button]; }
    bool BackPressed() const { return GetKeyDown("escape"); }
    glm::vec2 MousePosition() const { return pointer; }
    /// Wheel steps this frame.
    glm::vec2 ScrollDelta() const { return scroll; }
    const std::vector<Touch>& Touches() const { return Visible(0) ? touches : noTouches; }
    /// Text typed this frame, in UTF-8.
    const std::string& TypedText() const { return typed; }

    /// A captured button reads as up, with no edges, to everyone who polls, and the left button's touch is hidden
    /// with it: the debug GUI holds the presses that began over its windows. The state goes on underneath.
    void SetCaptured(int button, bool captured);
    bool Captured(int button) const { return button >= 0 && button < 3 && captured[button]; }

private:
    bool Visible(int button) const { return button >= 0 && button < 3 && !captured[button]; }

    std::set<std::string, std::less<>> held, downs, ups;
    bool buttons[3]{}, buttonDowns[3]{}, buttonUps[3]{};
    glm::vec2 pointer{0};
    glm::vec2 scroll{0};
    std::vector<Touch> touches;
    std::string typed;
    bool captured[3]{};
    /// Always empty: what Touches() shows while the left button is captured.
    std::vector<Touch> noTouches;
};

} // namespace Engine

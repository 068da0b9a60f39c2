/*
 * Turns key, button, pointer, wheel and text events into state that is polled each frame. An event
 * changes lasting state (held, buttons, pointer) and raises edges such as downs and ups, which
 * stay until EndFrame clears them, so EndFrame must come after the last reader of the frame. The
 * left button doubles as touch 0, whose phase moves on with the button, the pointer, EndFrame and
 * AfterFixedStep.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

void Input::KeyDown(std::string_view key) {
    std::string name(key);
    // A down edge comes only from a key that was not yet held, so a second KeyDown before the
    // KeyUp changes nothing.
    if (held.insert(name).second) {
        downs.insert(name);
    }
}

void Input::KeyUp(std::string_view key) {
    std::string name(key);
    if (held.erase(name) > 0) {
        ups.insert(name);
    }
}

void Input::ButtonDown(int button, glm::vec2 position) {
    pointer = position;
    if (button < 0 || button >= 3 || buttons[button]) {
        return;
    }
    buttons[button] = buttonDowns[button] = true;
    if (button == 0) {
        // A touch that ended earlier this frame stays listed until EndFrame; it goes now, so that
        // two touches never share id 0.
        std::erase_if(touches, [](const Touch& touch) { return touch.id == 0; });
        touches.push_back({0, position, TouchPhase::Began});
    }
}

void Input::ButtonUp(int button, glm::vec2 position) {
    pointer = position;
    if (button < 0 || button >= 3 || !buttons[button]) {
        return;
    }
    buttons[button] = false;
    buttonUps[button] = true;
    if (button == 0) {
        for (Touch& touch : touches) {
            if (touch.id == 0) {
                touch.position = position;
                touch.phase = TouchPhase::Ended;
            }
        }
    }
}

void Input::PointerMoved(glm::vec2 position) {
    pointer = position;
    for (Touch& touch : touches) {
        if (touch.id == 0 && touch.phase != TouchPhase::Ended) {
            touch.position = position;
            // Began outlasts a move, so the next physics step still sees a press that moved at
            // once.
            if (touch.phase != TouchPhase::Began) {
                touch.phase = TouchPhase::Moved;
            }
        }
    }
}

void Input::Scrolled(glm::vec2 steps) {
    scroll += steps;
}

void Input::TextEntered(std::string_view text) {
    typed += text;
}

void Input::SetCaptured(int button, bool value) {
    if (button >= 0 && button < 3) {
        captured[button] = value;
    }
}

void Input::EndFrame() {
    downs.clear();
    ups.clear();
    std::fill(std::begin(buttonDowns), std::end(buttonDowns), false);
    std::fill(std::begin(buttonUps), std::end(buttonUps), false);
    typed.clear();
    scroll = glm::vec2(0);
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        if (touch.phase == TouchPhase::Moved) {
            touch.phase = TouchPhase::Stationary;
        }
    }
}

void Input::AfterFixedStep() {
    for (Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            touch.phase = TouchPhase::Stationary;
        }
    }
}

} // namespace Engine

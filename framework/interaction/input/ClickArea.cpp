/*
 * Runs the matching call list for a press, release or click, once IsLeftMouse has confirmed button
 * 0; buttons 1 and 2 end there.
 */
#include "framework/interaction/input/ClickArea.h"

namespace OrlimGame {

void ClickArea::OnPointerDown(const Engine::PointerEvent& event) {
    if (IsLeftMouse(event)) {
        pressHandles.Invoke();
    }
}

void ClickArea::OnPointerUp(const Engine::PointerEvent& event) {
    if (IsLeftMouse(event)) {
        releaseHandles.Invoke();
    }
}

void ClickArea::OnPointerClick(const Engine::PointerEvent& event) {
    if (IsLeftMouse(event)) {
        clickHandles.Invoke();
    }
}

} // namespace OrlimGame

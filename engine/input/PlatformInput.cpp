/*
 * Sorts one window event by its kind and passes it on: window state to the application, keys, text
 * and pointer to Input. Key names are lowered, buttons renumbered and pointer positions sent
 * through the mapping, while wheel steps pass unchanged.
 */
#include "engine/input/PlatformInput.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/PlatformEvent.h"
#include "engine/render/ScreenMapping.h"

#include <cctype>

namespace Engine {
namespace {

std::string KeyName(const std::string& key) {
    std::string name;
    for (char c : key) {
        // tolower needs a value that fits an unsigned char, so a negative char is converted first.
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

// The window numbers buttons 1 primary, 2 middle, 3 secondary; scripts ask for 0 left, 1 right, 2 middle.
int Button(int platformButton) {
    switch (platformButton) {
    case 1: return 0;
    case 2: return 2;
    case 3: return 1;
    // Other buttons become -1, which Input turns away after it has taken the pointer position.
    default: return -1;
    }
}

} // namespace

void HandlePlatformEvent(const PlatformEvent& event, Input& input, Application& app, const ScreenMapping& mapping) {
    using Kind = PlatformEvent::Kind;
    switch (event.kind) {
    case Kind::Quit: app.RequestQuit(); break;
    case Kind::Minimised: app.NotifyPause(true); break;
    case Kind::Restored: app.NotifyPause(false); break;
    case Kind::FocusGained: app.NotifyFocus(true); break;
    case Kind::FocusLost: app.NotifyFocus(false); break;
    case Kind::KeyDown:
        // Without this, a repeat of a key whose first press never reached Input would count as a
        // new press.
        if (!event.repeat) {
            input.KeyDown(KeyName(event.key));
        }
        break;
    case Kind::KeyUp: input.KeyUp(KeyName(event.key)); break;
    case Kind::Text: input.TextEntered(event.text); break;
    case Kind::PointerDown: input.ButtonDown(Button(event.button), mapping.WindowToScreen(event.position)); break;
    case Kind::PointerUp: input.ButtonUp(Button(event.button), mapping.WindowToScreen(event.position)); break;
    case Kind::PointerMove: input.PointerMoved(mapping.WindowToScreen(event.position)); break;
    case Kind::Wheel: input.Scrolled(event.wheel); break;
    case Kind::Resized:
    case Kind::Composition: break;
    }
}

} // namespace Engine

#pragma once

namespace Engine {

class Application;
class Input;
class ScreenMapping;
struct PlatformEvent;

/// Turns what the window reports into input and the application's notices: keys and text, the pointer mapped from
/// window points to the screen, the window's close, minimising and focus.
void HandlePlatformEvent(const PlatformEvent& event, Input& input, Application& app, const ScreenMapping& mapping);

} // namespace Engine

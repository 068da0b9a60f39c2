#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// Tells the window controller the screen and template names of the module's seven windows; once a run.
void RegisterComplianceWindows();

/// Waits for the end of the frame, when the new text has been laid out, and scrolls the view to its top.
Engine::Task<> ScrollToTopAtFrameEnd(Engine::Ref<Engine::ScrollView> scrollRect);

} // namespace OrlimGame::AntiAddiction

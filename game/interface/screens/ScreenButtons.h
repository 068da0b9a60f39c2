#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace Engine {
class Button;
}

namespace OrlimGame {
class ReferenceCollector;
}

namespace Quarrow {

/// Binds a click action to the button of a screen's named part: the rule that the views and the windows share.
namespace ScreenButtons {

/// The button of the part, its click event given the action; nothing, with the error line naming the screen's type,
/// when the template has no such button.
Engine::Ref<Engine::Button> Bind(const std::type_info& screen,
                                 const Engine::Ref<OrlimGame::ReferenceCollector>& collector,
                                 const std::string& btnName, std::function<void()> onClick);
/// The error line for a part that is missing.
void ReportMissing(const std::type_info& screen, const std::string& btnName);

} // namespace ScreenButtons

} // namespace Quarrow

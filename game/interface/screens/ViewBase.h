#pragma once

#include "engine/core/Ref.h"
#include "framework/core/screens/OrlimScreen.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
}

namespace OrlimGame {
class ReferenceCollector;
}

namespace Quarrow {

/// The base of the game's full-screen views: the framework's view with its buttons bound by part name.
class ViewBase : public OrlimGame::OrlimView {
public:
    /// The part's button with the action on its click; nothing, logged, when the template lacks it.
    Engine::Ref<Engine::Button> AddClickListener(const Engine::Ref<OrlimGame::ReferenceCollector>& collector,
                                                 const std::string& btnName, std::function<void()> onClick);
};

} // namespace Quarrow

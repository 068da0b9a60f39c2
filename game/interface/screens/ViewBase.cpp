/*
 * Passes button binding on to ScreenButtons.
 */
#include "game/interface/screens/ViewBase.h"

#include "engine/ui/Button.h"
#include "game/interface/screens/ScreenButtons.h"

namespace Quarrow {

Engine::Ref<Engine::Button> ViewBase::AddClickListener(const Engine::Ref<OrlimGame::ReferenceCollector>& collector,
                                                       const std::string& btnName, std::function<void()> onClick) {
    // typeid of the dereferenced pointer gives the derived class, so the log names MenuView, for
    // example, not ViewBase.
    return ScreenButtons::Bind(typeid(*this), collector, btnName, std::move(onClick));
}

} // namespace Quarrow

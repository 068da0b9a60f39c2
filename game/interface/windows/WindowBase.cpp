/*
 * Binds a window's named button to a handler through the helper that screens use; typeid(*this)
 * passes the type of the derived window, not WindowBase.
 */
#include "game/interface/windows/WindowBase.h"

#include "engine/ui/Button.h"
#include "game/interface/screens/ScreenButtons.h"

namespace Quarrow {

Engine::Ref<Engine::Button> WindowBase::AddClickListener(const Engine::Ref<OrlimGame::ReferenceCollector>& collector,
                                                         const std::string& btnName, std::function<void()> onClick) {
    return ScreenButtons::Bind(typeid(*this), collector, btnName, std::move(onClick));
}

} // namespace Quarrow

/*
 * Ties the back key to the frame loop and passes each press on. OnInit subscribes OnUpdate to the
 * driver; a subclass overrides OnUpdate to detect the key and calls Back, which tries the game
 * centre first and dispatches an event if that fails. The service and the mini-game close action
 * live in the run's state.
 */
#include "framework/core/back/BaseBackManager.h"

#include "framework/core/DriverManager.h"
#include "framework/core/EventName.h"
#include "framework/core/GameCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"

namespace OrlimGame {
namespace {

/// Where the registry keeps the open mini-game panel's close action.
struct MiniGameRootCloseHolder {
    Engine::Delegate<void()> action;
};

} // namespace

void BaseBackManager::OnInit() {
    // Tried only once, so the driver must be registered before Create is called.
    if (auto driver = Visitor::Driver()) {
        driver->AddFrameUpdate(DriverManager::Action::Bind(this, &BaseBackManager::OnUpdate));
    }
}

void BaseBackManager::Back() {
    // Keeps the service alive to the end of the call, even if a handler replaces it in the
    // registry.
    auto pin = shared_from_this();
    const auto& hub = Visitor::GameCenter();
    if (!hub || !hub->UIBack()) {
        DispatchEvent(EventName::CUSTOM_BACK);
    }
}

const std::shared_ptr<BaseBackManager>& Visitor::Back() {
    return RunState::Of().Slot<BaseBackManager>();
}

void Visitor::SetBack(std::shared_ptr<BaseBackManager> value) {
    RunState::Of().Slot<BaseBackManager>() = std::move(value);
}

Engine::Delegate<void()> Visitor::MiniGameRootClose() {
    const auto& holder = RunState::Of().Slot<MiniGameRootCloseHolder>();
    return holder ? holder->action : Engine::Delegate<void()>();
}

void Visitor::SetMiniGameRootClose(Engine::Delegate<void()> value) {
    auto& holder = RunState::Of().Slot<MiniGameRootCloseHolder>();
    if (!holder) {
        holder = std::make_shared<MiniGameRootCloseHolder>();
    }
    holder->action = std::move(value);
}

} // namespace OrlimGame

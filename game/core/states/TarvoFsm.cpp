/*
 * Keeps states under text names and switches between them, logging an unknown or repeated name
 * where the type-keyed machine raises an error. AddState runs no hook; Change runs OnLeave,
 * replaces _current, then runs OnEnter.
 */
#include "game/core/states/TarvoFsm.h"

#include "engine/core/Log.h"

namespace Quarrow {

void TarvoFsm::AddState(const std::string& stateName, IFsmState& state) {
    if (_states.contains(stateName)) {
        Engine::Log::Error("Same State Name Already Exist ! {}", stateName);
        return;
    }
    _states.insert_or_assign(stateName, HeldState(state));
}

void TarvoFsm::Change(const std::string& stateName) {
    auto found = _states.find(stateName);
    if (found == _states.end()) {
        Engine::Log::Error("Fsm State Not Exist! {}", stateName);
        return;
    }
    // A copy: the hooks may change the dictionary.
    HeldState next = found->second;
    if (IFsmState* leaving = Current()) {
        leaving->OnLeave();
    }
    _current = next;
    if (IFsmState* entering = next.Get()) {
        entering->OnEnter();
    }
}

IFsmState* TarvoFsm::GetState(const std::string& stateName) const {
    auto found = _states.find(stateName);
    return found == _states.end() ? nullptr : found->second.Get();
}

void TarvoFsm::ShutDown() {
    // The states are moved out and _current is cleared before the hooks, so a hook that asks the
    // machine finds it empty, and one that adds a state does not disturb the loop.
    auto states = std::move(_states);
    _states.clear();
    _current.reset();
    for (const auto& [name, held] : states) {
        if (IFsmState* state = held.Get()) {
            state->OnShutDown();
        }
    }
}

} // namespace Quarrow

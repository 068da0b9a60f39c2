/*
 * Runs a state machine that keeps one state per class, found by the object's run-time type.
 * AddState runs OnInit and stores the state, Change leaves the current state and enters the stored
 * one, and ShutDown leaves the current state and then shuts the stored ones down. HeldState
 * settles who owns a state, and FsmType supplies the class names for the error texts.
 */
#include "game/core/states/Fsm.h"

#include "engine/core/Application.h"
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Quarrow {

std::string FsmType::FullName() const {
    return FullName(type);
}

std::string FsmType::FullName(std::type_index type) {
    if (auto* app = Engine::Application::Current()) {
        if (auto info = app->Types().Find(type)) {
            return info->name;
        }
    }
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer or null, so the text is copied into name before
    // std::free releases it; on failure the raw type name is used.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

HeldState::HeldState(IFsmState& state) {
    auto* object = dynamic_cast<Engine::Object*>(&state);
    if (!object) {
        throw FsmError(FsmType::FullName(typeid(state)) + " is not an engine object and cannot be a state");
    }
    ref = Engine::Ref<Engine::Object>(object);
    if (!dynamic_cast<Engine::Component*>(object)) {
        keep = ref.Pin();
    }
}

IFsmState* HeldState::Get() const {
    return dynamic_cast<IFsmState*>(ref.TryGet());
}

IFsmState* Fsm<void>::Current() const {
    return _current ? _current->Get() : nullptr;
}

void Fsm<void>::AddState(IFsmState& state) {
    const std::type_index type = typeid(state);
    if (_states.contains(type)) {
        throw FsmError(FsmType::FullName(type) + " Fsm State Already Exist !");
    }
    // Built before OnInit, so an object that cannot be a state raises before its hook runs.
    HeldState held(state);
    state.OnInit();
    _states.insert_or_assign(type, std::move(held));
}

void Fsm<void>::RequireState(const FsmType& type) const {
    if (!type.isState) {
        throw FsmError(type.FullName() + " Is Not Assigned From " + FsmType::FullName(typeid(IFsmState)));
    }
}

void Fsm<void>::Change(FsmType type) {
    RequireState(type);
    auto found = _states.find(type.type);
    if (found == _states.end()) {
        throw FsmError("Next State " + type.FullName() + " Is Invalid !");
    }
    // A copy: the hooks may change the dictionary.
    HeldState next = found->second;
    if (IFsmState* leaving = Current()) {
        leaving->OnLeave();
    }
    // Replaced between the two hooks: OnLeave still finds the old state as the current one, and
    // OnEnter already finds the new one.
    _current = next;
    if (IFsmState* entering = next.Get()) {
        entering->OnEnter();
    }
}

void Fsm<void>::RemoveState(FsmType type) {
    RequireState(type);
    if (!_states.contains(type.type)) {
        throw FsmError(type.FullName() + " Fsm State Is Not State Of FSM " + FsmType::FullName(typeid(*this)) + " ! ");
    }
    // Only the dictionary entry goes, and no hook runs; a removed state that is current stays in
    // _current until the next Change or ShutDown.
    _states.erase(type.type);
}

IFsmState* Fsm<void>::GetState(FsmType type) const {
    RequireState(type);
    auto found = _states.find(type.type);
    return found == _states.end() ? nullptr : found->second.Get();
}

void Fsm<void>::ShutDown() {
    if (IFsmState* leaving = Current()) {
        leaving->OnLeave();
    }
    _current.reset();
    // Moved out first, so that a hook which adds or removes states does not disturb the loop.
    auto states = std::move(_states);
    _states.clear();
    for (const auto& [type, held] : states) {
        if (IFsmState* state = held.Get()) {
            state->OnShutDown();
        }
    }
}

} // namespace Quarrow

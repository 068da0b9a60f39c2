#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Quarrow {

/// What every state of the game's two machines answers. Every state is also an engine object: a machine holds the
/// scene's state components weakly and owns the others.
class IFsmState {
public:
    virtual ~IFsmState() = default;
    virtual void OnInit() = 0;
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void OnShutDown() = 0;
};

/// A state that is not a scene component, made with Engine::Make or by a machine's AddState<T>(). `FsmState<>` is the
/// plain kind; `FsmState<M>` also knows the machine it belongs to.
template <typename T = void>
class FsmState;

template <>
class FsmState<void> : public Engine::Object, public IFsmState {
public:
    void OnInit() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnShutDown() override {}
};

template <typename T>
class FsmState : public FsmState<void> {
public:
    explicit FsmState(Engine::Ref<T> fsm) : Fsm(std::move(fsm)) {}

    Engine::Ref<T> Fsm;
};

} // namespace Quarrow

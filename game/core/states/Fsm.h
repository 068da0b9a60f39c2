#pragma once

#include "framework/core/tools/OrderedDictionary.h"
#include "game/core/states/FsmState.h"

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Quarrow {

/// The misuse of the type-keyed machine: a programming error, raised to the caller.
class FsmError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A class as the type-keyed machine takes it: its identity, and whether it is a state at all.
struct FsmType {
    std::type_index type;
    bool isState = false;

    template <typename T>
    static FsmType Of() {
        return {typeid(T), std::derived_from<T, IFsmState>};
    }
    static FsmType Of(const IFsmState& state) { return {typeid(state), true}; }
    /// The registered name ("Quarrow.Idle"), else the C++ name.
    std::string FullName() const;
    static std::string FullName(std::type_index type);
};

/// A state as a machine keeps it: a scene component weakly, since its scene owns it, and any other state strongly.
class HeldState {
public:
    /// Raises FsmError for a state that is not an engine object owned by a shared pointer.
    explicit HeldState(IFsmState& state);
    HeldState() = default;
    /// Null once a component state was destroyed.
    IFsmState* Get() const;

private:
    Engine::Ref<Engine::Object> ref;
    std::shared_ptr<Engine::Object> keep;
};

/// The machine keyed by the state's class: one state per class, switched by class. Misuse raises FsmError.
class IFsm {
public:
    virtual ~IFsm() = default;

    /// Null when there is none, or when its component was destroyed.
    virtual IFsmState* Current() const = 0;
    virtual int StateCount() const = 0;
    /// Runs the state's OnInit, then keeps it under its class.
    virtual void AddState(IFsmState& state) = 0;
    virtual void Change(FsmType type) = 0;
    virtual void RemoveState(FsmType type) = 0;
    virtual IFsmState* GetState(FsmType type) const = 0;
    virtual bool Contains(std::type_index type) const = 0;
    /// Leaves the current state, then shuts every state down and forgets them all.
    virtual void ShutDown() = 0;
    /// The class named in the errors of the templates below.
    virtual std::type_index MachineType() const = 0;

    template <std::derived_from<IFsmState> T>
    T& AddState() {
        auto state = Engine::Make<T>();
        AddState(*state);
        return *state;
    }
    template <typename T>
    void Change() {
        if (!Contains(typeid(T))) {
            throw FsmError(FsmType::FullName(MachineType()) + " Next State Is Invalid !");
        }
        Change(FsmType::Of<T>());
    }
    template <typename T>
    void RemoveState() {
        if (!Contains(typeid(T))) {
            throw FsmError(FsmType::Of<T>().FullName() + " Fsm State Is Invalid ! ");
        }
        RemoveState(FsmType::Of<T>());
    }
    /// Null when absent; raises std::bad_cast when the state kept under T is not a T.
    template <typename T>
    T* GetState() const {
        IFsmState* state = GetState(FsmType::Of<T>());
        if (!state) {
            return nullptr;
        }
        return &dynamic_cast<T&>(*state);
    }
    template <typename T>
    bool Contains() const {
        return Contains(typeid(T));
    }
};

/// The type-keyed machine. `Fsm<>` is the plain one; `Fsm<T>` also has an owner.
template <typename T = void>
class Fsm;

template <>
class Fsm<void> : public Engine::Object, public IFsm {
public:
    using IFsm::AddState;
    using IFsm::Change;
    using IFsm::Contains;
    using IFsm::GetState;
    using IFsm::RemoveState;

    IFsmState* Current() const override;
    int StateCount() const override { return static_cast<int>(_states.size()); }
    void AddState(IFsmState& state) override;
    void Change(FsmType type) override;
    void RemoveState(FsmType type) override;
    IFsmState* GetState(FsmType type) const override;
    bool Contains(std::type_index type) const override { return _states.contains(type); }
    void ShutDown() override;
    std::type_index MachineType() const override { return typeid(*this); }

private:
    void RequireState(const FsmType& type) const;

    OrlimGame::OrderedDictionary<std::type_index, HeldState> _states;
    std::optional<HeldState> _current;
};

template <typename T>
class Fsm : public Fsm<void> {
public:
    explicit Fsm(Engine::Ref<T> owner) : _owner(std::move(owner)) {}
    const Engine::Ref<T>& Owner() const { return _owner; }

private:
    Engine::Ref<T> _owner;
};

} // namespace Quarrow

#pragma once

#include "game/core/flow/IFlow.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace Engine {
struct TypeInfo;
}

namespace Quarrow {

/// The flow machine: one instance of each flow type, one of them current.
class IFlowManager {
public:
    virtual ~IFlowManager() = default;

    virtual const std::shared_ptr<IFlow>& Current() const = 0;

    /// A new T registered, or the one registered already (which is logged).
    template <typename T>
        requires std::is_base_of_v<IFlow, T>
    std::shared_ptr<T> Register();
    /// Keeps the registered one when the flow's type has one already.
    virtual void Register(std::shared_ptr<IFlow> flow) = 0;

    template <typename T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Get(typeid(T)));
    }
    virtual std::shared_ptr<IFlow> Get(std::type_index type) const = 0;

    /// Makes T current, creating and registering it first when needed; nothing when it is current already.
    template <typename T>
        requires std::is_base_of_v<IFlow, T>
    void Change() {
        ChangeTo(typeid(T), [] { return std::static_pointer_cast<IFlow>(Engine::Make<T>()); });
    }
    /// The same for a described type; one that is no flow is logged and changes nothing.
    virtual void Change(const Engine::TypeInfo& type) = 0;

    template <typename T>
    bool Contains() const {
        return Contains(typeid(T));
    }
    virtual bool Contains(std::type_index type) const = 0;

    /// Shuts the flow down and forgets it; the current flow stays as it is, even when it was this one.
    template <typename T>
    bool Remove() {
        return Remove(typeid(T));
    }
    virtual bool Remove(std::type_index type) = 0;

    /// Shuts every flow down, leaving none, and forgets them all.
    virtual void ShutDown() = 0;

protected:
    using Factory = std::shared_ptr<IFlow> (*)();
    virtual void ChangeTo(std::type_index type, Factory create) = 0;
    virtual std::shared_ptr<IFlow> RegisterNew(std::type_index type, Factory create) = 0;
};

template <typename T>
    requires std::is_base_of_v<IFlow, T>
std::shared_ptr<T> IFlowManager::Register() {
    return std::static_pointer_cast<T>(
        RegisterNew(typeid(T), [] { return std::static_pointer_cast<IFlow>(Engine::Make<T>()); }));
}

} // namespace Quarrow

#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/TypeName.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace OrlimGame {

/// A value of any type, for listeners that take whatever an event carries. A post of a plain value boxes it.
using AnyValue = std::any;

/// The listener shapes: no argument, or one to three typed arguments.
template <typename... Args>
using EventHandle = Engine::Delegate<void(Args...)>;

/// Raised when listeners of two shapes meet under one event name.
class EventShapeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Events by name. All listeners of one name share one shape; a post calls them at once, inside the post, over a
/// snapshot of the chain, so that listeners added or removed meanwhile take effect from the next post.
class EventCenter {
public:
    EventCenter() = default;
    EventCenter(const EventCenter&) = delete;
    EventCenter& operator=(const EventCenter&) = delete;

    template <typename... Args>
    void AddListener(const std::string& eventName, EventHandle<Args...> handle);
    template <typename... Args>
    void RemoveListener(const std::string& eventName, const EventHandle<Args...>& handle);

    void PostEvent(const std::string& eventName);
    template <typename T>
    void PostEvent(const std::string& eventName, const T& value);
    template <typename T1, typename T2>
    void PostEvent(const std::string& eventName, const T1& value1, const T2& value2);
    template <typename T1, typename T2, typename T3>
    void PostEvent(const std::string& eventName, const T1& value1, const T2& value2, const T3& value3);

    /// Drops the name and all its listeners.
    void RemoveEvent(const std::string& eventName);
    void RemoveAllEvent();
    /// How many listeners the name has now: for tests and diagnostics.
    size_t ListenerCount(const std::string& eventName) const;

private:
    struct Entry {
        std::type_index shape = typeid(void);
        std::string shapeName;
        std::shared_ptr<void> chain;
        std::function<size_t(const void*)> count;
    };

    template <typename... Args>
    static std::string ShapeName();
    template <typename... Args>
    static Engine::Chain<Args...>* ChainOf(Entry& entry);
    Entry* Find(const std::string& eventName);
    bool Live(const Entry& entry) const { return entry.chain && entry.count(entry.chain.get()) > 0; }

    // Made on the first listener, as before: a center that never had one holds no table.
    std::optional<std::map<std::string, Entry, std::less<>>> eventHandles;
};

template <typename... Args>
std::string EventCenter::ShapeName() {
    if constexpr (sizeof...(Args) == 0) {
        return "EventHandle";
    } else {
        std::string name = "EventHandle<";
        bool first = true;
        ((name += (first ? "" : ","), name += std::is_same_v<Args, AnyValue> ? "object" : TypeName(typeid(Args)),
          first = false),
         ...);
        return name + ">";
    }
}

template <typename... Args>
Engine::Chain<Args...>* EventCenter::ChainOf(Entry& entry) {
    return entry.shape == typeid(void(Args...)) ? static_cast<Engine::Chain<Args...>*>(entry.chain.get()) : nullptr;
}

template <typename... Args>
void EventCenter::AddListener(const std::string& eventName, EventHandle<Args...> handle) {
    if (!eventHandles) {
        eventHandles.emplace();
    }
    Entry& entry = (*eventHandles)[eventName];
    if (Live(entry) && entry.shape != typeid(void(Args...))) {
        throw EventShapeError(
            fmt::format("尝试添加两种不同类型的委托,委托1为{}，委托2为{}", entry.shapeName, ShapeName<Args...>()));
    }
    if (entry.shape != typeid(void(Args...))) {
        // The first listener of an empty chain fixes the name's shape until it is empty again.
        entry.shape = typeid(void(Args...));
        entry.shapeName = ShapeName<Args...>();
        entry.chain = std::make_shared<Engine::Chain<Args...>>();
        entry.count = [](const void* chain) { return static_cast<const Engine::Chain<Args...>*>(chain)->Count(); };
    }
    ChainOf<Args...>(entry)->Add(std::move(handle));
}

template <typename... Args>
void EventCenter::RemoveListener(const std::string& eventName, const EventHandle<Args...>& handle) {
    Entry* entry = Find(eventName);
    if (!entry || !entry->chain) {
        return;
    }
    if (Live(*entry) && entry->shape != typeid(void(Args...))) {
        throw EventShapeError(fmt::format("尝试移除不同类型的事件，事件名{},已存储的委托类型{},当前事件委托{}",
                                          eventName, entry->shapeName, ShapeName<Args...>()));
    }
    if (auto* chain = ChainOf<Args...>(*entry)) {
        chain->Remove(handle);
    }
}

template <typename T>
void EventCenter::PostEvent(const std::string& eventName, const T& value) {
    Entry* entry = Find(eventName);
    if (!entry || !Live(*entry)) {
        return;
    }
    if (auto* exact = ChainOf<T>(*entry)) {
        auto chain = *exact;
        chain(value);
    } else if (auto* any = ChainOf<AnyValue>(*entry)) {
        auto chain = *any;
        chain(AnyValue(value));
    } else {
        throw EventShapeError(fmt::format("事件{}包含着不同类型的委托{}", eventName, entry->shapeName));
    }
}

template <typename T1, typename T2>
void EventCenter::PostEvent(const std::string& eventName, const T1& value1, const T2& value2) {
    Entry* entry = Find(eventName);
    if (!entry || !Live(*entry)) {
        return;
    }
    auto* exact = ChainOf<T1, T2>(*entry);
    if (!exact) {
        throw EventShapeError(fmt::format("事件{}包含着不同类型的委托{}", eventName, entry->shapeName));
    }
    auto chain = *exact;
    chain(value1, value2);
}

template <typename T1, typename T2, typename T3>
void EventCenter::PostEvent(const std::string& eventName, const T1& value1, const T2& value2, const T3& value3) {
    Entry* entry = Find(eventName);
    if (!entry || !Live(*entry)) {
        return;
    }
    auto* exact = ChainOf<T1, T2, T3>(*entry);
    if (!exact) {
        throw EventShapeError(fmt::format("事件{}包含着不同类型的委托{}", eventName, entry->shapeName));
    }
    auto chain = *exact;
    chain(value1, value2, value3);
}

} // namespace OrlimGame

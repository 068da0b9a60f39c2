#pragma once

#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <typeindex>

namespace Engine {

/// The kinds of value a tween animates; colours are vec4 and rotations go through vec3 Euler angles.
template <typename V>
concept TweenValue =
    std::same_as<V, float> || std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3> || std::same_as<V, glm::vec4>;

namespace Detail {

template <TweenValue V>
glm::vec4 Widen(const V& value) {
    if constexpr (std::same_as<V, float>) {
        return {value, 0, 0, 0};
    } else if constexpr (std::same_as<V, glm::vec2>) {
        return {value, 0, 0};
    } else if constexpr (std::same_as<V, glm::vec3>) {
        return {value, 0};
    } else {
        return value;
    }
}

template <TweenValue V>
V Narrow(const glm::vec4& value) {
    if constexpr (std::same_as<V, float>) {
        return value.x;
    } else {
        return V(value);
    }
}

// Callables compare equal when they are of one type and hold the same bytes; only those whose bytes are their
// whole value can be compared that way.
template <typename F>
bool SameCallable(const F& a, const F& b) {
    if constexpr (std::is_empty_v<F>) {
        return true;
    } else if constexpr (std::has_unique_object_representations_v<F>) {
        return std::memcmp(&a, &b, sizeof(F)) == 0;
    } else {
        return false;
    }
}

} // namespace Detail

/// A property of a target as a tween sees it: a getter and a setter kept inline, made once when the tween is made
/// and called every frame without allocating. Values pass through it widened to four floats.
class TweenAccessor {
public:
    /// Room for the getter and setter with their captures, say two references to objects.
    static constexpr size_t Capacity = 48;

    TweenAccessor() = default;
    ~TweenAccessor() { Reset(); }
    TweenAccessor(TweenAccessor&& other) noexcept { Take(other); }
    TweenAccessor& operator=(TweenAccessor&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }

    /// `getter(T&)` gives something convertible to V and `setter(T&, V)` takes it; either may be a member pointer.
    template <typename T, TweenValue V, typename Get, typename Set>
        requires std::derived_from<T, Object>
    static TweenAccessor Make(Get getter, Set setter) {
        struct Pair {
            Get get;
            Set set;
        };
        static_assert(sizeof(Pair) <= Capacity, "a tween's getter and setter capture too much; capture less");
        static_assert(alignof(Pair) <= alignof(std::max_align_t), "a tween's getter and setter are over-aligned");
        static_assert(std::is_nothrow_move_constructible_v<Pair>, "a tween's getter and setter must move freely");
        TweenAccessor result;
        new (result.storage) Pair{std::move(getter), std::move(setter)};
        result.get = [](void* storage, Object& target) {
            auto& pair = *std::launder(static_cast<Pair*>(storage));
            return Detail::Widen<V>(V(std::invoke(pair.get, static_cast<T&>(target))));
        };
        result.set = [](void* storage, Object& target, const glm::vec4& value) {
            auto& pair = *std::launder(static_cast<Pair*>(storage));
            std::invoke(pair.set, static_cast<T&>(target), Detail::Narrow<V>(value));
        };
        result.relocate = [](void* from, void* to) {
            auto& pair = *std::launder(static_cast<Pair*>(from));
            if (to) {
                new (to) Pair(std::move(pair));
            }
            pair.~Pair();
        };
        result.equal = [](const void* a, const void* b) {
            const auto& x = *std::launder(static_cast<const Pair*>(a));
            const auto& y = *std::launder(static_cast<const Pair*>(b));
            return Detail::SameCallable(x.get, y.get) && Detail::SameCallable(x.set, y.set);
        };
        result.type = typeid(Pair);
        return result;
    }

    explicit operator bool() const { return set != nullptr; }
    glm::vec4 Get(Object& target) { return get(storage, target); }
    void Set(Object& target, const glm::vec4& value) { set(storage, target, value); }

    /// The same property: callables of one type holding equal captures.
    bool SameProperty(const TweenAccessor& other) const {
        return set && type == other.type && equal(storage, other.storage);
    }

    void Reset() {
        if (relocate) {
            relocate(storage, nullptr);
        }
        get = nullptr;
        set = nullptr;
        relocate = nullptr;
        equal = nullptr;
        type = typeid(void);
    }

private:
    using Getter = glm::vec4 (*)(void*, Object&);
    using Setter = void (*)(void*, Object&, const glm::vec4&);
    using Relocator = void (*)(void* from, void* to);
    using Comparer = bool (*)(const void*, const void*);

    void Take(TweenAccessor& other) noexcept {
        if (other.relocate) {
            other.relocate(other.storage, storage);
        }
        get = std::exchange(other.get, nullptr);
        set = std::exchange(other.set, nullptr);
        relocate = std::exchange(other.relocate, nullptr);
        equal = std::exchange(other.equal, nullptr);
        type = std::exchange(other.type, typeid(void));
    }

    // The setter and what it calls share a cache line.
    Setter set = nullptr;
    Getter get = nullptr;
    alignas(std::max_align_t) std::byte storage[Capacity]{};
    Relocator relocate = nullptr;
    Comparer equal = nullptr;
    std::type_index type = typeid(void);
};

} // namespace Engine

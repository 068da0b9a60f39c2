#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <memory>

namespace Engine {

template <typename T>
class Ref;

namespace Detail {
[[noreturn]] void ThrowMissing(const char* typeName);
[[noreturn]] void ThrowUnowned();
} // namespace Detail

/// A weak reference to an Object: false once the object is destroyed, and raising MissingObjectError when used
/// while false. The only way one object holds another that it does not own.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& object) : weak(object), raw(object.get()) {}
    /// From a live object, typically `this`; the object must already be owned by a shared_ptr.
    Ref(T* object) {
        if (object) {
            std::shared_ptr<const Object> owner = static_cast<const Object*>(object)->weak_from_this().lock();
            if (!owner) {
                Detail::ThrowUnowned();
            }
            weak = std::shared_ptr<T>(owner, object);
            raw = object;
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : weak(other.weak), raw(other.raw) {}
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& object) : weak(object), raw(object.get()) {}

    explicit operator bool() const { return Alive() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// The object; raises MissingObjectError when it is gone.
    T* Get() const {
        T* object = Alive();
        if (!object) {
            Detail::ThrowMissing(typeid(T).name());
        }
        return object;
    }
    /// The object, or null when it is gone: for tests that are cheaper than a raised error.
    T* TryGet() const { return Alive(); }
    /// Holds the object's memory for the length of a call, destroyed or not.
    std::shared_ptr<T> Pin() const { return weak.lock(); }
    /// True while the memory is held, even after destruction: lets a destroyed object still be asked about.
    bool Exists() const { return !weak.expired(); }
    T* Remains() const { return weak.expired() ? nullptr : raw; }

    template <typename U>
    Ref<U> As() const {
        Ref<U> result;
        if (U* cast = dynamic_cast<U*>(Remains())) {
            result.weak = std::shared_ptr<U>(weak.lock(), cast);
            result.raw = cast;
        }
        return result;
    }

    void Reset() {
        weak.reset();
        raw = nullptr;
    }

    /// Two references are equal when they name the same object; a reference to a destroyed object equals nothing
    /// but another reference to it.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return !weak.owner_before(other.weak) && !other.weak.owner_before(weak) &&
               static_cast<const void*>(raw) == static_cast<const void*>(other.raw);
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    const void* Identity() const { return raw; }

private:
    template <typename U>
    friend class Ref;

    T* Alive() const {
        if (weak.expired()) {
            return nullptr;
        }
        return static_cast<const Object*>(raw)->IsDestroyed() ? nullptr : raw;
    }

    std::weak_ptr<T> weak;
    T* raw = nullptr;
};

template <typename T>
struct RefHash {
    size_t operator()(const Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};

} // namespace Engine

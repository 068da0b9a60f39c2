#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace Engine {

template <typename Signature>
class Delegate;

/// A callable with an identity: its target and its method. Holds the target weakly and pins it for the call, so a
/// delegate to a destroyed object does nothing. The owning form keeps its target (or lambda) alive instead.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    /// A free function or a lambda without a target: equal only to its own copies.
    template <typename F>
        requires std::invocable<F&, Args...> && (!std::same_as<std::decay_t<F>, Delegate>)
    Delegate(F function) : call(MakeCall(std::move(function))), key(NewKey()) {}

    template <typename T, typename M>
    static Delegate Bind(T* target, M method) {
        Delegate result;
        result.target = static_cast<Object*>(target)->weak_from_this();
        if (result.target.expired()) {
            // Before Make<T>() owns the object there is nothing to hold weakly: a silent dead delegate would be worse.
            throw MissingObjectError("a delegate was bound to an object before it was owned; bind after Make<T>()");
        }
        result.hasTarget = true;
        result.targetId = static_cast<const Object*>(target);
        if constexpr (std::is_member_function_pointer_v<M>) {
            static_assert(sizeof(M) <= sizeof(result.method), "member pointer too large");
            std::memcpy(result.method.data(), &method, sizeof(M));
            result.methodType = typeid(M);
            result.call = MakeCall(
                [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); });
        } else {
            // A callable bound to a target: the identity is the target with this delegate's own key.
            result.key = NewKey();
            result.call =
                MakeCall([target, method](Args... args) -> R { return method(*target, std::forward<Args>(args)...); });
        }
        return result;
    }

    /// Keeps the target alive for as long as the delegate: for objects that nobody else holds.
    template <typename T, typename M>
    static Delegate Owning(std::shared_ptr<T> target, M method) {
        Delegate result = Bind(target.get(), method);
        result.owner = std::move(target);
        return result;
    }

    explicit operator bool() const { return static_cast<bool>(call); }
    /// False once a bound target is gone.
    bool IsAlive() const {
        if (!call) {
            return false;
        }
        if (!hasTarget) {
            return true;
        }
        auto pinned = target.lock();
        return pinned && !pinned->IsDestroyed();
    }

    R operator()(Args... args) const {
        std::shared_ptr<Object> pinned;
        if (hasTarget) {
            pinned = target.lock();
            if (!pinned || pinned->IsDestroyed()) {
                return R();
            }
        }
        // The delegate may be replaced by the call it makes, so the call holds its own share of the function.
        auto function = call;
        return (*function)(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (key || other.key) {
            return key == other.key && targetId == other.targetId;
        }
        return hasTarget == other.hasTarget && targetId == other.targetId && methodType == other.methodType &&
               method == other.method;
    }
    bool HasTarget(const Object* object) const { return hasTarget && targetId == object; }

private:
    // A lambda has no comparable identity of its own, so each gets a token that its copies share.
    static std::shared_ptr<const char> NewKey() { return std::make_shared<const char>(); }

    template <typename F>
    static std::shared_ptr<const std::function<R(Args...)>> MakeCall(F function) {
        return std::make_shared<const std::function<R(Args...)>>(std::move(function));
    }

    std::shared_ptr<const std::function<R(Args...)>> call;
    std::weak_ptr<Object> target;
    std::shared_ptr<void> owner;
    const void* targetId = nullptr;
    std::array<char, 16> method{};
    std::type_index methodType = typeid(void);
    std::shared_ptr<const char> key;
    bool hasTarget = false;
};

namespace Detail {
template <typename M>
struct MethodSignature;
template <typename T, typename R, typename... A>
struct MethodSignature<R (T::*)(A...)> {
    using Type = R(A...);
};
template <typename T, typename R, typename... A>
struct MethodSignature<R (T::*)(A...) const> {
    using Type = R(A...);
};
} // namespace Detail

/// `Bind(this, &Door::OnUnlock)`: a delegate that compares by target and method.
template <typename T, typename M>
    requires std::is_member_function_pointer_v<M>
auto Bind(T* target, M method) {
    return Delegate<typename Detail::MethodSignature<M>::Type>::Bind(target, method);
}

/// A list of delegates called in the order they were added. Calls run over a snapshot, so a delegate added or
/// removed during a call takes effect from the next one.
template <typename... Args>
class Chain {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        auto next = std::make_shared<std::vector<Handler>>();
        if (list) {
            next->reserve(list->size() + 1);
            for (const Handler& existing : *list) {
                if (existing.IsAlive()) {
                    next->push_back(existing);
                }
            }
        }
        next->push_back(std::move(handler));
        list = std::move(next);
    }
    /// Takes out the last added handler equal to `handler`; nothing when there is none.
    void Remove(const Handler& handler) {
        if (!list) {
            return;
        }
        for (size_t i = list->size(); i-- > 0;) {
            if ((*list)[i] == handler) {
                auto next = std::make_shared<std::vector<Handler>>(*list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list = std::move(next);
                return;
            }
        }
    }
    void Clear() { list.reset(); }
    bool Empty() const { return !list || list->empty(); }
    size_t Count() const { return list ? list->size() : 0; }

    void operator()(Args... args) const {
        auto snapshot = list;
        if (!snapshot) {
            return;
        }
        for (const Handler& handler : *snapshot) {
            handler(args...);
        }
    }

    /// Calls each handler; one that raises is reported to `onError` and the others still run.
    template <typename OnError>
    void CallEach(OnError onError, Args... args) const {
        auto snapshot = list;
        if (!snapshot) {
            return;
        }
        for (const Handler& handler : *snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& error) {
                onError(error);
            } catch (...) {
                onError(std::runtime_error("an unknown error"));
            }
        }
    }

    Chain& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Chain& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

private:
    std::shared_ptr<const std::vector<Handler>> list;
};

} // namespace Engine

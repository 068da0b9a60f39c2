#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

template <typename T = void>
class Task;

enum class WaitPhase { Frame, Fixed, EndOfFrame, Early };

/// One running chain of tasks: the outermost frame, the frame that waits, and what it waits for. The scheduler
/// resumes it; everything else only marks it.
struct TaskRoot {
    std::coroutine_handle<> top;
    std::coroutine_handle<> leaf;
    /// For a routine: its host must be alive and on, or the routine ends.
    std::function<bool()> hostOn;
    std::string label;
    std::weak_ptr<const Object> subject;
    bool hasSubject = false;
    std::function<bool()> until;
    std::exception_ptr error;
    WaitPhase phase = WaitPhase::Frame;
    double delay = 0;
    double wakeAt = 0;
    int64_t frameRegistered = 0;
    uint64_t order = 0;
    bool unscaled = false;
    bool fresh = false;
    bool waiting = false;
    bool ready = false;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

namespace Detail {

struct PromiseBase {
    PromiseBase() = default;
    /// A member coroutine receives its object first: pinning it keeps its memory for as long as the frame runs.
    template <typename Self, typename... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
    explicit PromiseBase(Self& self, Args&...) : pin(static_cast<const Object&>(self).weak_from_this().lock()) {}

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            PromiseBase& promise = self.promise();
            if (promise.continuation) {
                return promise.continuation;
            }
            if (promise.root) {
                promise.root->finished = true;
                promise.root->error = promise.error;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> continuation;
    std::shared_ptr<TaskRoot> root;
    std::shared_ptr<const Object> pin;
    std::exception_ptr error;
};

template <typename T>
struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<void> get_return_object();
    void return_void() {}
};

} // namespace Detail

/// One coroutine type for routines and awaitable tasks. It starts when it is awaited or handed to the scheduler;
/// awaiting runs it inside the caller's chain. Coroutines take their arguments by value.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle(handle) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Task() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(handle); }
    /// Gives the frame to a new owner, the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

    bool await_ready() const noexcept { return !handle || handle.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) {
        handle.promise().continuation = caller;
        handle.promise().root = caller.promise().root;
        return handle;
    }
    T await_resume() {
        if (!handle) {
            throw std::logic_error("awaited an empty task");
        }
        if (handle.promise().error) {
            std::rethrow_exception(handle.promise().error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*handle.promise().value);
        }
    }

private:
    void Destroy() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }

    Handle handle;
};

namespace Detail {
template <typename T>
Task<T> Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

/// The base of everything a task can wait for: it marks the chain's root, and the scheduler does the rest.
struct Wait {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        TaskRoot& root = *frame.promise().root;
        root.leaf = frame;
        root.waiting = true;
        root.fresh = true;
        root.until = {};
        root.hasSubject = false;
        root.subject.reset();
        root.delay = 0;
        root.unscaled = false;
        root.ready = false;
        Configure(root);
    }
    void await_resume() const noexcept {}
    std::function<void(TaskRoot&)> Configure;
};
} // namespace Detail

/// Waits `seconds` of scaled game time, at least until the next frame.
Detail::Wait Delay(double seconds);
/// Waits `seconds` of real time, which goes on while the game is paused.
Detail::Wait DelayUnscaled(double seconds);
Detail::Wait NextFrame();
Detail::Wait NextFixedStep();
Detail::Wait EndOfFrame();
/// Waits from the next frame on until `condition` holds; checked once a frame.
Detail::Wait WaitUntil(std::function<bool()> condition);

} // namespace Engine

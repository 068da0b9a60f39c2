#pragma once

#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// A result that arrives later, which tasks await: they resume early in the frame after it is set. Tied to a
/// subject, it ends its waiters quietly once the subject is destroyed.
template <typename T = void>
class Completion {
    struct Empty {};
    using Stored = std::conditional_t<std::is_void_v<T>, Empty, T>;

    struct State {
        std::optional<Stored> value;
        std::vector<std::weak_ptr<TaskRoot>> waiters;
        std::weak_ptr<const Object> subject;
        bool hasSubject = false;
    };

public:
    Completion() : state(std::make_shared<State>()) {}
    explicit Completion(const Object& subject) : Completion() {
        state->subject = subject.weak_from_this();
        state->hasSubject = true;
    }

    bool IsDone() const { return state->value.has_value(); }

    template <typename... U>
    void SetResult(U&&... result) {
        if (state->value) {
            return;
        }
        state->value.emplace(std::forward<U>(result)...);
        for (auto& weak : state->waiters) {
            if (auto root = weak.lock()) {
                root->ready = true;
            }
        }
        state->waiters.clear();
    }

    bool await_ready() const noexcept { return state->value.has_value(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        Detail::Wait wait{[this](TaskRoot& root) {
            root.phase = WaitPhase::Early;
            root.subject = state->subject;
            root.hasSubject = state->hasSubject;
        }};
        wait.await_suspend(frame);
        state->waiters.push_back(frame.promise().root);
    }
    T await_resume() const {
        if constexpr (!std::is_void_v<T>) {
            return *state->value;
        }
    }

private:
    std::shared_ptr<State> state;
};

} // namespace Engine

#pragma once

#include "engine/core/Completion.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace Engine {

/// What a task awaits for a tween: true once it completes, false once it is killed. Tied to the tween's target,
/// so that the awaiting task ends quietly when the target is destroyed.
class TweenCompletion {
public:
    TweenCompletion(Completion<bool> completion, std::weak_ptr<Object> subject, bool hasSubject)
        : completion(std::move(completion)), subject(std::move(subject)), hasSubject(hasSubject) {}

    bool IsDone() const { return completion.IsDone(); }

    bool await_ready() const noexcept { return completion.await_ready(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        completion.await_suspend(frame);
        if (hasSubject) {
            TaskRoot& root = *frame.promise().root;
            root.subject = subject;
            root.hasSubject = true;
        }
    }
    bool await_resume() const { return completion.await_resume(); }

private:
    Completion<bool> completion;
    std::weak_ptr<Object> subject;
    bool hasSubject;
};

} // namespace Engine

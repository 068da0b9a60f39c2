/*
 * Works out the result of a task with several children from the results of those children. OnStart
 * resets the position or the stored results, and OnUpdate resumes from them, so a child still
 * running is returned to on the next call. The random selector changes only the order that the
 * selector's OnUpdate follows.
 */
#include "engine/behaviour/Composites.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"

#include <numeric>

namespace Engine {

TaskStatus SequenceTask::OnUpdate() {
    // Children that succeed at once are passed in the same call; a sequence without children
    // succeeds.
    while (current < Children().size()) {
        TaskStatus status = Run(*Children()[current]);
        if (status != TaskStatus::Success) {
            return status;
        }
        ++current;
    }
    return TaskStatus::Success;
}

void SequenceTask::Describe(TypeBuilder<SequenceTask>& type) {
    type.Base<CompositeTask>();
}

void SelectorTask::OnStart() {
    order.resize(Children().size());
    std::iota(order.begin(), order.end(), size_t(0));
    current = 0;
}

TaskStatus SelectorTask::OnUpdate() {
    while (current < order.size()) {
        TaskStatus status = Run(*Children()[order[current]]);
        if (status != TaskStatus::Failure) {
            return status;
        }
        ++current;
    }
    return TaskStatus::Failure;
}

void SelectorTask::Describe(TypeBuilder<SelectorTask>& type) {
    type.Base<CompositeTask>();
}

void RandomSelectorTask::OnStart() {
    SelectorTask::OnStart();
    // Without an application there are no random numbers, and the children keep their listed
    // order.
    Application* application = Application::Current();
    if (!application) {
        return;
    }
    // Each order is equally likely: every place takes one of the children not yet placed.
    Random& random = application->GetRandom();
    // Places are settled from the back, and the last one left needs no draw: three children take
    // two swaps, at places 2 and 1.
    for (size_t i = order.size(); i > 1; --i) {
        size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(order[i - 1], order[pick]);
    }
}

void RandomSelectorTask::Describe(TypeBuilder<RandomSelectorTask>& type) {
    type.Base<SelectorTask>();
}

void ParallelTask::OnStart() {
    results.assign(Children().size(), TaskStatus::Running);
}

TaskStatus ParallelTask::OnUpdate() {
    bool done = true;
    for (size_t i = 0; i < Children().size(); ++i) {
        // Running doubles as the mark of a child not yet finished; one that has succeeded is not
        // run again.
        if (results[i] != TaskStatus::Running) {
            continue;
        }
        TaskStatus status = Run(*Children()[i]);
        if (status == TaskStatus::Failure) {
            // The abort goes to every child, finished ones and the failed one included.
            for (const auto& child : Children()) {
                Abort(*child);
            }
            return TaskStatus::Failure;
        }
        results[i] = status;
        done = done && status == TaskStatus::Success;
    }
    return done ? TaskStatus::Success : TaskStatus::Running;
}

void ParallelTask::Describe(TypeBuilder<ParallelTask>& type) {
    type.Base<CompositeTask>();
}

} // namespace Engine

/*
 * Wraps one child: the inverter swaps its result within the call, while the repeater counts
 * finished runs and compares tick numbers to keep them apart.
 */
#include "engine/behaviour/Decorators.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

TaskStatus InverterTask::OnUpdate() {
    switch (Run(Child())) {
    case TaskStatus::Success: return TaskStatus::Failure;
    case TaskStatus::Failure: return TaskStatus::Success;
    default: return TaskStatus::Running;
    }
}

void InverterTask::Describe(TypeBuilder<InverterTask>& type) {
    type.Base<DecoratorTask>();
}

void RepeaterTask::OnStart() {
    runs = 0;
    // A value no real tick count reaches, so the first run is not held back.
    endedAt = UINT64_MAX;
}

TaskStatus RepeaterTask::OnUpdate() {
    if (!Child().IsRunning() && endedAt == TickCount()) {
        return TaskStatus::Running;
    }
    TaskStatus status = Run(Child());
    if (status == TaskStatus::Running) {
        return status;
    }
    ++runs;
    endedAt = TickCount();
    if (status == TaskStatus::Failure && endOnFailure) {
        return TaskStatus::Failure;
    }
    // A failed run counts too. With a count of 2 and an instant child, tick 10 gives Running and
    // tick 11 Success.
    if (count > 0 && runs >= count) {
        return TaskStatus::Success;
    }
    return TaskStatus::Running;
}

void RepeaterTask::Describe(TypeBuilder<RepeaterTask>& type) {
    type.Base<DecoratorTask>().Field("count", &RepeaterTask::count).Field("endOnFailure", &RepeaterTask::endOnFailure);
}

} // namespace Engine

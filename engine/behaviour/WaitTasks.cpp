/*
 * Times a wait by fixing its end time once at the start and comparing the clock with it on every
 * update.
 */
#include "engine/behaviour/WaitTasks.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
namespace {

double Now() {
    Application* application = Application::Current();
    // With no application running the clock reads 0, so a positive wait keeps running.
    return application ? application->GetTime().Now() : 0;
}

} // namespace

void WaitTask::OnStart() {
    endsAt = Now() + seconds;
}

TaskStatus WaitTask::OnUpdate() {
    return Now() >= endsAt ? TaskStatus::Success : TaskStatus::Running;
}

void WaitTask::Describe(TypeBuilder<WaitTask>& type) {
    type.Base<ActionTask>().Field("seconds", &WaitTask::seconds);
}

void IdleTask::Describe(TypeBuilder<IdleTask>& type) {
    type.Base<ActionTask>();
}

} // namespace Engine

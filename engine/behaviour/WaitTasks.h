#pragma once

#include "engine/behaviour/BehaviourTask.h"

namespace Engine {

/// Succeeds at the first tick once `seconds` of scaled game time have passed since it started; 0 succeeds at once.
class WaitTask final : public ActionTask {
public:
    float seconds = 1;

    static void Describe(TypeBuilder<WaitTask>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    double endsAt = 0;
};

/// Runs until its branch is aborted or its tree stopped: it holds a branch that should wait for ever.
class IdleTask final : public ActionTask {
public:
    static void Describe(TypeBuilder<IdleTask>& type);

protected:
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

} // namespace Engine

#pragma once

#include "engine/behaviour/BehaviourTask.h"

#include <cstdint>

namespace Engine {

/// Turns its child's success into failure and its failure into success.
class InverterTask final : public DecoratorTask {
public:
    static void Describe(TypeBuilder<InverterTask>& type);

protected:
    TaskStatus OnUpdate() override;
};

/// Runs its child again and again: `count` times (0 for no end), or until it fails with `endOnFailure`. Each run
/// after the first begins at the tick after the one in which the last ended, so an instant child runs once a frame.
class RepeaterTask final : public DecoratorTask {
public:
    int count = 0;
    bool endOnFailure = false;

    static void Describe(TypeBuilder<RepeaterTask>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    int runs = 0;
    uint64_t endedAt = UINT64_MAX;
};

} // namespace Engine

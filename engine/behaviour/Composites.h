#pragma once

#include "engine/behaviour/BehaviourTask.h"

#include <vector>

namespace Engine {

/// Runs its children in order while they succeed: fails with the first that fails, succeeds when all have.
class SequenceTask final : public CompositeTask {
public:
    static void Describe(TypeBuilder<SequenceTask>& type);

protected:
    void OnStart() override { current = 0; }
    TaskStatus OnUpdate() override;

private:
    size_t current = 0;
};

/// Runs its children in order while they fail: succeeds with the first that succeeds, fails when all have.
class SelectorTask : public CompositeTask {
public:
    static void Describe(TypeBuilder<SelectorTask>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    /// The order in which the children are tried in this run.
    std::vector<size_t> order;

private:
    size_t current = 0;
};

/// A selector that tries its children in an order drawn anew for each run from the application's random numbers.
class RandomSelectorTask final : public SelectorTask {
public:
    static void Describe(TypeBuilder<RandomSelectorTask>& type);

protected:
    void OnStart() override;
};

/// Runs all its children in the same ticks: fails as soon as one fails, ending the others, and succeeds when all
/// have succeeded.
class ParallelTask final : public CompositeTask {
public:
    static void Describe(TypeBuilder<ParallelTask>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<TaskStatus> results;
};

} // namespace Engine

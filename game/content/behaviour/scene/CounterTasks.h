#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"

#include <string>

namespace Quarrow::Nodes {

/// Resets a tree's counter; what a counter saved stays saved.
class ClearCounter : public OrlimGame::BaseBTAction {
public:
    Engine::Shared<int> counter;

    static void Describe(Engine::TypeBuilder<ClearCounter>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Counts one more event of the scene; with `savedValue` the count lives on across visits in the chapter's save,
/// under the key in `saveKey`.
class Counter : public Engine::ActionTask {
public:
    Engine::Shared<int> count;
    Engine::Shared<bool> savedValue;
    Engine::Shared<std::string> saveKey;

    static void Describe(Engine::TypeBuilder<Counter>& type);

protected:
    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
};

/// Whether a counter has reached its target; equal counts satisfy.
class IsCounterSatisfy : public Engine::ConditionTask {
public:
    Engine::Shared<int> count;
    Engine::Shared<int> target;
    Engine::Shared<bool> savedValue;
    Engine::Shared<std::string> saveKey;

    static void Describe(Engine::TypeBuilder<IsCounterSatisfy>& type);

protected:
    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
};

} // namespace Quarrow::Nodes

/*
 * Counts events in a tree variable and compares the count with a target. With `savedValue` set,
 * Counter loads the count when it starts, adds one in its update and writes the sum back when it
 * ends; IsCounterSatisfy loads the count in the same way but does not write it. The two share a
 * saved count only when their `saveKey` is the same.
 */
#include "game/content/behaviour/scene/CounterTasks.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"

namespace Quarrow::Nodes {

using Engine::TaskStatus;
using OrlimGame::Visitor;

namespace {

/// The count kept in the chapter's save under `key`; 0 when there is none.
int SavedCount(const std::string& key) {
    const auto& saves = Visitor::SaveData();
    return saves ? saves->GetData(key, 0) : 0;
}

} // namespace

// Touches the variable only. If the save holds 3, a Counter with `savedValue` that runs after this
// loads 3 again and ends at 4, not 1.
TaskStatus ClearCounter::OnUpdate() {
    counter.SetValue(0);
    TaskSuccess();
    return BaseBTAction::OnUpdate();
}

void Counter::OnStart() {
    if (savedValue.Value()) {
        count.SetValue(SavedCount(saveKey.Value()));
    }
}

TaskStatus Counter::OnUpdate() {
    // Succeeds in the same update, so one run adds exactly one: a saved 2 becomes 3 here, and
    // OnEnd stores the 3.
    count.SetValue(count.Value() + 1);
    return TaskStatus::Success;
}

void Counter::OnEnd() {
    if (savedValue.Value()) {
        // Without save data the new count lives on in the variable alone.
        if (const auto& saves = Visitor::SaveData()) {
            saves->SetData(saveKey.Value(), count.Value());
        }
    }
}

void IsCounterSatisfy::OnStart() {
    if (savedValue.Value()) {
        // Replaces whatever `count` held, so the test goes by the saved number and not by one
        // counted in the tree without saving.
        count.SetValue(SavedCount(saveKey.Value()));
    }
}

TaskStatus IsCounterSatisfy::OnUpdate() {
    return count.Value() < target.Value() ? TaskStatus::Failure : TaskStatus::Success;
}

void ClearCounter::Describe(Engine::TypeBuilder<ClearCounter>& type) {
    type.Base<OrlimGame::BaseBTAction>().Field("counter", &ClearCounter::counter);
}

void Counter::Describe(Engine::TypeBuilder<Counter>& type) {
    type.Base<Engine::ActionTask>()
        .Field("count", &Counter::count)
        .Field("savedValue", &Counter::savedValue)
        .Field("saveKey", &Counter::saveKey);
}

void IsCounterSatisfy::Describe(Engine::TypeBuilder<IsCounterSatisfy>& type) {
    type.Base<Engine::ConditionTask>()
        .Field("count", &IsCounterSatisfy::count)
        .Field("target", &IsCounterSatisfy::target)
        .Field("savedValue", &IsCounterSatisfy::savedValue)
        .Field("saveKey", &IsCounterSatisfy::saveKey);
}

} // namespace Quarrow::Nodes

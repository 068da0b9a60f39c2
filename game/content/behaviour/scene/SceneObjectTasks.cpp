/*
 * Switches scene objects on and off, opens and closes mini-game panels, and offers a task that
 * just succeeds. Each task does its work in one update. The object tasks tolerate a missing
 * target, while the panel tasks need theirs to be set.
 */
#include "game/content/behaviour/scene/SceneObjectTasks.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Quarrow::Nodes {

using Engine::TaskStatus;

TaskStatus ShowSceneObject::OnUpdate() {
    if (auto object = target.Value()) {
        object->SetActive(true);
    } else {
        Engine::Log::Error("target 没有配置：{}", Owner().Name());
    }
    // Success either way: a missing target costs a log entry with the owner's name, and the tree
    // goes on to its next task.
    return TaskStatus::Success;
}

TaskStatus HideSceneObject::OnUpdate() {
    if (auto object = target.Value()) {
        object->SetActive(false);
    } else {
        Engine::Log::Error("{}", Owner().Name());
    }
    // The same rule as for showing, so a sequence of both does not stop at an object that is gone.
    return TaskStatus::Success;
}

// Without a panel the call raises, and the tree sees the task fail.

TaskStatus MiniGameEntry::OnUpdate() {
    miniGameRoot.Value()->Show();
    // Succeeds as soon as the panel has been told to show; the tree does not wait for the game to
    // be played.
    return TaskStatus::Success;
}

TaskStatus MiniGameExit::OnUpdate() {
    miniGameRoot.Value()->Hide();
    return TaskStatus::Success;
}

TaskStatus Success::OnUpdate() {
    TaskSuccess();
    return BaseBTAction::OnUpdate();
}

void ShowSceneObject::Describe(Engine::TypeBuilder<ShowSceneObject>& type) {
    type.Base<Engine::ActionTask>().Field("target", &ShowSceneObject::target);
}

void HideSceneObject::Describe(Engine::TypeBuilder<HideSceneObject>& type) {
    type.Base<Engine::ActionTask>().Field("target", &HideSceneObject::target);
}

void MiniGameEntry::Describe(Engine::TypeBuilder<MiniGameEntry>& type) {
    type.Base<Engine::ActionTask>().Field("miniGameRoot", &MiniGameEntry::miniGameRoot);
}

void MiniGameExit::Describe(Engine::TypeBuilder<MiniGameExit>& type) {
    type.Base<Engine::ActionTask>().Field("miniGameRoot", &MiniGameExit::miniGameRoot);
}

// Has no fields of its own, so only the base type is registered.
void Success::Describe(Engine::TypeBuilder<Success>& type) {
    type.Base<OrlimGame::BaseBTAction>();
}

} // namespace Quarrow::Nodes

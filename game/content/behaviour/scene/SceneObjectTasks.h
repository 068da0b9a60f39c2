#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "game/core/scene/minigames/MiniGameRoot.h"

namespace Quarrow::Nodes {

/// A tree's variable holding a mini-game panel of the scene.
using SharedMiniGameRoot = Engine::Shared<Engine::Ref<MiniGameRoot>>;

/// Switches an object of the scene on.
class ShowSceneObject : public Engine::ActionTask {
public:
    Engine::Shared<Engine::Ref<Engine::SceneObject>> target;

    static void Describe(Engine::TypeBuilder<ShowSceneObject>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Switches an object of the scene off.
class HideSceneObject : public Engine::ActionTask {
public:
    Engine::Shared<Engine::Ref<Engine::SceneObject>> target;

    static void Describe(Engine::TypeBuilder<HideSceneObject>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Opens a mini-game's panel.
class MiniGameEntry : public Engine::ActionTask {
public:
    SharedMiniGameRoot miniGameRoot;

    static void Describe(Engine::TypeBuilder<MiniGameEntry>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Closes a mini-game's panel.
class MiniGameExit : public Engine::ActionTask {
public:
    SharedMiniGameRoot miniGameRoot;

    static void Describe(Engine::TypeBuilder<MiniGameExit>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Does nothing and succeeds: a branch that is always taken.
class Success : public OrlimGame::BaseBTAction {
public:
    static void Describe(Engine::TypeBuilder<Success>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

} // namespace Quarrow::Nodes

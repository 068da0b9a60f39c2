#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"

#include <string>

namespace Quarrow::Nodes {

/// Gives the player a prop: by picking the scene's prop, through the pick-up card, or straight to the backpack.
class PickUpProp : public OrlimGame::BaseBTAction {
public:
    std::string propID;
    /// Where the pick-up card appears.
    Engine::Shared<Engine::Ref<Engine::SceneObject>> anchor;
    bool isCanPlayAnim = false;
    /// The prop lying in the scene, picked as a tap would pick it.
    Engine::Shared<Engine::Ref<Engine::SceneObject>> scenePropResource;

    static void Describe(Engine::TypeBuilder<PickUpProp>& type);

protected:
    Engine::TaskStatus OnUpdate() override;

private:
    void ShowPickCard();
};

/// Sets a story flag; fails when there is none or it was set already.
class UnlockGame : public Engine::ActionTask {
public:
    Engine::Shared<std::string> miniGameID;

    static void Describe(Engine::TypeBuilder<UnlockGame>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Whether a story flag is set.
class IsGameUnlock : public Engine::ConditionTask {
public:
    Engine::Shared<std::string> miniGameID;

    static void Describe(Engine::TypeBuilder<IsGameUnlock>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Whether the player ever picked a prop, also one used up since.
class IsGetProp : public Engine::ConditionTask {
public:
    std::string propID;

    static void Describe(Engine::TypeBuilder<IsGetProp>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

} // namespace Quarrow::Nodes

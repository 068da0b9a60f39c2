#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "engine/core/Ref.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "game/interface/widgets/prompts/PromptTemplates.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Engine {
class Skeleton;
}

namespace OrlimGame {
class TriggerObject;
}

/// The tutorial trees' actions: they place and clear the prompts, switch the mask, and tidy the scene. Each does its
/// work when the tree reaches it and succeeds at once, without waiting for its fades.
namespace Quarrow::Nodes {

/// A highlight frame of `size` round the anchor, an object of the scene unless `isUIPos`.
class PromptAreaFrameAction : public OrlimGame::BaseBTAction {
public:
    glm::vec2 size{0};
    bool isUIPos = false;
    Engine::Shared<Engine::Ref<Engine::SceneObject>> displayAnchor;

    static void Describe(Engine::TypeBuilder<PromptAreaFrameAction>& type);

protected:
    void OnActionStart() override;
};

/// A prompt text at the anchor, extending to the side of `promptOrientation`.
class PromptTextAction : public OrlimGame::BaseBTAction {
public:
    std::string promptID;
    bool isUIPos = false;
    Engine::Shared<Engine::Ref<Engine::SceneObject>> displayAnchor;
    PromptOrientation promptOrientation = PromptOrientation::center;

    static void Describe(Engine::TypeBuilder<PromptTextAction>& type);

protected:
    void OnActionStart() override;
};

/// A large frame round the main view's prop bar; none while the main view is not up.
class PromptPropAreaAction : public OrlimGame::BaseBTAction {
public:
    static void Describe(Engine::TypeBuilder<PromptPropAreaAction>& type);

protected:
    void OnActionStart() override;
};

class PromptHideAction : public OrlimGame::BaseBTAction {
public:
    bool isNeedTween = false;

    static void Describe(Engine::TypeBuilder<PromptHideAction>& type);

protected:
    void OnActionStart() override;
};

/// Opens or closes the mask window that keeps touches off the scene.
class SetMaskWindowStateAction : public OrlimGame::BaseBTAction {
public:
    bool isOpen = false;

    static void Describe(Engine::TypeBuilder<SetMaskWindowStateAction>& type);

protected:
    void OnActionStart() override;
};

/// Fades a world skeleton out.
class HideAnim : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::Skeleton> skAnim;
    float tweenTime = 1;

    static void Describe(Engine::TypeBuilder<HideAnim>& type);

protected:
    void OnActionStart() override;
};

/// Stops every sound playing; the music goes on.
class StopSound : public OrlimGame::BaseBTAction {
public:
    static void Describe(Engine::TypeBuilder<StopSound>& type);

protected:
    void OnActionStart() override;
};

/// Turns its triggers on, in order.
class TriggerBehavior : public OrlimGame::BaseBTAction {
public:
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> triggers;

    static void Describe(Engine::TypeBuilder<TriggerBehavior>& type);

protected:
    void OnActionStart() override;
};

} // namespace Quarrow::Nodes

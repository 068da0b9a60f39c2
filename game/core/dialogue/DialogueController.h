#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/EventCenter.h"

namespace Engine {
class BehaviourTree;
}

namespace Quarrow {

/// Holds the behaviour tree of a scene's scripted dialogue: starts it on request, and stops it whenever any story
/// flag unlocks, so that a line never runs on past the change it talks about.
class DialogueController : public OrlimGame::BaseObject {
public:
    Engine::Ref<Engine::BehaviourTree> behaviorTree;

    /// Starts the tree unless it is running.
    void Trigger();

    static void Describe(Engine::TypeBuilder<DialogueController>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
    bool listening = false;
};

} // namespace Quarrow

#pragma once

#include "engine/core/Task.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "game/core/scene/triggers/SoundPlays.h"

#include <string>

namespace Quarrow::Nodes {

/// Starts a sound after its delay without holding the tree, and succeeds at its first tick. Its own plays that
/// still sound fade out when the tree object is destroyed, and, with `stopIfTreeCompleted`, when the tree's run
/// ends, which also drops a play still waiting for its delay.
class PlaySound : public OrlimGame::BaseBTAction {
public:
    std::string soundId;
    float delay = 0;
    float fadeOut = 0.2f;
    bool loop = false;
    bool stopIfTreeCompleted = false;
    bool _canceled = false;

    const SoundPlays& Plays() const { return _track; }

    static void Describe(Engine::TypeBuilder<PlaySound>& type);

protected:
    void OnActionStart() override { _canceled = false; }
    Engine::TaskStatus OnUpdate() override;
    void OnTreeCompleted() override;

private:
    Engine::Task<> PlayAfterDelay(std::string id);
    Engine::Task<> WatchDestroy(Engine::Ref<Engine::SceneObject> owner);
    void ClearTrack() { _track.FadeOutAll(fadeOut); }

    SoundPlays _track;
    bool watching = false;
};

} // namespace Quarrow::Nodes

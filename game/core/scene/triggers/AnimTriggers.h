#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <vector>

namespace Engine {
class Skeleton;
}

namespace Quarrow {

class SkAnimPlayer;

/// Stops one track of a skeleton at once, so what it laid over the tracks beneath is gone.
class ClearSkAnimTrackTrigger : public OrlimGame::TriggerObject {
public:
    Engine::Ref<Engine::Skeleton> skAnim;
    int clearTrack = 1;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<ClearSkAnimTrackTrigger>& type);
};

/// Plays a player's own clip and turns its list on when the clip completes.
class SkAnimTrigger : public OrlimGame::TriggerObject {
public:
    Engine::Ref<SkAnimPlayer> player;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onComplete;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<SkAnimTrigger>& type);

private:
    void OnAnimComplete();
};

} // namespace Quarrow

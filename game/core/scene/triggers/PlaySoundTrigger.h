#pragma once

#include "engine/core/Task.h"
#include "framework/interaction/triggers/TriggerObject.h"
#include "game/core/scene/triggers/SoundPlays.h"

#include <string>

namespace Quarrow {

/// Plays a sound at every turn on, after its delay, and fades its own plays out when it is switched off or
/// destroyed, as asked. Ids with "Talk" in them belong to the dialogues and are never played here.
class PlaySoundTrigger : public OrlimGame::TriggerObject {
public:
    std::string audioId;
    bool autoPlayOnStart = false;
    float delay = 0;
    float fadeOut = 0.2f;
    bool loop = false;
    bool stopWhenDestroyed = true;
    bool stopWhenDisable = false;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;
    /// This trigger's plays that still sound.
    const SoundPlays& Plays() const { return _track; }

    static void Describe(Engine::TypeBuilder<PlaySoundTrigger>& type);

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<> PlayAfterDelay(std::string id);

    SoundPlays _track;
};

} // namespace Quarrow

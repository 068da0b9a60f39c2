#pragma once

#include "engine/scene/CallList.h"
#include "framework/interaction/skeleton/BaseSkCtl.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <string>
#include <vector>

namespace OrlimGame {

/// A trigger that plays clips on a skeleton through the registry, so a clip already current is not restarted.
class SKBaseTrigger : public TriggerObject {
public:
    Engine::Ref<Engine::Component> skAnim;
    Engine::Ref<Engine::Component> _animation;

    /// True when the clip was started.
    bool PlayAnimation(const std::string& animName, bool isLoop);
    bool PlayAnimation(const std::string& animName, bool isLoop, BaseSkCtl::Action complete);
    void UpdateImmediately();
    /// Empties every track.
    void ClearMix();
    /// Drops the pending delayed effects and turns the trigger off.
    void ResetState();

    static void Describe(Engine::TypeBuilder<SKBaseTrigger>& type);

protected:
    void OnDestroy() override;
    Engine::Ref<Engine::Component> Skeleton();
};

/// Plays one clip when turned on and another when turned off, telling each start and end; it can turn itself off
/// when the turn-on clip ends. Without a skeleton reference it refuses both turns.
class SKAnimTrigger : public SKBaseTrigger {
public:
    std::string turnOn;
    bool turnOnLoop = false;
    bool turnOnImmediately = false;
    std::string turnOff;
    bool turnOffLoop = false;
    bool autoTurnOff = false;
    bool turnOffImmediately = false;
    Engine::CallList onHandles;
    Engine::CallList onFinishHandles;
    Engine::CallList offHandles;
    Engine::CallList offFinishHandles;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    bool CanTurnOn() const override;
    bool CanTurnOff() const override;
    void PlayComplete();

    static void Describe(Engine::TypeBuilder<SKAnimTrigger>& type);
};

/// Plays one of its clips, drawn at random, from its start at every turn on.
class RandomAnimTrigger : public SKBaseTrigger {
public:
    std::vector<std::string> animations;
    bool isLoop = false;
    Engine::CallList onHandles;
    Engine::CallList onFinishHandles;

    void TurnOnHandle() override;
    void PlayComplete();

    static void Describe(Engine::TypeBuilder<RandomAnimTrigger>& type);
};

} // namespace OrlimGame

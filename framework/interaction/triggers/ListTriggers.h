#pragma once

#include "framework/interaction/triggers/TriggerObject.h"

namespace OrlimGame {

using TriggerList = std::vector<Engine::Ref<TriggerObject>>;

/// Turns its whole list on when turned on, or off with `reverse`.
class PlayTriggers : public TriggerObject {
public:
    TriggerList triggers;
    bool reverse = false;

    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<PlayTriggers>& type);

protected:
    void OnAwake() override;
};

/// Turns on one entry of its list, drawn at random, each time it is turned on.
class RandomTrigger : public TriggerObject {
public:
    TriggerList triggers;

    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<RandomTrigger>& type);
};

/// Turns on the next entry of its list at each request, and refuses requests once the list is used up.
class SequenceTrigger : public TriggerObject {
public:
    TriggerList triggers;
    int curIndex = 0;

    void TurnOnHandle() override;
    bool CanTurnOn() const override;
    /// Turns on the entry at `index`, when there is one and it is not empty.
    void DoTrigger(int index);
    void Finish() { TurnOff(); }
    void ResetData() { curIndex = 0; }
    int TriggerCount() const { return static_cast<int>(triggers.size()); }

    static void Describe(Engine::TypeBuilder<SequenceTrigger>& type);
};

/// Turns its list on after a wait, fixed or drawn between two bounds; a new request starts the wait again.
class WaitTrigger : public TriggerObject {
public:
    float delay = 1;
    bool randomWait = false;
    float delayMin = 1;
    float delayMax = 2;
    TriggerList triggers;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void DoTrigger();

    static void Describe(Engine::TypeBuilder<WaitTrigger>& type);

protected:
    void OnDisable() override;
};

/// Turns its list on when the engine creates it, only while the framework is ready.
class TriggerOnAwake : public BaseObject {
public:
    TriggerList triggers;

    static void Describe(Engine::TypeBuilder<TriggerOnAwake>& type);

protected:
    void OnAwake() override;
};

/// Turns its list on on its first frame.
class TriggerOnStart : public BaseObject {
public:
    TriggerList triggers;

    static void Describe(Engine::TypeBuilder<TriggerOnStart>& type);

protected:
    void OnStart() override;
};

} // namespace OrlimGame

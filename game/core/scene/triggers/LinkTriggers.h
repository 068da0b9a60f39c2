#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/triggers/TriggerObject.h"

namespace Quarrow {

class DialogueController;
class Sky;

/// Starts a talker's dialogue tree, unless it is running.
class DialogueTrigger : public OrlimGame::TriggerObject {
public:
    Engine::Ref<DialogueController> controller;

    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<DialogueTrigger>& type);

protected:
    void OnAwake() override;
};

/// Sets how fast the clouds of a sky drift.
class ChangeCloudSpeedTrigger : public OrlimGame::TriggerObject {
public:
    Engine::Ref<Sky> sky;
    float speed = 0;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<ChangeCloudSpeedTrigger>& type);

protected:
    void OnAwake() override;
};

} // namespace Quarrow

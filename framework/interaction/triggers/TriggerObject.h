#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <vector>

namespace OrlimGame {

/// A scene script that is turned on and off, running its effect of each direction at once or after a delay; by
/// default only a change of state is accepted. A request cancels the effect still pending from the one before.
class TriggerObject : public BaseObject {
public:
    float turnOnDelay = 0;
    float turnOffDelay = 0;
    bool multiTurnOn = false;
    bool multiTurnOff = false;

    bool IsTurnOn() const { return isTurnOn; }
    bool HasTurnOn() const { return hasTurnOn; }

    void TurnOn();
    void TurnOff();
    void Flip();
    void DeleteInvokes();

    // The hooks and effects, which the kinds override; the delayed effects are called by name.
    virtual void ReadyTurnOn() {}
    virtual void ReadyTurnOff() {}
    /// Every override sets hasTurnOn, as this does.
    virtual void TurnOnHandle() { hasTurnOn = true; }
    virtual void TurnOffHandle() {}
    virtual bool CanTurnOn() const { return multiTurnOn || !isTurnOn; }
    virtual bool CanTurnOff() const { return multiTurnOff || isTurnOn; }
    virtual float TurnOnDelay() const { return turnOnDelay; }
    virtual float TurnOffDelay() const { return turnOffDelay; }

    static void Describe(Engine::TypeBuilder<TriggerObject>& type);

protected:
    bool isTurnOn = false;
    bool hasTurnOn = false;
};

namespace OrlimTool {

/// In array order, turns every trigger that is not empty on (or off); an empty array does nothing.
void TurnTriggers(const std::vector<Engine::Ref<TriggerObject>>& triggers, bool on);

} // namespace OrlimTool

} // namespace OrlimGame

#pragma once

#include "framework/core/BaseObject.h"
#include "framework/core/EventCenter.h"

#include <string>
#include <vector>

namespace Quarrow {

/// The object layer of the use areas, named "PropUse". Scene cameras leave it out of their mask, so that the areas
/// take no pointer events and the objects beneath still get their taps.
constexpr int PropUseLayer = 9;

/// A region of a scene, on the layer "PropUse" with a collider, on which the held prop can be used. It looks at
/// the flags from its first frame on and at every unlock, and hides once there is nothing left to unlock.
class PropUseAreaBase : public OrlimGame::BaseObject {
public:
    void Show();
    void Hide();
    /// True when the held prop was used here; the prop manager asks each area under the pointer in turn.
    virtual bool TryUseProp() = 0;
    virtual void Check() {}

    static void Describe(Engine::TypeBuilder<PropUseAreaBase>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
};

/// Takes one prop and unlocks one flag with it; it succeeds only when it newly sets the flag.
class PropUseArea : public PropUseAreaBase {
public:
    std::string requirePropID;
    std::string unlockMiniGame;
    bool hideIfGameUnlocked = true;
    /// Played `audioDelay` seconds after a success; empty for none.
    std::string audioId;
    float audioDelay = 0;

    bool TryUseProp() override;
    void Check() override;

    static void Describe(Engine::TypeBuilder<PropUseArea>& type);

protected:
    virtual void OnUsePropSuccess() {}
};

/// Takes any of several props, each unlocking its own flag.
class MultiplePropUseArea : public PropUseAreaBase {
public:
    struct PropUseInfo {
        std::string requirePropID;
        std::string unlockMiniGame;

        static void Describe(Engine::TypeBuilder<PropUseInfo>& type);
    };

    std::vector<PropUseInfo> propInfos;

    bool TryUseProp() override;
    void Check() override;

    static void Describe(Engine::TypeBuilder<MultiplePropUseArea>& type);

protected:
    virtual void OnUsePropSuccess() {}
};

/// Takes any of its props, and unlocks its flags one per use, in order.
class SequenceUnlockPropUseArea : public PropUseAreaBase {
public:
    std::vector<std::string> requirePropID;
    std::vector<std::string> unlockMiniGameSequence;
    bool hideIfGameUnlocked = true;

    /// The first flag of the sequence not yet set, or -1 when all are.
    int GetCurrentGameIndex() const;
    bool TryUseProp() override;
    void Check() override;

    static void Describe(Engine::TypeBuilder<SequenceUnlockPropUseArea>& type);

protected:
    virtual void OnUsePropSuccess() {}
};

} // namespace Quarrow

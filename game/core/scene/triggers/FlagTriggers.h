#pragma once

#include "engine/core/Ref.h"
#include "framework/core/EventCenter.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <string>
#include <vector>

namespace Quarrow {

class BehaviorTrigger;
struct EnterLevelArgs;

/// Turns its list on when the player enters the level for the first time in the chapter.
class FirstTimeEnterLevelTrigger : public OrlimGame::TriggerObject {
public:
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> triggers;

    static void Describe(Engine::TypeBuilder<FirstTimeEnterLevelTrigger>& type);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnEnterLevel(EnterLevelArgs args);
    bool listening = false;
};

/// Turns its behaviour trigger on when its flag unlocks while it is enabled.
class MiniGameUnlockTrigger : public OrlimGame::TriggerObject {
public:
    std::string miniGameID;
    Engine::Ref<BehaviorTrigger> triggers;

    static void Describe(Engine::TypeBuilder<MiniGameUnlockTrigger>& type);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
};

/// Sets its story flag, which saves and announces it even when it was set already.
class UnlockMiniGameTrigger : public OrlimGame::TriggerObject {
public:
    std::string miniGameID;

    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<UnlockMiniGameTrigger>& type);

protected:
    void OnAwake() override;
};

} // namespace Quarrow

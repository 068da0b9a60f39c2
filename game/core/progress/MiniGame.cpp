/*
 * Carries a puzzle from its start to its solution. OnStart runs the OnInit hook and OnDisable the
 * OnLeave hook, and there a savable game restores and stores its partial input. CheckCanUnlock
 * asks the subclass whether the puzzle is solved and passes on to Unlock, which sets the flag
 * through the MiniGameManager. The static event methods forward to one EventCenter held by the
 * RunState. UnlockGameWhenEnable goes round the puzzle and sets a child game's flag without asking
 * CanUnlock.
 */
#include "game/core/progress/MiniGame.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/level/BaseLevelManager.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/core/utility/GameAttributes.h"
#include "game/core/utility/GameUtility.h"

#include <exception>

namespace Quarrow {

using OrlimGame::Visitor;

void MiniGame::OnAwake() {
    BaseObject::OnAwake();
    if (!GameUtility::IsValidGameID(miniGameID)) {
        Engine::Log::Error("请设置正确的MiniGameID");
    }
}

void MiniGame::OnStart() {
    BaseObject::OnStart();
    OnInit();
}

void MiniGame::OnDisable() {
    BaseObject::OnDisable();
    OnLeave();
}

void MiniGame::CheckCanUnlock() {
    if (CanUnlock()) {
        Unlock();
    }
}

void MiniGame::Unlock() {
    // TryUnlock refuses an empty id or a flag already set, so solving the same puzzle again
    // neither repeats OnUnlock nor loads the scene.
    if (!Visitor::MiniGame().TryUnlock(miniGameID)) {
        return;
    }
    OnUnlock();
    if (GameUtility::IsValidGameID(backToLevel)) {
        if (const auto& level = Visitor::Level()) {
            level->LoadScene(backToLevel);
        }
    }
}

namespace {

// A type of its own gives Single something distinct to look up, so this EventCenter is not the one
// a request for a plain EventCenter would find.
struct MiniGameBus {
    OrlimGame::EventCenter center;
};

} // namespace

OrlimGame::EventCenter& MiniGame::Bus() {
    return OrlimGame::RunState::Of().Single<MiniGameBus>()->center;
}

void MiniGame::AddListener(const std::string& name, OrlimGame::EventHandle<> handler) {
    Bus().AddListener(name, std::move(handler));
}

void MiniGame::AddListener(const std::string& name, OrlimGame::EventHandle<OrlimGame::AnyValue> handler) {
    Bus().AddListener(name, std::move(handler));
}

void MiniGame::RemoveListener(const std::string& name, const OrlimGame::EventHandle<>& handler) {
    Bus().RemoveListener(name, handler);
}

void MiniGame::RemoveListener(const std::string& name, const OrlimGame::EventHandle<OrlimGame::AnyValue>& handler) {
    Bus().RemoveListener(name, handler);
}

void MiniGame::PostEvent(const std::string& name) {
    Bus().PostEvent(name);
}

void MiniGame::PostEvent(const std::string& name, const OrlimGame::AnyValue& value) {
    Bus().PostEvent(name, value);
}

void MiniGame::Remove(const std::string& name) {
    Bus().RemoveEvent(name);
}

void MiniGame::RemoveAllEvent() {
    Bus().RemoveAllEvent();
}

void MiniGame::Describe(Engine::TypeBuilder<MiniGame>& type) {
    type.Base<BaseObject>()
        .Field("miniGameID", &MiniGame::miniGameID)
        .Attribute(FlagIdAttribute())
        .Field("backToLevel", &MiniGame::backToLevel)
        .Attribute(LevelNameAttribute())
        .Method("CheckCanUnlock", &MiniGame::CheckCanUnlock);
}

void SavableMiniGame::LoadSaveData() {
    OnLoadSaveData(MiniGameInputSaveData::Shared()->GetData(SaveKey(), ""));
}

void SavableMiniGame::SaveInput() {
    // A game disabled before its OnStart has not read its saved input yet; writing then would
    // replace that input with the unrestored state.
    if (_initialized) {
        MiniGameInputSaveData::Shared()->SetData(SaveKey(), GetSaveContent());
    }
}

// An override must call this one, or _initialized stays false and SaveInput stores nothing. The
// flag is set last, so a SaveInput made from within OnLoadSaveData is ignored too.
void SavableMiniGame::OnInit() {
    MiniGame::OnInit();
    LoadSaveData();
    _initialized = true;
}

void SavableMiniGame::OnLeave() {
    MiniGame::OnLeave();
    SaveInput();
}

void SavableMiniGame::Describe(Engine::TypeBuilder<SavableMiniGame>& type) {
    type.Base<MiniGame>();
}

void UnlockGameWhenEnable::OnEnable() {
    BaseObject::OnEnable();
    // With count starting at 0, the first enabling sees before = 0 and returns; the second sees 1
    // and unlocks, as does each later one.
    const int before = count++;
    if (before < 1) {
        return;
    }
    auto game = Owner().GetComponentInChildren<MiniGame>(true);
    if (!game) {
        return;
    }
    // An unlock that fails here must not stop the object from being switched on.
    try {
        // Goes to the manager's Unlock, not the game's: the event is posted even for a flag
        // already set, while OnUnlock and backToLevel play no part.
        Visitor::MiniGame().Unlock(game->miniGameID);
    } catch (const std::exception&) {
    }
}

void UnlockGameWhenEnable::Describe(Engine::TypeBuilder<UnlockGameWhenEnable>& type) {
    type.Base<BaseObject>().Field("count", &UnlockGameWhenEnable::count);
}

} // namespace Quarrow

#pragma once

#include "framework/core/BaseObject.h"
#include "framework/core/EventCenter.h"

#include <string>

namespace Quarrow {

/// The base of every mini-game: it knows when its puzzle is solved, and then sets its flag once and may lead back
/// to a scene. The mini-games' buttons talk to their games over one event bus of their own.
class MiniGame : public OrlimGame::BaseObject {
public:
    /// The flag that solving sets.
    std::string miniGameID;
    /// The scene to load once solved; empty or "None" for none.
    std::string backToLevel;

    /// Unlocks when the puzzle is solved; the games call it after each input.
    void CheckCanUnlock();
    /// Sets the flag, when it was not set, then runs `OnUnlock` and leads back.
    void Unlock();

    // The mini-games' own event bus, for the whole run.
    static void AddListener(const std::string& name, OrlimGame::EventHandle<> handler);
    static void AddListener(const std::string& name, OrlimGame::EventHandle<OrlimGame::AnyValue> handler);
    static void RemoveListener(const std::string& name, const OrlimGame::EventHandle<>& handler);
    static void RemoveListener(const std::string& name, const OrlimGame::EventHandle<OrlimGame::AnyValue>& handler);
    static void PostEvent(const std::string& name);
    static void PostEvent(const std::string& name, const OrlimGame::AnyValue& value);
    static void Remove(const std::string& name);
    static void RemoveAllEvent();

    static void Describe(Engine::TypeBuilder<MiniGame>& type);

protected:
    virtual bool CanUnlock() = 0;
    virtual void OnInit() {}
    virtual void OnUnlock() {}
    virtual void OnLeave() {}

    void OnAwake() override;
    void OnStart() override;
    void OnDisable() override;

private:
    static OrlimGame::EventCenter& Bus();
};

/// A mini-game that keeps the player's partial input in the chapter's save, under its own key.
class SavableMiniGame : public MiniGame {
public:
    virtual std::string SaveKey() const = 0;
    /// Restores the game from the text under its key, or an empty text when none was saved.
    void LoadSaveData();
    /// Stores the input under its key; nothing before the saved input was loaded.
    void SaveInput();

    static void Describe(Engine::TypeBuilder<SavableMiniGame>& type);

protected:
    virtual void OnLoadSaveData(const std::string& text) = 0;
    virtual std::string GetSaveContent() = 0;

    void OnInit() override;
    void OnLeave() override;

    bool _initialized = false;
};

/// Sets its mini-game's flag again each time its object is switched on, but the first.
class UnlockGameWhenEnable : public OrlimGame::BaseObject {
public:
    int count = 0;

    static void Describe(Engine::TypeBuilder<UnlockGameWhenEnable>& type);

protected:
    void OnEnable() override;
};

} // namespace Quarrow

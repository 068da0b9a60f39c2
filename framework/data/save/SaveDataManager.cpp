/*
 * Holds the three store positions and their event dispatchers, and gives each run state its own
 * manager. Getters fill an empty Default or Local position on first use, while the setters go
 * through Replace, which swaps the store and moves the dispatcher to it.
 */
#include "framework/data/save/SaveDataManager.h"

#include "engine/core/Application.h"
#include "engine/platform/DataFolder.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataForPreferences.h"

namespace OrlimGame {

SaveDataManager::SaveDataManager()
    : localEvent(Engine::Make<SaveEventDispatcher>()),
      defaultEvent(Engine::Make<SaveEventDispatcher>()),
      globalEvent(Engine::Make<SaveEventDispatcher>()) {}

const std::shared_ptr<BaseSaveData>& SaveDataManager::Default() {
    if (!m_defalut) {
        m_defalut = SaveDataForPreferences::Create();
    }
    return m_defalut;
}

// Made on demand like Default and likewise not attached to its dispatcher. Both fallbacks use the
// same preferences service, so a key set through one is visible through the other.
const std::shared_ptr<BaseSaveData>& SaveDataManager::Local() {
    if (!m_local) {
        m_local = SaveDataForPreferences::Create();
    }
    return m_local;
}

const std::shared_ptr<BaseSaveData>& SaveDataManager::Global() {
    // The fallback is not stored in m_global, so Global follows later changes of Default until a
    // store is set.
    return m_global ? m_global : Default();
}

void SaveDataManager::SetDefault(std::shared_ptr<BaseSaveData> store) {
    Replace(m_defalut, std::move(store), *defaultEvent);
}

void SaveDataManager::SetGlobal(std::shared_ptr<BaseSaveData> store) {
    Replace(m_global, std::move(store), *globalEvent);
}

void SaveDataManager::SetLocal(std::shared_ptr<BaseSaveData> store) {
    Replace(m_local, std::move(store), *localEvent);
}

void SaveDataManager::Replace(std::shared_ptr<BaseSaveData>& position, std::shared_ptr<BaseSaveData> store,
                              SaveEventDispatcher& dispatcher) {
    if (position) {
        // The old store is disposed while the dispatcher is still attached to it, so the store
        // passed in must be a different one. A null store empties the position.
        position->Dispose();
    }
    position = std::move(store);
    dispatcher.Internal_Register(position);
}

std::string SaveDataManager::DefaultSaveFolderPath() {
    return Engine::Service<Engine::DataFolder>().Path().string();
}

const std::shared_ptr<SaveDataManager>& Visitor::SaveData() {
    auto& held = RunState::Of().Slot<SaveDataManager>();
    if (!held) {
        held = std::make_shared<SaveDataManager>();
    }
    return held;
}

void Visitor::SetSaveData(std::shared_ptr<SaveDataManager> value) {
    // After a null value, the next SaveData call makes a new manager.
    RunState::Of().Slot<SaveDataManager>() = std::move(value);
}

} // namespace OrlimGame

/*
 * Moves one set of listeners from store to store: registering a store detaches the dispatcher from
 * the previous one and binds its private forwarders to the new one's events. The forwarders drop
 * the slot name and pass on only the reason of a failure.
 */
#include "framework/data/save/SaveEventDispatcher.h"

#include "framework/data/save/BaseSaveData.h"

namespace OrlimGame {

void SaveEventDispatcher::Internal_Register(const std::shared_ptr<BaseSaveData>& saveData) {
    // The store is held weakly, so the dispatcher does not keep it alive; if it is already gone
    // there is nothing to detach. Registering the same store again detaches first, so its events
    // are not forwarded twice.
    if (auto previous = _saveData.lock()) {
        Detach(*previous);
    }
    _saveData = saveData;
    if (saveData) {
        Attach(*saveData);
    }
}

void SaveEventDispatcher::Attach(BaseSaveData& store) {
    store.OnSavingHandle += Engine::Bind(this, &SaveEventDispatcher::Saving);
    store.OnSaveEndHandle += Engine::Bind(this, &SaveEventDispatcher::SaveEnded);
    store.OnSaveSuccessHandle += Engine::Bind(this, &SaveEventDispatcher::Saved);
    store.OnSaveErrorHandle += Engine::Bind(this, &SaveEventDispatcher::SaveFailed);
    store.OnDeleteSuccessHandle += Engine::Bind(this, &SaveEventDispatcher::Deleted);
    store.OnDeleteErrorHandle += Engine::Bind(this, &SaveEventDispatcher::DeleteFailed);
    store.OnLoadSuccessHandle += Engine::Bind(this, &SaveEventDispatcher::Loaded);
    store.OnLoadErrorHandle += Engine::Bind(this, &SaveEventDispatcher::LoadFailed);
}

// Must mirror Attach line by line: an event left out here would keep reaching the listeners from a
// store that was replaced but is still held elsewhere.
void SaveEventDispatcher::Detach(BaseSaveData& store) {
    store.OnSavingHandle -= Engine::Bind(this, &SaveEventDispatcher::Saving);
    store.OnSaveEndHandle -= Engine::Bind(this, &SaveEventDispatcher::SaveEnded);
    store.OnSaveSuccessHandle -= Engine::Bind(this, &SaveEventDispatcher::Saved);
    store.OnSaveErrorHandle -= Engine::Bind(this, &SaveEventDispatcher::SaveFailed);
    store.OnDeleteSuccessHandle -= Engine::Bind(this, &SaveEventDispatcher::Deleted);
    store.OnDeleteErrorHandle -= Engine::Bind(this, &SaveEventDispatcher::DeleteFailed);
    store.OnLoadSuccessHandle -= Engine::Bind(this, &SaveEventDispatcher::Loaded);
    store.OnLoadErrorHandle -= Engine::Bind(this, &SaveEventDispatcher::LoadFailed);
}

} // namespace OrlimGame

#include "framework/data/save/SaveBatch.h"

#include "engine/core/Log.h"

#include <exception>

namespace OrlimGame {

SaveBatch::SaveBatch(std::shared_ptr<BaseSaveData> store) : store(std::move(store)) {
    if (this->store) {
        this->store->BeginBatch();
    }
}

SaveBatch::~SaveBatch() {
    if (!store) {
        return;
    }
    // The write at the end may fail like any save; a destructor must not raise, and the store has reported it.
    try {
        store->EndBatch();
    } catch (const std::exception& error) {
        Engine::Log::Error("a batched save failed: {}", error.what());
    } catch (...) {
        Engine::Log::Error("a batched save failed");
    }
}

} // namespace OrlimGame

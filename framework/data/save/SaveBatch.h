#pragma once

#include "framework/data/save/BaseSaveData.h"

#include <memory>

namespace OrlimGame {

/// Makes the saves of one store's main data set asked for while it lives into one write when it ends, so that one
/// action of the player reaches the disk whole or not at all. A null store batches nothing.
class SaveBatch {
public:
    explicit SaveBatch(std::shared_ptr<BaseSaveData> store);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    std::shared_ptr<BaseSaveData> store;
};

} // namespace OrlimGame

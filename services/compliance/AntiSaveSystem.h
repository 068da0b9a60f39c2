/*
 * Gives the compliance module its own set of key-value store classes by filling the shared
 * templates with one tag type, which carries the prefix of the family.
 */
#pragma once

#include "services/compliance/store/KeyValueStore.h"

namespace OrlimGame::AntiAddiction {

/// Names the compliance module's family of key-value stores.
struct AntiStoreFamily {
    static constexpr std::string_view prefix = "Anti_";
};

using AntiBaseSaveFile = KeyValueStore::BaseSaveFile<AntiStoreFamily>;
using AntiSaveFileForPreferences = KeyValueStore::SaveFileForPreferences<AntiStoreFamily>;
using AntiDictionarySaveFile = KeyValueStore::DictionarySaveFile<AntiStoreFamily>;
using AntiSaveSystem = KeyValueStore::SaveSystem<AntiStoreFamily>;

} // namespace OrlimGame::AntiAddiction

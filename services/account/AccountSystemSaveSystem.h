#pragma once

#include "services/compliance/store/KeyValueStore.h"

namespace FennicGameService::UserLogin {

/// Names the account login's family of key-value stores, the twin of the compliance module's.
struct AccountSystemStoreFamily {
    static constexpr std::string_view prefix = "AccountSystem_";
};

using AccountSystemBaseSaveFile = OrlimGame::KeyValueStore::BaseSaveFile<AccountSystemStoreFamily>;
using AccountSystemSaveFileForPreferences = OrlimGame::KeyValueStore::SaveFileForPreferences<AccountSystemStoreFamily>;
using AccountSystemDictionarySaveFile = OrlimGame::KeyValueStore::DictionarySaveFile<AccountSystemStoreFamily>;
using AccountSystemSaveSystem = OrlimGame::KeyValueStore::SaveSystem<AccountSystemStoreFamily>;

} // namespace FennicGameService::UserLogin

#pragma once

#include "services/compliance/AntiSaveSystem.h"

#include <memory>

namespace OrlimGame::AntiAddiction {

/// The compliance module's front: its records' clearing operations and the choice of their store.
class AntiAddictionSystem {
public:
    AntiAddictionSystem() = delete;

    /// The same as `AntiSaveSystem::SetCustomSaveFile`: null returns to the shared store.
    static void SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file);
    /// Forgets the registered birthday, and saves.
    static void CleanRegisterInfo();
    /// Zeroes every spending total, and saves; the spending calendar stays.
    static void CleanPayInfo();
    static void CleanAllInfo();
};

} // namespace OrlimGame::AntiAddiction

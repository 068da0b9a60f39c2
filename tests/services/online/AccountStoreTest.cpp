/*
 * The account store and the compliance store are written side by side, to show that swapping the
 * save file of one leaves the other alone and that account keys get their own prefix.
 */
#include "engine/core/Application.h"
#include "engine/platform/Preferences.h"
#include "services/account/AccountSystemSaveSystem.h"
#include "services/compliance/AntiSaveSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using FennicGameService::UserLogin::AccountSystemDictionarySaveFile;
using FennicGameService::UserLogin::AccountSystemSaveSystem;
using OrlimGame::AntiAddiction::AntiDictionarySaveFile;
using OrlimGame::AntiAddiction::AntiSaveSystem;

TEST(AccountStore, IsATwinOfTheComplianceStoreWithItsOwnPrefixAndCurrentFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarrow-account-store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The inner scope ends the application before the folder holding its preferences is
        // deleted.
        Engine::Application app;
        auto& preferences = app.AddService(std::make_shared<Engine::Preferences>(folder));
        AntiSaveSystem::SetCustomSaveFile(std::make_shared<AntiDictionarySaveFile>());
        AccountSystemSaveSystem::SetString("AccountSystem_account", "player");
        // The prefix is added even to a key that already starts with it, hence the doubled name.
        EXPECT_EQ(preferences.GetString("AccountSystem_AccountSystem_account", ""), "player")
            << "the account store keeps the preferences whatever file the compliance store has";
        auto memory = std::make_shared<AccountSystemDictionarySaveFile>();
        AccountSystemSaveSystem::SetCustomSaveFile(memory);
        AccountSystemSaveSystem::SetInt("count", 3);
        EXPECT_EQ(memory->cacheData.at("AccountSystem_count"), "3");
        // The value 3 went to the account file, so the compliance store answers with the default.
        EXPECT_EQ(AntiSaveSystem::GetInt("count", -1), -1);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

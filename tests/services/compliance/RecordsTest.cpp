/*
 * Checks how records are kept: the names of the keys, the separation of accounts, when values
 * reach the disk and what clearing leaves behind. The tests write through AntiSaveDB or
 * AntiSaveSystem and compare with the raw values in the Preferences service, or in a second
 * Preferences object on the same folder where the disk matters. SetCustomSaveFile changes the
 * store for the reads and writes after it, so the order of the lines decides which store each one
 * uses.
 */
#include "engine/core/Application.h"
#include "engine/platform/Preferences.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiSaveDB.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

using namespace OrlimGame::AntiAddiction;

namespace {

/// An application with preferences in a folder of its own.
class Records : public testing::Test {
protected:
    // The folder exists already, since its member is initialised before this body runs. It is made
    // anew here so that Preferences starts on an empty one.
    Records() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        preferences = &app.AddService(std::make_shared<Engine::Preferences>(folder));
    }
    ~Records() override { std::filesystem::remove_all(folder); }

    // Static because it runs while the members are still being initialised. mkdtemp replaces the X
    // characters in place, so the pattern must be a writable string.
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-compliance-records-XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }

    // A folder of its own, so that two copies of the program may run at once.
    std::filesystem::path folder = MakeFolder();
    Engine::Application app;
    Engine::Preferences* preferences = nullptr;
};

TEST_F(Records, KeysArePrefixedAndBoundToTheirAccount) {
    AntiSaveDB::SetBirthDay("2001-02-03");
    EXPECT_EQ(preferences->GetString("Anti_BirthDay", ""), "2001-02-03");

    auto first = std::make_shared<AntiSaveFileForPreferences>("user1");
    auto second = std::make_shared<AntiSaveFileForPreferences>("user2");
    AntiAddictionSystem::SetCustomSaveFile(first);
    AntiSaveDB::SetBirthDay("1990-05-06");
    // The key is Anti_, the account with an underscore, then the name. Without an account the
    // middle part is missing, as in Anti_BirthDay.
    EXPECT_EQ(preferences->GetString("Anti_user1_BirthDay", ""), "1990-05-06");
    AntiAddictionSystem::SetCustomSaveFile(second);
    // There is no fallback to the unbound value either, which is still 2001-02-03.
    EXPECT_EQ(AntiSaveDB::BirthDay(), "") << "another account sees nothing of the first";

    // An unbound file and one bound to an empty account share their values with the default.
    AntiAddictionSystem::SetCustomSaveFile(std::make_shared<AntiSaveFileForPreferences>(""));
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2001-02-03");
    AntiAddictionSystem::SetCustomSaveFile(nullptr);
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2001-02-03");
}

TEST_F(Records, WritingDoesNotSaveButSaveNowDoes) {
    AntiSaveDB::SetPlaySeconds(75);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json"));
    AntiSaveDB::SaveNow();
    // A second object on the folder has to read the file, so the 75 can't come from the first
    // one's memory.
    Engine::Preferences reread(folder);
    EXPECT_EQ(reread.GetInt("Anti_PlaySeconds", 0), 75);
}

TEST_F(Records, TheMemoryFileKeepsTextsAndReadsBadNumbersAsZero) {
    auto memory = std::make_shared<AntiDictionarySaveFile>();
    AntiSaveSystem::SetCustomSaveFile(memory);
    EXPECT_EQ(AntiSaveSystem::GetInt("never", 7), 7);
    AntiSaveSystem::SetString("word", "abc");
    // The fallback of 7 is for a missing key only; a stored text that isn't a number gives 0.
    EXPECT_EQ(AntiSaveSystem::GetInt("word", 7), 0);
    AntiSaveSystem::SetFloat("rate", 0.25f);
    EXPECT_EQ(memory->cacheData.at("Anti_rate"), "0.25");
    // 0.25 has an exact binary form, so it survives the way through text and can be compared for
    // equality.
    EXPECT_EQ(AntiSaveSystem::GetFloat("rate", 1), 0.25f);
    AntiSaveSystem::Save();
    EXPECT_FALSE(preferences->HasKey("Anti_word"));
    AntiSaveSystem::SetCustomSaveFile(std::make_shared<AntiDictionarySaveFile>());
    EXPECT_EQ(AntiSaveSystem::GetString("word", "none"), "none") << "a new memory file starts empty";
}

TEST_F(Records, AFreshInstallReadsDefaultsAndClearingKeepsTheCalendar) {
    EXPECT_EQ(AntiSaveDB::BirthDay(), "");
    EXPECT_FALSE(AntiSaveDB::IsGuest());
    EXPECT_EQ(AntiSaveDB::PlayDay(), "");
    EXPECT_EQ(AntiSaveDB::PayAmount_Permanent(), 0);
    EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy());

    preferences->SetInt("Anti_IsGuest", 2);
    EXPECT_FALSE(AntiSaveDB::IsGuest()) << "only 1 is true";
    AntiSaveDB::SetIsGuest(true);
    EXPECT_EQ(preferences->GetInt("Anti_IsGuest", 0), 1);
    AntiSaveDB::SetHasAgreePrivacy(true);
    AntiSaveDB::SetBirthDay("2010-01-01");
    AntiSaveDB::SetPlaySeconds(30);
    AntiSaveDB::SetPayAmount_Week(500);
    AntiSaveDB::SetPayAmount_Permanent(900);
    AntiSaveDB::SetPayYear(2024);
    AntiSaveDB::SetPayMonth(3);
    AntiSaveDB::SetPayDay(9);
    AntiSaveDB::SetPayWeek(6);

    AntiAddictionSystem::CleanAllInfo();
    EXPECT_FALSE(AntiSaveDB::IsGuest());
    EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy());
    EXPECT_EQ(AntiSaveDB::BirthDay(), "");
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0);
    EXPECT_EQ(AntiSaveDB::PayAmount_Week(), 0);
    EXPECT_EQ(AntiSaveDB::PayAmount_Permanent(), 0);
    EXPECT_EQ(AntiSaveDB::PayYear(), 2024);
    EXPECT_EQ(AntiSaveDB::PayMonth(), 3);
    EXPECT_EQ(AntiSaveDB::PayDay(), 9);
    EXPECT_EQ(AntiSaveDB::PayWeek(), 6);
    Engine::Preferences reread(folder);
    // The fallback of -1 tells a saved 0 from a key that never reached the disk.
    EXPECT_EQ(reread.GetInt("Anti_PayAmount_Week", -1), 0) << "clearing the totals saves";
}

} // namespace

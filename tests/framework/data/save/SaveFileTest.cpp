/*
 * Exercises the store that keeps its values in a file: naming, loading, saving, slots, captures,
 * backups, encryption and batches. Most tests plant bytes with Write, drive a store through a load
 * and some changes, and compare the bytes on disk afterwards, with a second store reading them
 * back where the values matter. Failures are produced by swapping single file steps or by putting
 * a file where a folder belongs. A store has to load before it may save on its own, and one whose
 * load failed must leave the unread file alone until it is told to save or delete.
 */
#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/data/save/DesHelper.h"
#include "framework/data/save/SaveBatch.h"
#include "framework/data/save/SaveDataForFile.h"
#include "tests/framework/data/save/SaveTestFixture.h"

#include <cerrno>
#include <ctime>

using namespace OrlimGame;
using OrlimGame::Testing::SaveLog;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

using SaveFile = OrlimGame::Testing::SaveFixture;

// Turns on the copy a load makes of the data it read. Each call returns a new setting, so stores
// do not share one.
std::shared_ptr<SaveSettingForFile> BackingUp() {
    auto setting = std::make_shared<SaveSettingForFile>();
    setting->autoBackup = true;
    return setting;
}

TEST_F(SaveFile, NamesFoldersAndDatedBackups) {
    std::tm march{};
    // tm_year counts from 1900 and tm_mon from 0, so these fields mean 5 March 2024, 09:07.
    march.tm_year = 2024 - 1900;
    march.tm_mon = 2;
    march.tm_mday = 5;
    march.tm_hour = 9;
    march.tm_min = 7;
    // Lets mktime work out whether summer time applies, so the local hour stays 9 in whatever time
    // zone the test runs.
    march.tm_isdst = -1;
    auto at = std::chrono::system_clock::from_time_t(std::mktime(&march));
    // The clock stands still, so both loads below arrive at the same backup name.
    app.GetTime().SetLocalClock([at] { return at; });

    auto store = Store("savedata", "u", BackingUp());
    // Store name, user id and slot are joined by underscores, while the capture is named by the
    // slot alone.
    EXPECT_EQ(store->GetFilePath("s1"), Path() + "/savedatas/savedata_u_s1.sav");
    EXPECT_EQ(store->GetCapturePath("s1"), Path() + "/savedatas/capture/s1.png");
    Write(DataFile("savedata_u_s1"), R"({"u_a":"1"})");
    Load(*store, "s1");
    Write(DataFile("savedata_u_s1"), R"({"u_a":"2"})");
    Load(*store, "s1");
    // Year, month, day, hour and minute are joined without leading zeros: 2024, 3, 5, 9, 7. Both
    // loads fall in the same minute, so the second backup replaces the first and one file remains.
    EXPECT_THAT(Names("savedatas_backup"), ElementsAre("savedata_u_20243597.sav"));
    EXPECT_EQ(Read(root / "savedatas_backup/savedata_u_20243597.sav"), R"({"u_a":"2"})");
    EXPECT_EQ(Read(DataFile("savedata_u")), R"({"u_a":"2"})") << "a loaded slot becomes the main data set";
    // The empty slot name stands for the main file, which exists because loading a slot wrote it.
    EXPECT_TRUE(store->HasSlot(""));
    EXPECT_FALSE(store->HasSlot("s2"));
}

TEST_F(SaveFile, ValuesAreTextMembersOfOneLine) {
    auto store = Store();
    Load(*store);
    EXPECT_EQ(Read(DataFile("savedata")), "{}");
    store->SetFloat("one", 1);
    store->SetFloat("half", 0.5f);
    store->SetInt("minus", -1);
    store->SetString("text", "门\"开\"");
    store->SetString("word", "abc");
    store->SaveDataNow();
    // Members keep the order in which they were set. A whole float is written without a fraction,
    // quotes are escaped and other characters stay as they are.
    EXPECT_EQ(Read(DataFile("savedata")), R"({"one":"1","half":"0.5","minus":"-1","text":"门\"开\"","word":"abc"})");

    // A new store has nothing in memory, so these values must come from the file.
    auto again = Store();
    Load(*again);
    EXPECT_EQ(again->GetFloat("half", 0), 0.5f);
    EXPECT_EQ(again->GetInt("minus", 0), -1);
    EXPECT_EQ(again->GetString("text", ""), "门\"开\"");
    EXPECT_EQ(again->GetInt("word", 9), 0) << "no number reads as 0, not the default";
    // The default is used only when the key is missing, in contrast to the unreadable number
    // above.
    EXPECT_EQ(again->GetInt("missing", 9), 9);
}

TEST_F(SaveFile, EachFailingStepLeavesOneWholeFileAndReportsIt) {
    using Steps = Engine::FileSteps;
    // Behaves like a failing system call: the comma expression sets errno and yields -1. The open
    // parameter list lets one lambda stand in for steps with different signatures.
    auto fail = [](auto&&...) { return errno = EIO, -1; };
    // Each entry breaks one step of a save. The close case still closes the real descriptor before
    // it reports an error, so the test leaks none.
    std::vector<std::pair<const char*, std::function<void(Steps&)>>> cases = {
        {"open", [&](Steps& s) { s.open = fail; }},
        {"write",
         [](Steps& s) {
             s.write = [](int, const char*, std::size_t) -> std::ptrdiff_t { return errno = ENOSPC, -1; };
         }},
        {"sync", [&](Steps& s) { s.sync = fail; }},
        {"close", [&](Steps& s) { s.close = [real = s.close](int d) { return real(d), errno = EIO, -1; }; }},
        {"rename", [&](Steps& s) { s.rename = fail; }},
        {"sync folder", [&](Steps& s) { s.syncFolder = fail; }},
    };
    const std::string before = R"({"a":"old"})";
    // Longer than the old text and different from it, so a file written only in part would match
    // neither string.
    const std::string after = R"({"a":"new, and longer than the old text"})";
    for (auto& [name, breakStep] : cases) {
        SCOPED_TRACE(name);
        Write(DataFile("savedata"), before);
        auto store = Store();
        Load(*store);
        SaveLog log(*store);
        // Starts from the working steps in each round, so exactly one is broken. The load above
        // has already finished with its own steps, and the log therefore counts only the failure
        // of the save.
        Steps steps = Steps::System();
        breakStep(steps);
        store->SetFileSteps(steps);
        store->SetString("a", "new, and longer than the old text");
        store->SaveDataNow();
        std::string onDisk = Read(DataFile("savedata"));
        // A failure before the rename leaves the old text. When syncing the folder fails, the
        // rename may already have put the new text in place, so either whole file is accepted.
        EXPECT_TRUE(onDisk == before || onDisk == after) << onDisk;
        EXPECT_EQ(log.failures.size(), 1u);
        EXPECT_EQ(log.saved, 0);
        // The change still counts as unsaved, so a later save can try again.
        EXPECT_TRUE(store->IsDirty());
        EXPECT_THAT(Names("savedatas"), ElementsAre("savedata.sav")) << "no temporary file is left";
    }

    std::filesystem::remove_all(root / "savedatas");
    // A plain file with the folder's name makes it impossible to create the folder, and the load
    // must report that without removing the file.
    Write(root / "savedatas", "a file where the folder should be");
    auto store = Store();
    SaveLog log(*store);
    store->ForceLoadData("");
    EXPECT_EQ(log.failures.size(), 1u);
    EXPECT_EQ(Read(root / "savedatas"), "a file where the folder should be");
}

TEST_F(SaveFile, ADamagedFileFailsToLoadAndCostsNothing) {
    struct Case {
        const char* name;
        std::string contents;
    };
    // The random bytes are given with their length of 8, because the zero in second place would
    // otherwise end the string after one byte.
    const Case cases[] = {
        {"empty", ""},
        {"byte-order mark only", "\xEF\xBB\xBF"},
        {"cut", R"({"a":"1","b":"2)"},
        {"random bytes", std::string("\x93\x00\xff\x17\xc3\x28\x01\xfe", 8)},
        {"an array", "[1,2]"},
        {"a text", "\"text\""},
        {"a record inside", R"({"a":{"b":"1"}})"},
        {"blanks", " \r\n"},
        {"null", "null"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(root / "savedatas");
        Write(DataFile("savedata"), test.contents);
        // A healthy slot and a healthy settings file lie beside the damaged one, to show that
        // neither is touched.
        Write(DataFile("savedata_s1"), R"({"slot":"1"})");
        Write(DataFile("settings"), R"({"volume":"0.5"})");

        auto store = Store("savedata", "", BackingUp());
        std::string reason;
        store->LoadData([](const std::string&) { ADD_FAILURE() << "loaded"; },
                        [&](const std::string&, const std::string& why) { reason = why; });
        EXPECT_THAT(reason, StartsWith("存档读取失败:"));
        EXPECT_FALSE(store->IsLoaded());
        EXPECT_FALSE(store->IsBusy());
        auto settings = Store("settings");
        Load(*settings);
        EXPECT_EQ(settings->GetFloat("volume", 1), 0.5f) << "another file loads as ever";

        // Gives the store a change it would normally save by itself once the time below has
        // passed.
        store->SetInt("changed", 1);
        Advance(6);
        std::string slotFailure;
        store->SaveSlot("s1", nullptr, {}, [&](const std::string&, const std::string& why) { slotFailure = why; });
        EXPECT_FALSE(slotFailure.empty()) << "an unread store must not overwrite a slot";
        EXPECT_EQ(Read(DataFile("savedata_s1")), R"({"slot":"1"})");
        EXPECT_EQ(Read(DataFile("savedata")), test.contents) << "nothing is saved automatically";

        // An explicit save is allowed to replace the unread file, but only after its bytes were
        // moved to a name ending in ".bad".
        store->SaveDataNow();
        EXPECT_EQ(Read(root / "savedatas/savedata.sav.bad"), test.contents) << "kept before it is replaced";
        EXPECT_EQ(Read(DataFile("savedata")), R"({"changed":"1"})");
        store->DeleteAll();
        store->SaveSlot("s1", nullptr, {}, {});
        // DeleteAll also dropped "changed", so the slot receives an empty data set.
        EXPECT_EQ(Read(DataFile("savedata_s1")), "{}") << "allowed once the data were deleted for a new game";
    }
}

TEST_F(SaveFile, ADamagedSlotLeavesTheLoadedDataAsTheyWere) {
    Write(DataFile("savedata"), R"({"a":"1"})");
    Write(DataFile("savedata_s1"), R"({"a":)");
    auto store = Store();
    Load(*store);
    std::string reason;
    // Slot and reason are joined to check both at once, which is why the expected text starts with
    // "s1".
    store->LoadSlot("s1", {}, [&](const std::string& slot, const std::string& why) { reason = slot + why; });
    EXPECT_THAT(reason, StartsWith("s1存档读取失败:"));
    // A slot is read completely before it replaces anything, so the loaded values and the main
    // file survive the failure.
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_EQ(Read(DataFile("savedata")), R"({"a":"1"})");

    // The damaged slot is kept aside before a slot save replaces it, and before a delete removes it.
    store->SaveSlot("s1", nullptr, {}, {});
    EXPECT_EQ(Read(root / "savedatas/savedata_s1.sav.bad"), R"({"a":)");
    EXPECT_EQ(Read(DataFile("savedata_s1")), R"({"a":"1"})");
    Write(DataFile("savedata_s2"), "\xEF\xBB\xBF");
    // Lets the store meet the damage first. The delete further down then has to keep the bytes
    // before it removes the slot.
    store->LoadSlot("s2", {}, {});
    bool deleted = false;
    store->DeleteSlot("s2", [&](const std::string&) { deleted = true; }, {});
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(store->HasSlot("s2"));
    EXPECT_EQ(Read(root / "savedatas/savedata_s2.sav.bad"), "\xEF\xBB\xBF");
}

TEST_F(SaveFile, AFailedBackupIsLoggedAndTheLoadGoesOn) {
    Write(DataFile("savedata"), R"({"a":"1"})");
    // Blocks the creation of the backup folder, so the copy fails while the data file itself is
    // fine.
    Write(root / "savedatas_backup", "a file where the folder should be");
    auto store = Store("savedata", "", BackingUp());
    Load(*store);
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_FALSE(store->IsBusy());
    EXPECT_THAT(errors, testing::Contains(StartsWith("存档备份失败：")));
    EXPECT_EQ(Read(DataFile("savedata")), R"({"a":"1"})");
}

TEST_F(SaveFile, AMissingSlotLoadsEmptyAndReplacesTheMainData) {
    Write(DataFile("savedata"), R"({"a":"1"})");
    auto store = Store();
    Load(*store);
    // A missing slot is no failure: it loads as an empty data set, which is then written as the
    // main file. Callers who want to keep the main data should ask HasSlot first.
    Load(*store, "s1");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(Read(DataFile("savedata")), "{}");
}

TEST_F(SaveFile, DeletingASlot) {
    auto store = Store();
    Load(*store);
    Write(root / "savedatas/capture/s1.png", "picture");
    std::vector<std::string> outcomes;
    auto succeeded = [&](const std::string& slot) { outcomes.push_back("deleted " + slot); };
    auto failed = [&](const std::string& slot, const std::string&) { outcomes.push_back("failed " + slot); };
    store->SaveSlot("s1", nullptr, {}, {});
    store->DeleteSlot("s1", succeeded, failed);
    // Deleting a slot that is already gone counts as success, since the wanted state is reached.
    store->DeleteSlot("s1", succeeded, failed);
    // A folder that is not empty takes the place of the slot file. It can't be removed like a
    // file, which forces the failure.
    std::filesystem::create_directories(root / "savedatas/savedata_s2.sav/held");
    store->DeleteSlot("s2", succeeded, failed);
    EXPECT_THAT(outcomes, ElementsAre("deleted s1", "deleted s1", "failed s2"));
    EXPECT_FALSE(store->HasSlot("s1"));
    EXPECT_EQ(Read(root / "savedatas/capture/s1.png"), "picture") << "the capture stays";
}

TEST_F(SaveFile, ASlotSaveWritesItsCapture) {
    auto store = Store();
    Load(*store);
    Engine::Image image(2, 1);
    // Four bytes for each pixel, red, green, blue and opacity: 2 times 1 times 4 gives these 8
    // values, one red and one blue pixel.
    image.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    auto param = std::make_shared<SlotSaveParam>();
    param->icon = Engine::Texture::FromImage(image);
    store->SaveSlot("s1", param, {}, {});
    EXPECT_TRUE(store->HasSlot("s1"));
    auto back = store->Internal_LoadSlotSaveParam("s1");
    ASSERT_TRUE(back && back->icon);
    EXPECT_EQ(back->icon->Width(), 2);
    ASSERT_TRUE(back->icon->MemoryImage());
    // PNG loses nothing, so the pixels must come back exactly.
    EXPECT_EQ(back->icon->MemoryImage()->pixels, image.pixels);

    Write(root / "savedatas/capture/s2.png", "not a picture");
    auto damaged = store->Internal_LoadSlotSaveParam("s2");
    // An unreadable picture costs only the icon. The caller still gets an object and has to check
    // its icon.
    ASSERT_TRUE(damaged);
    EXPECT_FALSE(damaged->icon);
    EXPECT_THAT(errors, testing::Contains(StartsWith("截图读取失败：s2====")));
}

TEST(DesHelper, EncryptsAsTheStandardSaysAndRejectsDamage) {
    const std::string key("\x01\x23\x45\x67\x89\xab\xcd\xef", 8);
    const std::string iv("\x12\x34\x56\x78\x90\xab\xcd\xef", 8);
    // The text has 24 characters, which is three full blocks of 8, so it works without padding. 24
    // bytes of cipher text make 32 characters of Base64.
    EXPECT_EQ(DesHelper::Encrypt("Now is the time for all ", key, iv, DesHelper::CipherMode::CBC,
                                 DesHelper::PaddingMode::None),
              "5cfN3ocr8nxD6TQAjDicD2g3iEmafAX2");
    // Three characters of 3 bytes each in UTF-8 make 9 bytes, no multiple of 8, so this round trip
    // depends on the default padding.
    std::string secret = DesHelper::Encrypt("门开了", "k3y-8ch!", "iv-8char");
    EXPECT_EQ(DesHelper::Decrypt(secret, "k3y-8ch!", "iv-8char"), "门开了");
    EXPECT_EQ(DesHelper::Decrypt("not base64!", "k3y-8ch!", "iv-8char"), "");
    // Valid Base64 for exactly one block of 8 bytes, so it passes the decoding and is only
    // rejected after deciphering.
    EXPECT_EQ(DesHelper::Decrypt("AAAAAAAAAAA=", "k3y-8ch!", "iv-8char"), "");
    // DES needs a key of 8 bytes. A wrong length raises an exception, whereas damaged input merely
    // decrypts to the empty text.
    EXPECT_THROW(DesHelper::Encrypt("a", "short", "iv-8char"), std::invalid_argument);
}

TEST_F(SaveFile, AnEncryptedStoreTakesItsKeyFromTheSettings) {
    Engine::RegisterAllTypes(app.Types());
    RegisterFrameworkTypes(app.Types());
    // The settings file, its folder and its loaders must all be in place before the store is made,
    // because the store holds its key as soon as it exists.
    Write(root / "assets/OrlimSetting.yaml", "saveSetting: {encryptKey: k3y-8ch!, encryptIV: iv-8char}\n");
    auto& resources = app.AddService(std::make_shared<Engine::Resources>());
    resources.AddFolder(root / "assets");
    RegisterFrameworkLoaders(resources, app.Types());

    auto setting = std::make_shared<BaseSaveSetting>();
    setting->encryptType = EncryptType::DES;
    setting->debugMode = true;
    auto store = Store("savedata", "", setting);
    EXPECT_EQ(store->Encrypt_Key, "k3y-8ch!");
    Load(*store);
    store->SetInt("count", 3);
    store->SetFloat("volume", 0.25f);
    store->SetString("gone", "x");
    store->DeleteKey("gone");
    EXPECT_FALSE(store->HasKey("gone"));
    store->SaveDataNow();
    std::string file = Read(DataFile("savedata"));
    // Not only the values but also the key names are encrypted in the file.
    EXPECT_EQ(file.find("count"), std::string::npos);

    auto again = Store("savedata", "", setting);
    Load(*again);
    EXPECT_EQ(again->GetInt("count", 0), 3);
    EXPECT_EQ(again->GetFloat("volume", 0), 0.25f);
    again->CacheValue("x", "y");
    EXPECT_EQ(again->GetString("x", "default"), "y");

    // A value whose cipher text was damaged reads as the empty text, and as 0.
    std::string damaged = file;
    // The same text, key and vector always give the same cipher text, so encrypting "3" again
    // finds the stored value of "count" in the file.
    std::string value = DesHelper::Encrypt("3", "k3y-8ch!", "iv-8char");
    ASSERT_NE(damaged.find(value), std::string::npos);
    damaged.replace(damaged.find(value), value.size(), "AAAAAAAAAAA=");
    Write(DataFile("savedata"), damaged);
    auto third = Store("savedata", "", setting);
    Load(*third);
    // The name of the member is still intact, so the key exists. That is why the defaults
    // "default" and 9 are not used below.
    EXPECT_TRUE(third->HasKey("count"));
    EXPECT_EQ(third->GetString("count", "default"), "");
    EXPECT_EQ(third->GetInt("count", 9), 0);
    EXPECT_EQ(third->GetFloat("volume", 0), 0.25f) << "the other values read as ever";
    // Debug mode is on for these stores, and the lines they log must still not reveal the key.
    for (const auto& line : infos) {
        EXPECT_EQ(line.find("k3y-8ch!"), std::string::npos) << line;
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace

TEST_F(SaveFile, ABatchMakesItsSavesOneWriteWhenTheOutermostEnds) {
    auto store = Store();
    Load(*store);
    SaveLog log(*store);
    {
        SaveBatch outer(store);
        store->SetString("prop", "apple");
        // Inside a batch this only notes that a save is wanted.
        store->SaveDataNow();
        {
            SaveBatch inner(store);
            store->SetString("flag", "open");
            store->SaveDataNow();
        }
        EXPECT_EQ(log.saved, 0) << "an inner batch does not write";
        EXPECT_EQ(Read(DataFile("savedata")), "{}");
        store->SaveSlot("s1", nullptr, {}, {});
        EXPECT_EQ(log.saved, 1) << "a slot save is not held back";
    }
    // One write came from the slot save and one from the end of the outer batch, although
    // SaveDataNow was called twice.
    EXPECT_EQ(log.saved, 2);
    EXPECT_EQ(Read(DataFile("savedata")), R"({"prop":"apple","flag":"open"})");
    {
        SaveBatch quiet(store);
    }
    EXPECT_EQ(log.saved, 2) << "a batch without saves writes nothing";
}

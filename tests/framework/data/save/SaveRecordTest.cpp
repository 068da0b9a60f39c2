/*
 * Runs saved records against a real store and checks both the stored text and the order in which
 * the hooks fire. DictionaryRecord holds a dictionary in memory, fills it from the store's string
 * once a load ends and writes it back just before a save, noting each hook in a journal that the
 * fixture owns. DoorRecord binds PropRecord as its child during its own init, so registering the
 * parent brings both to the store. The preference tests add a second store and check which of the
 * two a setting lands in.
 */
#include "engine/AllTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/SubSaveData.h"
#include "framework/data/save/UserData.h"
#include "tests/framework/data/save/SaveTestFixture.h"

#include <map>

using namespace OrlimGame;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Doors = std::map<std::string, int>;

/// A record of the game's shape: a dictionary under one key, with a journal of its hooks.
template <typename Self>
struct DictionaryRecord : SubSaveData<Self> {
    // Without a value until a load ends or the data is deleted, so "not read yet" stays apart from
    // "read, but empty". OnSaveBeforeHandle depends on that difference.
    std::optional<Doors> data;
    // Not owned. While it is null, Note does nothing.
    std::vector<std::string>* journal = nullptr;
    virtual const char* Key() const = 0;

    void Note(const std::string& what) {
        if (journal) {
            journal->push_back(std::string(Key()) + " " + what);
        }
    }
    void OnInitHandle() override {
        SubSaveData<Self>::OnInitHandle();
        Note("init");
    }
    void OnLoadAfterHandle(const std::string& slot) override {
        SubSaveData<Self>::OnLoadAfterHandle(slot);
        // The base depends on Self, so `this->` is needed to find FromJson and `template` to make
        // `<Doors>` parse as its argument. An absent key is read as the empty text.
        data = this->template FromJson<Doors>(this->Owner()->GetString(Key(), ""));
        // Text that can't be read leaves no value. The assignment above has already dropped what
        // an earlier load left, and an empty dictionary takes its place.
        if (!data) {
            data.emplace();
        }
        Note("loaded");
    }
    void OnSaveBeforeHandle(const std::string& slot) override {
        SubSaveData<Self>::OnSaveBeforeHandle(slot);
        // A record that has read nothing yet writes nothing, so it can't put "{}" over text it has
        // never seen.
        if (data) {
            this->Owner()->SetString(Key(), this->ToJson(*data));
        }
        Note("before");
    }
    void OnSaveAfterHandle(const std::string& slot) override {
        SubSaveData<Self>::OnSaveAfterHandle(slot);
        Note("after");
    }
    void OnDataDeletedHandle() override {
        SubSaveData<Self>::OnDataDeletedHandle();
        // An empty dictionary and not a reset: with no value, the next save would skip this record
        // and "{}" would never be written.
        data.emplace();
        Note("deleted");
    }
    void OnDirtyHandle() override {
        SubSaveData<Self>::OnDirtyHandle();
        Note("dirty");
    }
};

// Passes itself as the template argument, so that Shared() and Instance() give this type, with its
// own Key() and data.
struct PropRecord : DictionaryRecord<PropRecord> {
    const char* Key() const override { return "Prop_Savedata"; }
};

/// Makes its child record while it is bound.
struct DoorRecord : DictionaryRecord<DoorRecord> {
    const char* Key() const override { return "Doors_Savedata"; }
    void OnInitHandle() override {
        // Runs before the child is made, which puts the parent's init line ahead of the child's in
        // the journal.
        DictionaryRecord::OnInitHandle();
        CreateChildren(PropRecord::Shared());
        // The same child is handed over twice on purpose. The tests expect one init line and one
        // line per later hook for it, so a repeat must not bind it again.
        CreateChildren(PropRecord::Shared());
    }
    using SubSaveData::CreateChildren;
};

struct SaveRecords : OrlimGame::Testing::SaveFixture {
    std::vector<std::string> journal;
    // The journals are attached before a test registers anything, because a hook that runs without
    // one leaves no trace.
    SaveRecords() {
        DoorRecord::Instance().journal = &journal;
        PropRecord::Instance().journal = &journal;
    }
};

TEST_F(SaveRecords, ARecordAndItsChildFollowTheStoreThroughLoadSaveAndDelete) {
    // The file maps each key to a string, and a record's dictionary is JSON inside that string,
    // hence the escaped quotes.
    Write(DataFile("savedata"), R"({"Doors_Savedata":"{\"hall\":1}","Prop_Savedata":"{\"key\":2}"})");
    auto store = Store();
    store->RegisterSubData(DoorRecord::Shared());
    EXPECT_THAT(journal, ElementsAre("Doors_Savedata init", "Prop_Savedata init"));
    EXPECT_FALSE(DoorRecord::Instance().data) << "registered before the load, it reads when the load ends";
    ASSERT_EQ(PropRecord::Instance().Owner(), store) << "the child is bound to the parent's store";

    // Cleared between phases, so that each ElementsAre lists the hooks of one phase alone.
    journal.clear();
    Load(*store);
    // Every load is followed by a save.
    EXPECT_THAT(journal, ElementsAre("Doors_Savedata loaded", "Prop_Savedata loaded", "Doors_Savedata before",
                                     "Prop_Savedata before", "Doors_Savedata after", "Prop_Savedata after"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(DoorRecord::Instance().data, (Doors{{"hall", 1}}));
    EXPECT_EQ(PropRecord::Instance().data, (Doors{{"key", 2}}));

    // Only the child is dirty: the parent reports it, and a save clears both.
    journal.clear();
    // The dictionary is a plain map, so this edit tells nobody. SetDirty has to follow it.
    PropRecord::Instance().data->insert_or_assign("key", 3);
    PropRecord::Instance().SetDirty();
    // The parent answers for its child although its own dirty hook never ran: the journal below
    // holds a single dirty line, the child's.
    EXPECT_TRUE(DoorRecord::Instance().IsDirty());
    // Saving through the parent runs "before" for parent and child, then "after" for both, so both
    // have written their text before either hears that the save is done.
    DoorRecord::Instance().SaveNow();
    EXPECT_THAT(journal, ElementsAre("Prop_Savedata dirty", "Doors_Savedata before", "Prop_Savedata before",
                                     "Doors_Savedata after", "Prop_Savedata after"));
    EXPECT_FALSE(DoorRecord::Instance().IsDirty());
    EXPECT_THAT(Read(DataFile("savedata")), HasSubstr(R"("Prop_Savedata":"{\"key\":3}")"));

    // Deleting the data empties every record, and their next save writes the empty dictionaries.
    journal.clear();
    store->DeleteAll();
    EXPECT_THAT(journal, ElementsAre("Doors_Savedata deleted", "Prop_Savedata deleted"));
    // The keys stay in the store as "{}", since each record still has a dictionary to write.
    store->SaveDataNow();
    EXPECT_EQ(store->GetString("Doors_Savedata", ""), "{}");
    EXPECT_EQ(store->GetString("Prop_Savedata", ""), "{}");
}

TEST_F(SaveRecords, ARecordRegisteredAfterTheLoadReadsAtOnceAndAnAbsentKeyStartsEmpty) {
    // No doors key here, while the child's key is present, so one load covers both cases.
    Write(DataFile("savedata"), R"({"Prop_Savedata":"{\"key\":2}"})");
    auto store = Store();
    Load(*store);
    // The store is already loaded, so parent and child both read during this call and no second
    // Load is needed.
    store->RegisterSubData(DoorRecord::Shared());
    EXPECT_EQ(DoorRecord::Instance().data, Doors{});
    EXPECT_EQ(PropRecord::Instance().data, (Doors{{"key", 2}}));
    store->SaveDataNow();
    EXPECT_THAT(Read(DataFile("savedata")), HasSubstr(R"("Doors_Savedata":"{}")"));
}

TEST_F(SaveRecords, AnUnreadableRecordStartsEmptyAndTheOthersStillLoad) {
    // The chapter loaded first leaves state in both records; the next chapter's doors can't be read.
    Write(DataFile("savedata"), R"({"Doors_Savedata":"{\"hall\":1}","Prop_Savedata":"{\"key\":2}"})");
    auto store = Store();
    store->RegisterSubData(DoorRecord::Shared());
    Load(*store);
    // Three ways to be unreadable: JSON cut short, valid JSON of the wrong shape (a list), and a
    // dictionary whose value is text where an int is expected.
    for (const char* doors : {R"("{\"hall\":")", R"("[1,2]")", R"("{\"hall\":\"open\"}")"}) {
        SCOPED_TRACE(doors);
        // Drops the lines of the previous pass, so the "starts empty" line found below must come
        // from this one.
        errors.clear();
        // Takes the JSON text itself instead of a file. The key count changes from 2 to 5, which
        // shows that the child read the new text and didn't just keep its old value.
        store->ForceLoadData(std::string(R"({"Doors_Savedata":)") + doors + R"(,"Prop_Savedata":"{\"key\":5}"})");
        EXPECT_EQ(DoorRecord::Instance().data, Doors{}) << "not the previous chapter's doors";
        EXPECT_EQ(PropRecord::Instance().data, (Doors{{"key", 5}}));
        EXPECT_THAT(errors, testing::Contains(HasSubstr("starts empty")));
    }
}

/// The preferences run against the registry's Global store.
struct Preferences : SaveRecords {
    std::shared_ptr<SaveDataForFile> global;
    Preferences() {
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        global = Store("settings");
        // The default store uses another file name than the global one, so a test can tell where a
        // value went.
        Visitor::SaveData()->SetDefault(Store());
        Visitor::SaveData()->SetGlobal(global);
    }
};

TEST_F(Preferences, VolumesAreStoredAsGivenAndAnnouncedAfterwards) {
    auto& user = *Visitor::UserData();
    // With nothing stored, both volumes read as 1.
    EXPECT_EQ(user.SoundVolume(), 1);
    EXPECT_EQ(user.MusicVolume(), 1);
    std::vector<std::string> heard;
    for (const char* event : {EventName::SOUND_VOLUME_CHANGED, EventName::MUSIC_VOLUME_CHANGED}) {
        user.AddListener(event, EventHandle<>([&heard, &user, event] {
                             // Reads the volumes at the moment of the event. "0.5 1" in the first
                             // line shows that the new value is in place before listeners hear of
                             // it.
                             heard.push_back(fmt::format("{} {} {}", event, user.SoundVolume(), user.MusicVolume()));
                         }));
    }
    user.SetSoundVolume(0.5f);
    user.SetMusicVolume(1.5f);
    EXPECT_EQ(global->GetString("SoundVolume", ""), "0.5");
    EXPECT_EQ(global->GetString("MusicVolume", ""), "1.5") << "no range check";
    EXPECT_THAT(heard, ElementsAre("SOUND_VOLUME_CHANGED 0.5 1", "MUSIC_VOLUME_CHANGED 0.5 1.5"));
    // The setting went to the global store alone.
    EXPECT_FALSE(Visitor::SaveData()->Default()->HasKey("SoundVolume"));
}

TEST_F(Preferences, TheLanguageIsStoredAsItsNumberAndSwitchesTheTexts) {
    auto& user = *Visitor::UserData();
    EXPECT_EQ(user.LanguageId(), LanguageId::None);
    // Starts the texts in English, so that the switch to Chinese below is a visible change.
    Visitor::Localization().Init(LanguageId::English, LanguageId::None, LanguageId::English);
    user.SetLanguageId(LanguageId::Chinese);
    // The fallback of -1 would give away a key that was never written.
    EXPECT_EQ(global->GetInt("Current_Language", -1), 6);
    EXPECT_EQ(user.LanguageId(), LanguageId::Chinese);
    EXPECT_EQ(Visitor::Localization().CurrentLanguage(), LanguageId::Chinese);
}

} // namespace

/*
 * Checks how found and read notes are recorded, saved and posted, and how the note table is
 * queried. The `Notes` fixture packs a table of three notes, logs in, starts the manager and lists
 * its two events in one sequence, so the order between them can be tested too. The tests then
 * compare the manager's answers with the writes, the posts, the logged errors and the file on
 * disk.
 */
#include "engine/resources/Resources.h"
#include "framework/core/EventCenter.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/NoteCfg.h"
#include "game/core/progress/NoteManager.h"
#include "game/core/progress/NoteSaveDate.h"
#include "tests/game/support/GameFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

struct Notes : Testing::GameFixture {
    std::vector<std::string> posted;
    int writes = 0;

    Notes() {
        Pack("Config/Note.csv", "ID,Type,TitleKey,ContentKey\n"
                                "N1,amberveil,5001,6001\n"
                                "N2,dawnmere,5002,6002\n"
                                "N3,dawnmere,5003,6003\n");
        // The table must be packed before this call, which makes the folder's files known to the
        // resources.
        app.FindService<Engine::Resources>()->AddFolder(root / "pack");
        Login();
        auto store = Saves().Default();
        store->RegisterSubData(NoteSaveDate::Shared());
        store->OnSaveSuccessHandle += [this](const std::string&) { ++writes; };
        Manager().Init();
        // A repeated `Init` must change nothing: the expected writes, posts and errors are those
        // of a single one.
        Manager().Init();
        auto& events = Visitor::EventCenter();
        events.AddListener(EventConst::OnNoteChange, OrlimGame::EventHandle<std::string>(
                                                         [this](std::string id) { posted.push_back("found " + id); }));
        events.AddListener(EventConst::OnNoteTriggered, OrlimGame::EventHandle<std::string>([this](std::string id) {
                               posted.push_back("read " + id);
                           }));
    }
    static NoteManager& Manager() { return Visitor::Note(); }
};

TEST_F(Notes, AFoundNoteStaysUnreadUntilTriggeredAndEachStepSavesAndPosts) {
    Manager().AddNote("N1");
    EXPECT_TRUE(Manager().IsContainsNote("N1"));
    EXPECT_FALSE(Manager().IsTriggered("N1"));
    // The flag matters only for a note that is not recorded yet: N1 becomes read despite false,
    // while N2 below is recorded as unread with the same argument.
    Manager().OnTriggered("N1", false);
    EXPECT_TRUE(Manager().IsTriggered("N1")) << "a recorded note becomes read whatever the flag";
    Manager().AddNote("N1");
    EXPECT_TRUE(Manager().IsTriggered("N1")) << "adding a recorded note keeps its state";

    Manager().OnTriggered("N2", false);
    Manager().OnTriggered("N3", true);
    EXPECT_TRUE(Manager().IsContainsNote("N2"));
    EXPECT_FALSE(Manager().IsTriggered("N2"));
    EXPECT_TRUE(Manager().IsTriggered("N3"));
    EXPECT_EQ(Manager().GetNoteCount(), 3);
    EXPECT_EQ(Manager().GetNoteIsTriggeredCount(), 2);
    // The four writes are the first add of N1, its trigger, and the triggers of N2 and N3.
    EXPECT_EQ(writes, 4) << "adding a recorded note changes and saves nothing";
    // A key in the record means the note was found, and its value whether it was read.
    EXPECT_EQ(Read(DataFile("savedata")), R"({"Note_Savedata":"{\"N1\":true,\"N2\":false,\"N3\":true}"})");
    // The repeated add posts "found N1" although it saves nothing, and triggering an unrecorded
    // note posts only "read", without a "found" before it.
    EXPECT_THAT(posted, ElementsAre("found N1", "read N1", "found N1", "read N2", "read N3"));
    EXPECT_TRUE(errors.empty()) << "one listener each, with every note in the table";

    Saves().Default()->DeleteAll();
    EXPECT_EQ(Manager().GetNoteCount(), 0);
    Saves().Default()->ForceLoadData(R"({"Note_Savedata":"nonsense"})");
    EXPECT_TRUE(Manager().GetNotes().empty());
}

TEST_F(Notes, TheTableListsAChaptersNotesInOrderAndAnUnknownNoteIsLogged) {
    std::vector<std::string> ids;
    for (const NoteVO& vo : NoteCfg::Instance().GetCurrentNotes("dawnmere")) {
        ids.push_back(vo.ID);
    }
    EXPECT_THAT(ids, ElementsAre("N2", "N3"));
    // A chapter without rows gives an empty list and logs nothing, as the single error expected
    // below shows.
    EXPECT_TRUE(NoteCfg::Instance().GetCurrentNotes("cindermoor").empty());
    Manager().AddNote("N9");
    EXPECT_THAT(errors, ElementsAre("the note N9 has no row in the note table"));
}

} // namespace

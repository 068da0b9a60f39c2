#include "engine/platform/FileReplace.h"
#include "engine/resources/Resources.h"
#include "framework/core/EventCenter.h"
#include "framework/core/RunState.h"
#include "framework/data/save/SaveBatch.h"
#include "framework/data/save/SaveDataForFile.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/SaveSlotManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/SaveRecords.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/core/progress/PropManager.h"
#include "game/core/progress/PropSaveData.h"
#include "game/core/scene/doors/DoorsSaveData.h"
#include "tests/game/support/GameFixture.h"

#include <cerrno>
#include <functional>
#include <map>

using namespace Quarrow;
using OrlimGame::Visitor;

namespace {

using Disk = std::map<std::string, std::string>;
using Progress = std::map<std::string, std::string>;

/// Counts the file operations of every store; from one of them on, or at that one only, they fail as if the
/// process had stopped there or the disk had refused.
struct Faults {
    int count = 0;
    int at = -1;
    bool stopped = false;

    bool Broken() {
        const int step = count++;
        return stopped ? at >= 0 && step >= at : step == at;
    }
    Engine::FileSteps Steps() {
        Engine::FileSteps real = Engine::FileSteps::System();
        Engine::FileSteps steps = real;
        auto fail = [] { return errno = EIO, -1; };
        steps.open = [this, real, fail](const std::filesystem::path& path) {
            return Broken() ? fail() : real.open(path);
        };
        steps.write = [this, real](int file, const char* data, std::size_t size) -> std::ptrdiff_t {
            return Broken() ? (errno = ENOSPC, -1) : real.write(file, data, size);
        };
        steps.sync = [this, real, fail](int file) { return Broken() ? fail() : real.sync(file); };
        steps.close = [this, real, fail](int file) { return Broken() ? (real.close(file), fail()) : real.close(file); };
        steps.rename = [this, real, fail](const std::filesystem::path& from, const std::filesystem::path& to) {
            return Broken() ? fail() : real.rename(from, to);
        };
        steps.syncFolder = [this, real, fail](const std::filesystem::path& folder) {
            return Broken() ? fail() : real.syncFolder(folder);
        };
        return steps;
    }
};

struct SaveKill : Testing::GameFixture {
    static constexpr const char* chapters[] = {"amberveil", "dawnmere"};

    SaveKill() {
        Pack("Config/Prop.csv", "ID,NameKey,UIIcon,UsageCount,DescKey\nRope,1002,rope,1,2002\nKey,1001,key,1,2001\n");
        app.FindService<Engine::Resources>()->AddFolder(root / "pack");
        Login();
        RegisterSaveRecords();
        Visitor::SetGameController(std::make_shared<GameController>());
        // A door that opens on its flag and saves its state at once, as the scene's doors do.
        Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock,
                                           OrlimGame::EventHandle<OrlimGame::AnyValue>([](OrlimGame::AnyValue) {
                                               DoorsSaveData::Shared()->SetData("P2", Door::EDoorState::Opened);
                                               Saves().Default()->SaveDataNow();
                                           }));
        // Two chapters with progress of their own; amberveil is live.
        Game().ChangeSlot("dawnmere");
        Visitor::MiniGame().Unlock("D1_doorGame");
        Game().ChangeSlot("amberveil");
        Visitor::MiniGame().Unlock("P2_giveApple");
        Visitor::PropMgr().PickUpProp({glm::vec3(0), "Key"});
    }
    static GameController& Game() { return *Visitor::GameController(); }
    std::filesystem::path Folder() const { return root / "data" / "savedatas"; }

    Disk Snapshot() const {
        Disk disk;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            if (entry.is_regular_file()) {
                disk[entry.path().filename().string()] = Read(entry.path());
            }
        }
        return disk;
    }
    void Restore(const Disk& disk) const {
        std::filesystem::remove_all(Folder());
        for (const auto& [name, text] : disk) {
            Write(Folder() / name, text);
        }
    }
    static std::vector<std::shared_ptr<OrlimGame::SaveDataForFile>> Stores() {
        std::vector<std::shared_ptr<OrlimGame::SaveDataForFile>> stores;
        for (const auto& store :
             {Saves().Default(), Saves().Global(), Visitor::SaveSlot()->SlotDescriptionFileData()}) {
            if (auto file = std::dynamic_pointer_cast<OrlimGame::SaveDataForFile>(store)) {
                stores.push_back(file);
            }
        }
        return stores;
    }
    static void SetSteps(const Engine::FileSteps& steps) {
        for (const auto& store : Stores()) {
            store->SetFileSteps(steps);
        }
    }
    /// A start of the game on the disk: the stores read their files and the run's managers are new.
    void Start(const Disk& disk) {
        Restore(disk);
        SetSteps(Engine::FileSteps::System());
        for (const auto& store : {Saves().Global(), Saves().Default()}) {
            store->LoadData([](const std::string&) {},
                            [](const std::string&, const std::string& reason) { ADD_FAILURE() << reason; });
        }
        OrlimGame::RunState::Of().SetSingle(std::make_shared<PropManager>());
    }
    /// Each chapter's progress as the next start finds it: from the live file when the key names the chapter,
    /// else from its slot, once playing it has handed over a pending pick. Nothing is written meanwhile.
    Progress Found(const Disk& disk) {
        Start(disk);
        Faults refuseAll{0, 0, true};
        SetSteps(refuseAll.Steps());
        Progress found;
        const std::string live = Game().CurrentSlotDataId();
        for (const std::string chapter : chapters) {
            if (chapter != live) {
                Visitor::SaveSlot()->LoadSlot(chapter);
            }
            Visitor::PropMgr().HandOverPending();
            found[chapter] = Summary();
            if (chapter != live && !live.empty()) {
                Visitor::SaveSlot()->LoadSlot(live);
            }
        }
        Start(disk);
        return found;
    }
    static std::string Summary() {
        std::string text = "flags";
        for (const auto& [id, set] : MiniGameSaveData::Shared()->Data()) {
            text += set ? " " + id : "";
        }
        text += "; picked";
        for (const auto& [id, picked] : PropSaveData::Shared()->Data()) {
            text += picked ? " " + id : "";
        }
        text += "; backpack";
        for (const auto& entry : PropBackpackSaveData::Shared()->PropList()) {
            text += " " + entry.propID;
        }
        return text + "; doors " + Saves().Default()->GetString("Doors_Savedata", "") + "; pending " +
               Saves().Default()->GetString(PropManager::PendingKey, "");
    }

    /// Runs the action from the disk with the faults; the disk it leaves.
    Disk Run(const Disk& disk, const std::function<void()>& prepare, const std::function<void()>& action,
             Faults& faults) {
        Start(disk);
        prepare();
        SetSteps(faults.Steps());
        action();
        SetSteps(Engine::FileSteps::System());
        return Snapshot();
    }
    /// With the process stopped at each file operation in turn, and with each failing in turn, every chapter is
    /// found as it was just before the action or just after it.
    void Check(const std::function<void()>& prepare, const std::function<void()>& action, bool changesProgress = true) {
        Saves().Default()->SaveDataNow();
        const Disk before = Snapshot();
        Faults clean;
        const Disk after = Run(before, prepare, action, clean);
        const Progress was = Found(before);
        const Progress is = Found(after);
        ASSERT_EQ(was != is, changesProgress);
        ASSERT_GT(clean.count, 0);
        for (bool stopped : {true, false}) {
            for (int at = 0; at < clean.count; ++at) {
                Faults faults{0, at, stopped};
                const Progress found = Found(Run(before, prepare, action, faults));
                for (const std::string chapter : chapters) {
                    EXPECT_TRUE(found.at(chapter) == was.at(chapter) || found.at(chapter) == is.at(chapter))
                        << (stopped ? "stopped" : "failing") << " at file operation " << at << " of " << clean.count
                        << ", " << chapter << ": " << found.at(chapter) << "\n  before: " << was.at(chapter)
                        << "\n  after:  " << is.at(chapter);
                }
            }
        }
    }
};

TEST_F(SaveKill, APickUpAndItsHandOver) {
    Check([] {},
          [] {
              auto& props = Visitor::PropMgr();
              {
                  OrlimGame::SaveBatch batch(Saves().Default());
                  props.RecordPick("Rope");
              }
              props.PickUpProp({glm::vec3(1, 2, 0), "Rope"});
          });
}

TEST_F(SaveKill, APropUseThatOpensADoor) {
    Check([] { Visitor::PropMgr().HoldProp("Key"); },
          [] {
              // As the pointer test asks a use area: the use, the flag and the door in one batch.
              OrlimGame::SaveBatch batch(Saves().Default());
              if (Visitor::PropMgr().TryUseProp("Key")) {
                  Visitor::MiniGame().TryUnlock("P2_dorrGame");
              }
          });
}

TEST_F(SaveKill, AChangeBetweenTwoChaptersWithProgress) {
    // A change moves no progress: each chapter must be found with its own.
    Check([] {}, [] { Game().ChangeSlot("dawnmere"); }, false);
}

} // namespace

namespace {

TEST_F(SaveKill, AChangeThatCannotKeepTheOldChapterChangesNothingAndOneThatCannotReadTheNewLeavesNoKey) {
    Saves().Default()->SaveDataNow();
    const Disk before = Snapshot();
    // The old chapter's slot can't be written: the live data and the key stay.
    Start(before);
    Faults refuseAll{0, 0, true};
    SetSteps(refuseAll.Steps());
    EXPECT_EQ(Game().ChangeSlot("dawnmere"), GameController::SlotChange::SaveFailed);
    SetSteps(Engine::FileSteps::System());
    EXPECT_EQ(Game().CurrentSlotDataId(), "amberveil");
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("P2_giveApple"));
    EXPECT_EQ(Snapshot(), before);

    // The new chapter's slot can't be read: the key is left empty and its chapter is not played.
    Start(before);
    Write(Folder() / "savedata_dawnmere.sav", "{damaged");
    EXPECT_EQ(Game().ChangeSlot("dawnmere"), GameController::SlotChange::LoadFailed);
    EXPECT_EQ(Game().CurrentSlotDataId(), "");
    EXPECT_THAT(Read(DataFile("settings")), testing::HasSubstr(R"("CurrentSlotDataId":"")"));
    EXPECT_THAT(Read(DataFile("savedata_amberveil")), testing::HasSubstr("P2_giveApple"));

    // A live file that never loaded is not saved over its chapter's slot; the slot's load restores the chapter.
    Start(before);
    Game().ChangeSlot("dawnmere");
    Game().ChangeSlot("amberveil");
    const Disk slots = Snapshot();
    Write(DataFile("savedata"), "{damaged");
    Saves().Default()->LoadData([](const std::string&) { ADD_FAILURE() << "loaded"; },
                                [](const std::string&, const std::string&) {});
    EXPECT_EQ(Game().ChangeSlot("dawnmere"), GameController::SlotChange::Changed);
    EXPECT_EQ(Read(DataFile("savedata_amberveil")), slots.at("savedata_amberveil.sav"));
    EXPECT_EQ(Game().ChangeSlot("amberveil"), GameController::SlotChange::Changed);
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("P2_giveApple")) << "amberveil as its slot kept it";
    errors.clear();
}

} // namespace

/*
 * Checks picking up, holding and using props, first through the manager alone and then through use
 * areas in a scene. The `Props` fixture packs a table of four props, logs in and lists the pick,
 * use, hold and cancel events in one sequence while counting writes. `PropAreas` adds a window, a
 * camera, picking and the interface, so that a press at a screen pixel can reach an area. The
 * tests watch above all how many writes an action makes, since changes that belong together must
 * reach the disk together. Several of them clear `posted` or `writes` after their preparation, so
 * expected values cover only what follows.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/core/progress/PropManager.h"
#include "game/core/progress/PropSaveData.h"
#include "game/core/scene/props/PropUseArea.h"
#include "tests/game/support/GameFixture.h"

#include <any>
#include <cstdlib>

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

struct Props : Testing::GameFixture {
    std::vector<std::string> posted;
    int writes = 0;
    // Points at the service that the application owns; it is set in the constructor before a test
    // can press.
    Engine::Input* input = nullptr;

    Props() {
        // The use counts cover the cases: Key is spent by one use, Rope by three, Lamp by two, and
        // Coin has the count 0.
        Pack("Config/Prop.csv", "ID,NameKey,UIIcon,UsageCount,DescKey\n"
                                "Key,1001,key,1,2001\n"
                                "Rope,1002,rope,3,2002\n"
                                "Coin,1003,coin,0,2003\n"
                                "Lamp,1004,lamp,2,2004\n");
        // The pack's files are listed when its folder is added.
        app.FindService<Engine::Resources>()->AddFolder(root / "pack");
        input = &app.AddService(std::make_shared<Engine::Input>());
        Login();
        auto store = Saves().Default();
        store->RegisterSubData(PropSaveData::Shared());
        store->RegisterSubData(PropBackpackSaveData::Shared());
        store->OnSaveSuccessHandle += [this](const std::string&) { ++writes; };
        auto& events = Visitor::EventCenter();
        using AnyHandle = OrlimGame::EventHandle<OrlimGame::AnyValue>;
        events.AddListener(EventConst::PickUpProp, AnyHandle([this](OrlimGame::AnyValue args) {
                               // `any_cast` needs the exact type that was posted and throws on
                               // another, so these handlers also fix the payload of each event.
                               posted.push_back("pick " + std::any_cast<OrlimGame::PropGetPickedArgs>(args).propId);
                           }));
        events.AddListener(EventConst::UseProp, AnyHandle([this](OrlimGame::AnyValue args) {
                               auto use = std::any_cast<UserPropArgs>(args);
                               // The suffix marks a use that took the prop out of the backpack.
                               posted.push_back("use " + use.propID + (use.isDestroyProp ? " spent" : ""));
                           }));
        events.AddListener(EventConst::HoldProp, AnyHandle([this](OrlimGame::AnyValue id) {
                               posted.push_back("hold " + std::any_cast<std::string>(id));
                           }));
        events.AddListener(EventConst::CancelHoldProp,
                           OrlimGame::EventHandle<>([this] { posted.push_back("cancel"); }));
    }
    static PropManager& Manager() { return Visitor::PropMgr(); }
    void Give(const std::string& id) { Manager().PickUpProp({glm::vec3(1, 2, 0), id}); }
    // Keeps the backpack's own order, which the tests compare as well.
    std::vector<std::string> BackpackIds() const {
        std::vector<std::string> ids;
        for (const auto& row : Manager().BackpackProps()) {
            ids.push_back(row->ID);
        }
        return ids;
    }
    // Takes a screen pixel, not a world point. Down and up each get a frame, so a press lasts 0.2
    // seconds of game time.
    void Press(glm::vec2 at) {
        input->ButtonDown(0, at);
        app.Frame(0.1f);
        input->ButtonUp(0, at);
        app.Frame(0.1f);
    }
};

TEST_F(Props, APickUpRecordsAndAddsTheProp_InOneWrite_AndAgainAddsNoSecondEntry) {
    Give("Rope");
    // The record of picks and the backpack both change, yet the disk is written once, so a save
    // cannot hold a prop in only one of them.
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(Manager().HavePickedProp("Rope"));
    EXPECT_TRUE(Manager().ContainsPropInBackpack("Rope"));
    // `usageCount` counts the uses made so far, not those left, so a new prop starts at 0.
    EXPECT_EQ(
        Read(DataFile("savedata")),
        R"({"Prop_Savedata":"{\"Rope\":true}","PropBackpack_Savedata":"[{\"propID\":\"Rope\",\"usageCount\":0}]"})");
    // A second pick-up is posted again but leaves a single backpack entry.
    Give("Rope");
    EXPECT_EQ(Manager().BackpackPropCount(), 1);
    EXPECT_THAT(posted, ElementsAre("pick Rope", "pick Rope"));
}

TEST_F(Props, UsesCountUpToTheTablesCountAndThenSpendThePropWhileTryUseNeedsItHeld) {
    Give("Rope");
    Give("Key");
    Give("Coin");
    EXPECT_FALSE(Manager().TryUseProp("Rope")) << "nothing is held";
    Manager().HoldProp("Key");
    EXPECT_FALSE(Manager().TryUseProp("Rope")) << "another prop is held";
    posted.clear();
    writes = 0;

    // `UseProp` does not ask whether the prop is held. It returns whether the prop was spent, so
    // this first of three uses counts and still gives false.
    EXPECT_FALSE(Manager().UseProp("Rope"));
    Manager().HoldProp("Rope");
    // `TryUseProp` returns whether the use was accepted. This is the second use, hence the count
    // of 2 below.
    EXPECT_TRUE(Manager().TryUseProp("Rope")) << "a use that does not spend the prop still counts";
    EXPECT_EQ(Manager().BackpackProps().size(), 3u);
    EXPECT_EQ(PropBackpackSaveData::Shared()->Get("Rope")->usageCount, 2);
    EXPECT_EQ(writes, 0) << "a count that spends nothing waits for the next save";
    // The third use reaches the table's count of 3, so Rope leaves the backpack and this time the
    // change is saved.
    EXPECT_TRUE(Manager().UseProp("Rope"));
    EXPECT_EQ(writes, 1);
    EXPECT_THAT(BackpackIds(), ElementsAre("Key", "Coin"));
    EXPECT_TRUE(Manager().HavePickedProp("Rope")) << "the record of picks keeps a spent prop";

    // The count 0 does not mean unlimited uses: the first use already spends the prop.
    EXPECT_TRUE(Manager().UseProp("Coin")) << "a use count of 0 spends the prop at once";
    EXPECT_TRUE(Manager().UseProp("Key"));
    EXPECT_FALSE(Manager().UseProp("Key")) << "a prop not in the backpack";
    // The two uses of Rope that only counted are absent: a use is posted when it spends the prop.
    EXPECT_THAT(posted, ElementsAre("hold Rope", "use Rope spent", "use Coin spent", "use Key spent"));
}

TEST_F(Props, HoldingAPropOutsideTheBackpackIsRefusedAndAPressOffTheInterfaceDropsTheHeldProp) {
    // Lamp has a row in the table but was not picked up, so the refusal comes from the backpack.
    Manager().HoldProp("Lamp");
    EXPECT_THAT(errors, ElementsAre("试图使用背包里没有的道具: Lamp"));
    EXPECT_FALSE(Manager().IsHoldingProp());
    Give("Lamp");
    Give("Key");
    posted.clear();

    Manager().HoldProp("Lamp");
    // Holding another prop replaces the held one directly; no "cancel" is posted for Lamp.
    Manager().HoldProp("Key");
    EXPECT_EQ(Manager().HoldingPropID(), "Key");
    app.Frame(0.1f);
    EXPECT_TRUE(Manager().IsHoldingProp()) << "no press, no test";
    Press({300, 200});
    EXPECT_FALSE(Manager().IsHoldingProp());
    // Nothing is held any more, so this call posts nothing and the list below has a single
    // "cancel", from the press.
    Manager().CancelHoldProp();
    EXPECT_THAT(posted, ElementsAre("hold Lamp", "hold Key", "cancel"));
}

TEST_F(Props, TheRecordsStartEmptyFromUnreadableTextAndEmptyThemselvesWithTheirStore) {
    Give("Lamp");
    Saves().Default()->DeleteAll();
    EXPECT_EQ(Manager().BackpackPropCount(), 0);
    EXPECT_FALSE(Manager().HavePickedProp("Lamp"));
    // Lamp is loaded with one of its two uses made, so the single use below brings it to 2 and
    // spends it. Had the stored count been ignored, that call would return false.
    Saves().Default()->ForceLoadData(
        R"({"Prop_Savedata":"{\"Key\":true}","PropBackpack_Savedata":"[{\"propID\":\"Key\",\"usageCount\":0},{\"propID\":\"Lamp\",\"usageCount\":1}]"})");
    EXPECT_TRUE(Manager().HavePickedProp("Key"));
    EXPECT_THAT(BackpackIds(), ElementsAre("Key", "Lamp"));
    EXPECT_TRUE(Manager().UseProp("Lamp")) << "the count read back counts";
    // Two kinds of bad text: the first is broken JSON, the second valid JSON that is an object
    // where the backpack expects a list.
    Saves().Default()->ForceLoadData(R"({"Prop_Savedata":"[1,","PropBackpack_Savedata":"{}"})");
    EXPECT_FALSE(Manager().HavePickedProp("Key"));
    EXPECT_EQ(Manager().BackpackPropCount(), 0);
    // The total covers the whole test, not just the last load.
    EXPECT_EQ(errors.size(), 4u) << "each record logs why it starts empty";
}

TEST_F(Props, APendingPickIsSavedWithThePickAndClearedByItsOwnHandOverOnly) {
    auto store = Saves().Default();
    // Splits a pick-up in two: the pick is recorded and saved at once, while the prop waits under
    // `PendingKey` to be handed over. A game closed in between can still deliver it from the save.
    Manager().RecordPick("Rope");
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(store->GetString(PropManager::PendingKey, ""), "Rope");
    EXPECT_TRUE(Manager().HavePickedProp("Rope"));
    EXPECT_FALSE(Manager().ContainsPropInBackpack("Rope"));

    Give("Key");
    EXPECT_EQ(store->GetString(PropManager::PendingKey, ""), "Rope") << "a prop given directly leaves it";
    Give("Rope");
    // The three writes are the recorded pick, the gift of Key and the hand-over of Rope, which
    // adds the prop and clears the pending key together.
    EXPECT_EQ(writes, 3) << "the hand-over is one write";
    EXPECT_FALSE(store->HasKey(PropManager::PendingKey));
    // With the pending key gone this does nothing, so Rope is neither added nor posted twice.
    Manager().HandOverPending();
    EXPECT_THAT(posted, ElementsAre("pick Key", "pick Rope"));
}

TEST_F(Props, AHandOverAfterTheChaptersDataWereReplacedIsLeftToThatChapter) {
    auto store = Saves().Default();
    Manager().RecordPick("Rope");
    // Taken from the disk after the pick was saved, so this text contains the pending key.
    const std::string chapter = Read(DataFile("savedata"));
    store->ForceLoadData("{}");
    // Without a recorded pick the same call would add Rope, even to an empty store. Here the pick
    // was recorded in data that are no longer loaded, so adding it would put the prop into the
    // wrong chapter.
    Give("Rope");
    EXPECT_EQ(Manager().BackpackPropCount(), 0) << "the other chapter gets nothing";
    EXPECT_TRUE(posted.empty());

    store->ForceLoadData(chapter);
    // Loading the first chapter again brings its pending key back, and the hand-over that was left
    // open is completed from the store alone.
    Manager().HandOverPending();
    EXPECT_THAT(BackpackIds(), ElementsAre("Rope"));
    EXPECT_FALSE(store->HasKey(PropManager::PendingKey));
    EXPECT_THAT(posted, ElementsAre("pick Rope"));
}

} // namespace

namespace {

/// Props with use areas under a camera that shows world point (x, y) at screen pixel (100 x, 100 y).
struct PropAreas : Props {
    Engine::Ref<Engine::SceneObject> scene;

    PropAreas() {
        // The driver must be chosen before the window opens; a value already in the environment is
        // kept.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        auto window = Engine::Window::Open(Engine::WindowOptions{}, error);
        EXPECT_TRUE(window) << error;
        app.AddService(std::make_shared<Engine::Renderer>(window, glm::vec2(1920, 1080)));
        // Picking uses the same input object that `Press` feeds, so presses reach the scene's
        // colliders.
        Engine::AddPicking(app, *input);
        Engine::AddInterface(app, {1920, 1080});
        auto room = app.GetWorld().CreateScene("Room");
        auto camera = app.GetWorld().CreateObject("Main Camera", room);
        camera->SetTag("MainCamera");
        camera->SetLocalPosition({9.6f, 5.4f, -10});
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(5.4f);
        // Registered here because the areas set mini-game flags, which have to be part of the same
        // save file as the props.
        Saves().Default()->RegisterSubData(MiniGameSaveData::Shared());
    }
    Engine::Ref<PropUseArea> Area(const std::string& name, glm::vec3 at, const std::string& prop,
                                  const std::string& flag) {
        auto object = app.GetWorld().CreateObject(name);
        object->SetLocalPosition(at);
        object->SetLayer(PropUseLayer);
        // The collider keeps its default size, centred on the object, so a press at the area's own
        // position hits it.
        object->AddComponent<Engine::BoxCollider2D>();
        auto area = object->AddComponent<PropUseArea>();
        area->requirePropID = prop;
        area->unlockMiniGame = flag;
        return area;
    }
};

TEST_F(PropAreas, OverlappingAreasAreAskedInHitOrderAndTheUseWithWhatOpensInAnswerIsOneWrite) {
    // Lock and Door share one place and want different props. With Rope held, Lock has to refuse
    // without ending the search, so that Door is still asked.
    Area("Lock", {3, 2, 0}, "Key", "B6_doorGame");
    Area("Door", {3, 2, 0}, "Rope", "P2_dorrGame");
    Area("Far", {12, 8, 0}, "Rope", "M2_gitaGame");
    Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock,
                                       OrlimGame::EventHandle<OrlimGame::AnyValue>([](OrlimGame::AnyValue) {
                                           Saves().Default()->SetString("Doors_Savedata", R"({"P2":1})");
                                           // Saves from inside the unlock event; the test expects
                                           // this to join the write of the use and not add
                                           // another.
                                           Saves().Default()->SaveDataNow();
                                       }));
    std::vector<glm::vec3> uses;
    Visitor::EventCenter().AddListener(
        EventConst::UsePropInput, OrlimGame::EventHandle<OrlimGame::AnyValue>([&uses](OrlimGame::AnyValue args) {
            uses.push_back(std::any_cast<OrlimGame::UsePropInputArgs>(args).useAreaPosition);
        }));
    // Runs a frame before the first press so that the new areas are in place.
    app.Frame(0.1f);
    Give("Rope");
    Give("Key");
    Manager().HoldProp("Rope");
    writes = 0;

    // Pixel (300, 200) is world (3, 2), where Lock and Door lie.
    Press({300, 200});
    EXPECT_EQ(writes, 1) << "the use, the flag and the door";
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("P2_dorrGame"));
    EXPECT_FALSE(Visitor::MiniGame().IsUnlock("B6_doorGame"));
    // One of three uses is made, so Rope is not spent. On its own such a count would wait for the
    // next save; here it goes to disk with the flag.
    EXPECT_EQ(PropBackpackSaveData::Shared()->Get("Rope")->usageCount, 1);
    // One entry only: the area that refused posts no use, and the one that accepted posts its own
    // position.
    EXPECT_THAT(uses, ElementsAre(glm::vec3(3, 2, 0)));
    // A use on an area ends the holding even though Rope stays in the backpack.
    EXPECT_FALSE(Manager().IsHoldingProp());
    EXPECT_THAT(Read(DataFile("savedata")), testing::HasSubstr(R"("Doors_Savedata":"{\"P2\":1}")"));
    EXPECT_THAT(Read(DataFile("savedata")), testing::HasSubstr(R"(\"usageCount\":1)"));

    // A button of the interface (400 pixels square in the screen's middle) lies over the areas there.
    auto canvas = app.GetWorld().CreateObject("Canvas");
    canvas->SetLayer(5);
    canvas->AddComponent<Engine::Canvas>();
    auto button = app.GetWorld().CreateObject("Button");
    button->SetLayer(5);
    button->SetParent(canvas, false);
    button->AddComponent<Engine::RectTransform>()->SetSizeDelta({400, 400});
    button->AddComponent<Engine::UIImage>();
    // Lies at pixel (960, 540), under the button, and wants the very prop held next. Only the
    // interface in front can keep its flag from being set.
    Area("Behind", {9.6f, 5.4f, 0}, "Key", "M2_gitaGame");
    app.Frame(0.1f);
    Manager().HoldProp("Key");
    Press({960, 540});
    EXPECT_TRUE(Manager().IsHoldingProp()) << "a tap on the interface keeps the prop held";
    EXPECT_FALSE(Visitor::MiniGame().IsUnlock("M2_gitaGame"));

    // The button spans x from 760 to 1160 and y from 340 to 740, so this pixel is clear of it and
    // hits Far at world (12, 8). Far wants Rope while Key is held.
    Press({1200, 800});
    EXPECT_FALSE(Manager().IsHoldingProp()) << "every area hit refused: the prop is dropped";
    // Dropping only ends the holding; the prop itself is neither used nor lost.
    EXPECT_TRUE(Manager().ContainsPropInBackpack("Key"));
    EXPECT_EQ(uses.size(), 1u);
}

} // namespace

/*
 * These tests check small scene components one at a time: notes found by a tap, an object that
 * unlocks a mini game, triggers fired by an object's destruction, a probe for what lies under the
 * pointer and a collector of characters. The fixture packs two notes and registers the save
 * records before any test adds a note or unlocks a game. Make puts each component on an object of
 * its own, and a frame is stepped where a component has to act at its start.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/tables/TextResource.h"
#include "framework/interaction/triggers/SwitchTriggers.h"
#include "game/content/tools/CSVTextExtract.h"
#include "game/content/tools/ClickDetector_D13.h"
#include "game/content/tools/DestroyTrigger.h"
#include "game/content/tools/StoryClickables.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/core/progress/NoteManager.h"
#include "game/core/progress/NoteSaveDate.h"
#include "tests/game/dialogue/DialogueFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

struct Tools : Testing::DialogueFixture {
    // Counts the unlock events and not the unlocked games, so a repeated announcement of the same
    // game would show.
    int unlocks = 0;

    Tools() {
        Pack("Config/Note.csv", "ID,Type,TitleKey,ContentKey\nN1,amberveil,menu_start,menu_start\n"
                                "N2,amberveil,menu_start,menu_start\n");
        Reindex();
        Engine::AddPhysics(app);
        auto store = Saves().Default();
        store->RegisterSubData(NoteSaveDate::Shared());
        store->RegisterSubData(MiniGameSaveData::Shared());
        Visitor::EventCenter().AddListener(
            EventConst::OnMiniGameUnlock,
            OrlimGame::EventHandle<OrlimGame::AnyValue>([this](OrlimGame::AnyValue) { ++unlocks; }));
    }
    template <typename T>
    Engine::Ref<T> Make(const std::string& name) {
        return app.GetWorld().CreateObject(name)->AddComponent<T>();
    }
};

TEST_F(Tools, ANoteFoundBeforeIsGoneFromTheFirstFrameAndANewOneIsFoundByATap) {
    // N1 is in the notes before its object has had a frame, so the object finds it there at its
    // start and hides; N2 is added only by the tap, which makes two notes.
    Visitor::Note().AddNote("N1");
    auto found = Make<ClickNewNote>("Found");
    found->noteID = "N1";
    auto fresh = Make<ClickNewNote>("Fresh");
    fresh->noteID = "N2";
    Frames(1);
    EXPECT_FALSE(found->Owner().ActiveSelf());
    EXPECT_TRUE(fresh->Owner().ActiveSelf());
    ClickDown(*fresh);
    EXPECT_TRUE(Visitor::Note().IsContainsNote("N2"));
    EXPECT_FALSE(fresh->Owner().ActiveSelf());
    EXPECT_EQ(Visitor::Note().GetNoteCount(), 2);
}

TEST_F(Tools, AFlagObjectUnlocksOnceAndADestroyedObjectTurnsItsTriggersOn) {
    auto flag = Make<M_c3_Click>("Flag");
    flag->unlockMiniGame = "P2_giveApple";
    Frames(1);
    Engine::PointerEvent tap;
    // The handler is called directly, so neither a collider nor a camera takes part in these taps.
    flag->OnPointerClick(tap);
    flag->OnPointerClick(tap);
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("P2_giveApple"));
    EXPECT_EQ(unlocks, 1) << "the second tap only logs the attempt";

    auto first = Make<OrlimGame::ActiveTrigger>("First");
    auto second = Make<OrlimGame::ActiveTrigger>("Second");
    auto watcher = Make<DestroyTrigger>("Watcher");
    // The empty reference stands in the middle on purpose: a loop that stopped at it would turn on
    // the first trigger and miss the second.
    watcher->trigger = {first, {}, second};
    Frames(1);
    app.GetWorld().Destroy(watcher->OwnerRef());
    Frames(1);
    EXPECT_TRUE(first->IsTurnOn());
    EXPECT_TRUE(second->IsTurnOn()) << "past the empty entry";
}

TEST_F(Tools, TheClickProbeNamesWhatLiesUnderThePointerOrSaysNothingDoes) {
    // The expected answers name only Button and Badge as graphics, so the modal must not lie under
    // the pointer.
    windowLayer->Find("DarkModal")->SetActive(false);
    auto probe = Make<ClickDetector_D13>("Probe");
    probe->mainCamera = camera->GetComponent<Engine::Camera>();
    auto button = app.GetWorld().CreateObject("Button");
    button->SetParent(viewLayer, false);
    auto rect = button->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({400, 400});
    button->AddComponent<Engine::UIImage>();
    auto badge = app.GetWorld().CreateObject("Badge");
    badge->AddComponent<Engine::RectTransform>()->SetSizeDelta({400, 400});
    badge->AddComponent<Engine::Canvas>();
    badge->AddComponent<Engine::UIImage>();
    // The answers come in the order of this list, followed by the 2D object, although all three
    // lie under the same point.
    probe->uiRaycaster = {canvas->GetComponent<Engine::Canvas>(), badge->GetComponent<Engine::Canvas>()};
    app.GetWorld().CreateObject("Crate")->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
    Frames(2);
    // An interface answer holds the graphic's name, two spaces and its parent's name, so Badge,
    // which has no parent, ends in two spaces.
    EXPECT_THAT(probe->Probe({1920, 1080}),
                ElementsAre("点击了 UI: Button  Views", "点击了 UI: Badge  ", "点击了 2D物体: Crate"))
        << "a graphic at the top of its scene has an empty parent name";
    // A canvas at the top covers the whole screen.
    probe->uiRaycaster.pop_back();
    EXPECT_THAT(probe->Probe({100, 100}), ElementsAre("点击了空白处"));
}

TEST_F(Tools, TheCharacterCollectorKeepsEachWholeCharacterOnceInOrder) {
    auto collector = Make<CSVTextExtract>("Collector");
    // The second "a" is dropped and the others keep the order of their first appearance.
    collector->csv = std::make_shared<OrlimGame::TextResource>("abca");
    collector->StartFind();
    EXPECT_THAT(infos, testing::Contains("拼接结果：abc"));
    // The character U+20000 needs two units in UTF-16 and four bytes in UTF-8, so going through
    // the text by units or bytes would tear it apart. Five characters give three here, and nothing
    // of the earlier "abc" remains in the list.
    collector->csv = std::make_shared<OrlimGame::TextResource>("琥\U00020000a\U00020000琥");
    collector->StartFind();
    EXPECT_THAT(collector->csvInfo, ElementsAre("琥", "\U00020000", "a")) << "a character beyond 16 bits stays whole";
    EXPECT_THAT(infos, testing::Contains("拼接结果：琥\U00020000a"));
}

} // namespace

/*
 * Tests the panel that holds a mini game together with the entry that opens it. A tap on the entry
 * shows the panel, which puts its closing action into a single global slot in Visitor; the back
 * key runs whatever that slot holds. Solving the game hides the entry at once and the panel after
 * its delays. Build assembles such a set the way a scene would load it, and the triggers note each
 * show and hide in the journal.
 */
#include "framework/core/GameCenter.h"
#include "framework/core/Visitor.h"
#include "game/core/progress/MiniGame.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/scene/minigames/MiniGameEntry.h"
#include "game/core/scene/minigames/MiniGameRoot.h"
#include "tests/game/scene/SceneFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

/// A lock solved when told so.
class Lock : public MiniGame {
public:
    bool solved = false;

protected:
    // The test sets the answer, but nothing happens until CheckCanUnlock asks for it.
    bool CanUnlock() override { return solved; }
};

struct Panels : Testing::SceneFixture {
    struct Opened {
        Engine::Ref<MiniGameRoot> panel;
        Engine::Ref<MiniGameEntry> entry;
        Engine::Ref<Lock> lock;
    };

    /// A panel authored active with its backdrop and game, and the entry that opens it, as a scene loads them.
    Opened Build(const std::string& name, const std::string& flag, float hideDelay = 0) {
        auto holder = Object(name);
        // Panel and entry are both built inactive and woken only after their fields are linked,
        // the panel first. The panel then hides itself as it wakes.
        holder->SetActive(false);
        auto panel = holder->AddComponent<MiniGameRoot>();
        panel->background = Object("Backdrop", holder)->AddComponent<Clickable>();
        panel->hideDelay = hideDelay;
        panel->onShowTriggers = {Trigger(name + " shown")};
        panel->onHideTriggers = {Trigger(name + " hidden")};
        auto lock = Object("Lock", Object("Game", holder))->AddComponent<Lock>();
        lock->miniGameID = flag;
        auto entryObject = Object(name + "Entry");
        entryObject->SetActive(false);
        auto entry = entryObject->AddComponent<MiniGameEntry>();
        entry->miniGameRoot = panel;
        holder->SetActive(true);
        entryObject->SetActive(true);
        Frames();
        return {panel, entry, lock};
    }
    // Sends the whole sequence of a real tap; the untouched event passes as a left press.
    static void Tap(Clickable& clickable) {
        Engine::PointerEvent tap;
        clickable.OnPointerDown(tap);
        clickable.OnPointerUp(tap);
        clickable.OnPointerClick(tap);
    }
};

TEST_F(Panels, AnEntryTapOpensThePanelAndTheBackKeyClosesItOnceEmptyingItsSlot) {
    auto [panel, entry, lock] = Build("Clock", "P2_1_AdjustTime");
    EXPECT_FALSE(panel->IsActive()) << "hidden when it woke";
    Tap(*entry);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(static_cast<bool>(Visitor::MiniGameRootClose()));
    // The panel is already open, so this tap must not run the show triggers again: the journal
    // holds one note, not two.
    Tap(*entry);
    EXPECT_THAT(Heard(), ElementsAre("Clock shown on")) << "showing an open panel does nothing";

    auto center = OrlimGame::GameCenter::Create();
    center->UIBack();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(static_cast<bool>(Visitor::MiniGameRootClose()));
    EXPECT_THAT(Heard(), ElementsAre("Clock hidden on"));
    // The first press emptied the slot, so this one finds nothing to run and leaves no second
    // "hidden" note.
    center->UIBack();
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "the second press has no panel to close";

    Tap(*entry);
    Frames();
    Tap(*panel->background);
    EXPECT_FALSE(panel->IsActive()) << "a tap on the backdrop closes it";
}

TEST_F(Panels, TheBackKeyClosesOnlyThePanelShownLast) {
    auto clock = Build("Clock", "P2_1_AdjustTime");
    auto chest = Build("Chest", "P6_4_openBox");
    // Both panels use the same slot, so showing the second replaces the first one's closing
    // action, and the back key reaches only the second.
    clock.panel->Show();
    chest.panel->Show();
    OrlimGame::GameCenter::Create()->UIBack();
    EXPECT_TRUE(clock.panel->IsActive());
    EXPECT_FALSE(chest.panel->IsActive());
}

TEST_F(Panels, ASolvedGameHidesItsEntryAtOnceAndItsPanelAfterBothDelaysAndOnEveryLaterVisit) {
    auto [panel, entry, lock] = Build("Clock", "P2_1_AdjustTime", 0.3f);
    entry->ShowGame();
    Frames();
    lock->solved = true;
    // Unlocks the flag, to which both the entry and the panel react.
    lock->CheckCanUnlock();
    EXPECT_FALSE(entry->Owner().ActiveSelf());
    // The two delays run one after the other: the panel is still active after 4 and after 6
    // frames, and hidden after 10.
    Frames(4);
    EXPECT_TRUE(panel->IsActive()) << "the solved lock stays in view for the unlock delay";
    Frames(2);
    EXPECT_TRUE(panel->IsActive()) << "the hide has begun and waits its own delay";
    Frames(4);
    EXPECT_FALSE(panel->IsActive());

    // Stands for a later visit: the flag is already unlocked, so the new entry and panel are
    // hidden from the start without anything being solved.
    auto again = Build("ClockAgain", "P2_1_AdjustTime");
    EXPECT_FALSE(again.entry->Owner().ActiveSelf());
    EXPECT_FALSE(again.panel->IsActive());
}

TEST_F(Panels, APanelWithoutAGameNeverListensAndItsEntryStays) {
    auto holder = Object("Empty");
    holder->SetActive(false);
    auto panel = holder->AddComponent<MiniGameRoot>();
    // The game object carries no MiniGame, so the panel finds none and adds no listener. The entry
    // can still open it.
    Object("Game", holder);
    auto entry = Object("EmptyEntry")->AddComponent<MiniGameEntry>();
    entry->miniGameRoot = panel;
    holder->SetActive(true);
    Frames();
    EXPECT_FALSE(panel->miniGame);
    EXPECT_EQ(Visitor::EventCenter().ListenerCount("OnMiniGameUnlock"), 0u);
    entry->ShowGame();
    EXPECT_TRUE(panel->IsActive());
}

} // namespace

/*
 * Tests the clickable parts of a scene by calling their pointer handlers and posting events
 * directly, without real input. Small subclasses expose what is otherwise protected or count calls
 * to it, and LevelRecorder stands in for the level manager so that no scene is loaded. Hooks,
 * handlers and triggers write into the fixture's one journal, which Heard() reads, so a single
 * list shows their order across objects. Frames() lets the world run where a component must start
 * or a move must take time.
 */
#include "game/core/scene/clickables/Clickable.h"

#include "engine/physics/Collider2D.h"
#include "framework/core/Visitor.h"
#include "framework/core/level/BaseLevelManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/scene/clickables/DeactiveObjectByGameEvent.h"
#include "game/core/scene/clickables/DragArea.h"
#include "game/core/scene/clickables/Grid.h"
#include "game/core/scene/clickables/JumpScene.h"
#include "tests/game/scene/SceneFixture.h"

#include <string>

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A clickable that notes its hooks into the journal.
class Knob : public Clickable {
public:
    // Must be set before the first left press, since the hooks use it unchecked; MakeKnob does
    // this. Sharing the fixture's journal puts hooks and event handlers into one sequence.
    std::shared_ptr<std::vector<std::string>> journal;

protected:
    void OnClickDown() override { journal->push_back("down"); }
    void OnClickUp() override { journal->push_back("up"); }
    void OnClick() override { journal->push_back("click"); }
};

/// A drag area whose handlers a test drives with screen points.
class Slider : public DragArea {
public:
    using DragArea::OnDragBeginHandle;
    using DragArea::OnDragMoveHandle;
};

/// A grid item that counts its moves.
class Counter : public GridItem {
public:
    int moves = 0;

protected:
    void OnPositionChange() override { ++moves; }
};

/// Notes the scenes asked for instead of loading them.
class LevelRecorder : public OrlimGame::BaseLevelManager {
public:
    std::vector<std::string> asked;

protected:
    // Records the zoom mode in force at the moment of the request as a suffix, so "Level_P3
    // zoomed" and "Level_P3" are told apart.
    void OnLoadHandle(const std::string& sceneName, const OrlimGame::AnyValue&) override {
        asked.push_back(sceneName + (IsLToSLoad() ? " zoomed" : ""));
    }
    void OnBackToMenu() override {}
};

struct Clickables : Testing::SceneFixture {
    static Engine::PointerEvent Press(int button) {
        Engine::PointerEvent event;
        event.button = button;
        return event;
    }
    Engine::Ref<Knob> MakeKnob() {
        auto knob = Object("Knob")->AddComponent<Knob>();
        knob->journal = journal;
        return knob;
    }
};

// Buttons 1 and 2 go through a whole press, release and click and leave no note. With button 0
// each hook runs before the handlers of its event; "up" stands alone because no handler was added
// for it.
TEST_F(Clickables, OnlyTheLeftButtonReachesTheHooksAndThenTheHandlersInTapOrder) {
    auto knob = MakeKnob();
    knob->OnClickDownEvent += [this](const Engine::PointerEvent&) { journal->push_back("down handler"); };
    knob->OnClickEvent += [this](const Engine::PointerEvent&) { journal->push_back("click handler"); };
    for (int button : {1, 2}) {
        knob->OnPointerDown(Press(button));
        knob->OnPointerUp(Press(button));
        knob->OnPointerClick(Press(button));
    }
    EXPECT_THAT(Heard(), IsEmpty());
    knob->OnPointerDown(Press(0));
    knob->OnPointerUp(Press(0));
    knob->OnPointerClick(Press(0));
    EXPECT_THAT(Heard(), ElementsAre("down", "down handler", "up", "click", "click handler"));
}

// The state to restore is taken by the first hold and used by the cancel. The steps cover a cancel
// without a hold, two holds in a row, a collider that was already off, and a destroyed owner.
TEST_F(Clickables, AHeldPropSwitchesTheColliderOffAndItsCancelRestoresWhatTheFirstHoldFound) {
    auto knob = MakeKnob();
    auto collider = knob->Owner().AddComponent<Engine::BoxCollider2D>();
    // Lets the new components start before the first event is posted.
    Frames();
    auto& events = Visitor::EventCenter();
    events.PostEvent(EventConst::CancelHoldProp);
    EXPECT_TRUE(collider->Enabled()) << "a cancel without a hold changes nothing";

    events.PostEvent(EventConst::HoldProp, std::string("12"));
    EXPECT_FALSE(collider->Enabled());
    // The first hold found the collider on. This one finds it off, and if it kept that, the cancel
    // would leave the collider off for good.
    events.PostEvent(EventConst::HoldProp, std::string("13"));
    events.PostEvent(EventConst::CancelHoldProp);
    EXPECT_TRUE(collider->Enabled()) << "the second hold did not overwrite the state the first one kept";

    // The opposite starting state: a cancel that simply switched the collider on would pass the
    // steps above and fail here.
    collider->SetEnabled(false);
    events.PostEvent(EventConst::HoldProp, std::string("12"));
    events.PostEvent(EventConst::CancelHoldProp);
    EXPECT_FALSE(collider->Enabled()) << "a collider that was off stays off";

    // The listener must go with its object, or the next post would call into a destroyed
    // clickable.
    app.GetWorld().DestroyNow(knob->Owner());
    events.PostEvent(EventConst::HoldProp, std::string("12"));
    EXPECT_EQ(events.ListenerCount(EventConst::HoldProp), 0u);
}

TEST_F(Clickables, AClickTriggerTurnsItsTriggersOnAtThePress) {
    auto button = Object("Bell")->AddComponent<ClickTrigger>();
    // The empty slot in the middle must be skipped without stopping the ones after it. Only a
    // press is sent, so the triggers cannot be waiting for the release or the click.
    button->triggers = {Trigger("bell"), nullptr, Trigger("wren")};
    button->OnPointerDown(Press(0));
    EXPECT_THAT(Heard(), ElementsAre("bell on", "wren on"));
}

TEST_F(Clickables, AHorizontalDragKeepsItsHeightAndCrossedAnchorsLeaveItAtTheMinimum) {
    auto holder = Object("Bar");
    holder->SetPosition({0, 2, 0});
    auto slider = holder->AddComponent<Slider>();
    slider->movement = Movement::Horizontal;
    const glm::vec2 finger{2400, 1500};
    // The expected world point comes from the slider's own conversion, so the test does not depend
    // on the camera's numbers.
    const glm::vec3 world = slider->ExchangePosition(finger);
    slider->OnDragBeginHandle(finger, finger);
    EXPECT_EQ(holder->Position(), glm::vec3(world.x, 2, 0)) << "without the offset the centre jumps under the finger";

    // The anchors are crossed on purpose: the minimum x is 5 and the maximum x is 1, so no x
    // satisfies both, and the result must be 5. Their heights of -9 and 9 must not matter to a
    // horizontal drag, which stays at 2.
    auto low = Object("Low");
    low->SetPosition({5, -9, 0});
    auto high = Object("High");
    high->SetPosition({1, 9, 0});
    slider->minPos = low;
    slider->maxPos = high;
    slider->OnDragMoveHandle(finger, {0, 0});
    EXPECT_EQ(holder->Position(), glm::vec3(5, 2, 0));

    // Clears both limits, so the offset is tested on a free drag.
    slider->minPos = {};
    slider->maxPos = {};
    slider->useOffset = true;
    // The centre starts 1 to the right of the finger. That distance must survive the grab and the
    // move, so the expected x is the finger's new world x plus 1. The finger also moves 300 in y,
    // yet the height stays 2.
    holder->SetPosition({world.x + 1, 2, 0});
    slider->OnDragBeginHandle(finger, finger);
    EXPECT_EQ(holder->Position(), glm::vec3(world.x + 1, 2, 0)) << "with the offset it stays where it was grabbed";
    const glm::vec2 further = finger + glm::vec2(300, 300);
    slider->OnDragMoveHandle(further, {300, 300});
    EXPECT_FLOAT_EQ(holder->Position().x, slider->ExchangePosition(further).x + 1);
    EXPECT_EQ(holder->Position().y, 2);
}

TEST_F(Clickables, AGridPlacesItemsOnCellCentresAndRefusesCellsOutsideIt) {
    auto board = Object("Board");
    board->SetPosition({-3, 4, 1});
    auto grid = board->AddComponent<Grid>();
    grid->_cellSize = {2, 1};
    grid->_rowNum = 3;
    grid->_colNum = 2;
    // Cells are 2 wide and 1 high, and rows run downwards from the board's position. Row 2, column
    // 1 has its centre at x = 1.5 * 2 = 3 and y = -2.5 * 1 = -2.5; adding the board's -3 and 4
    // gives 0 and 1.5.
    EXPECT_EQ(grid->GetPosition(2, 1), glm::vec3(0, 1.5f, 1));
    EXPECT_EQ(grid->GetLocalPosition(2, 1), glm::vec3(3, -2.5f, 1));

    auto item = Object("Piece")->AddComponent<Counter>();
    item->_grid = grid;
    int done = 0;
    Engine::Delegate<void()> count([&done] { ++done; });
    // With 3 rows and 2 columns the valid indices are 0 to 2 and 0 to 1. Each pair steps just past
    // one of the four edges.
    for (auto [row, col] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(item->SetPosition(row, col, count)) << row << "," << col;
    }
    // Both counters only ever rise, so a sum of 0 proves that neither the hook nor the callback
    // ran for a refused cell.
    EXPECT_EQ(item->moves + done, 0);
    EXPECT_TRUE(item->SetPosition(1, 0, count));
    // Row 1, column 0: x = -3 + 0.5 * 2 = -2 and y = 4 - 1.5 = 2.5.
    EXPECT_EQ(item->Owner().Position(), glm::vec3(-2, 2.5f, 1));
    EXPECT_EQ(item->moves, 1);
    EXPECT_EQ(done, 1);

    // The last argument asks for a smooth move. It is accepted at once, but the hook and the
    // callback wait until the item arrives, within the five frames below.
    EXPECT_TRUE(item->SetPosition(0, 1, count, true));
    EXPECT_EQ(item->moves, 1) << "a smooth move reports at its end";
    Frames(5);
    EXPECT_EQ(item->Owner().Position(), grid->GetPosition(0, 1));
    EXPECT_EQ(item->moves, 2);
    EXPECT_EQ(done, 2);

    // A value that fits no alignment must throw and not yield some arbitrary point.
    item->_alignment = static_cast<GridItem::EGridAlignment>(7);
    EXPECT_THROW(item->GetGridPosition(), std::out_of_range);
}

TEST_F(Clickables, AnObjectWaitingForAFlagIsHiddenAtStartAndOnlyThen) {
    auto shelf = Object("Shelf");
    auto hide = shelf->AddComponent<DeactiveObjectByGameEvent>();
    hide->requireMiniGameUnlock = "P3_getPill";
    auto lamp = Object("Lamp");
    lamp->AddComponent<DeactiveObjectByGameEvent>()->requireMiniGameUnlock = "P2_giveApple";
    // Must come before Frames(): the flag is looked at when the component starts, so the lamp
    // stays visible while the shelf is hidden. Unlocking the shelf's flag later does not bring it
    // back.
    Unlock("P2_giveApple");
    Frames();
    EXPECT_FALSE(shelf->ActiveSelf());
    EXPECT_TRUE(lamp->ActiveSelf());
    Unlock("P3_getPill");
    EXPECT_FALSE(shelf->ActiveSelf());
}

TEST_F(Clickables, AMaskedExitShowsTheTitleCardOnceInAChapterAndThenGoesStraightToItsScene) {
    auto levels = Engine::Make<LevelRecorder>();
    // Visitor holds the level manager globally, so the last line of the test takes the recorder
    // out again.
    Visitor::SetLevel(levels);
    std::vector<std::string> card;
    Visitor::EventCenter().AddListener(
        EventConst::ShowMaskFlow,
        OrlimGame::EventHandle<std::vector<std::string>, std::string>(
            [&card](std::vector<std::string> texts, std::string scene) { card = {texts[0], texts[2], scene}; }));
    auto holder = Object("Exit");
    // Kept inactive while its fields are filled, because JumpScene checks its target as it wakes.
    holder->SetActive(false);
    auto exit = holder->AddComponent<JumpScene>();
    exit->targetLevel = "Level_P3";
    exit->isLToSLoad = true;
    exit->isShowMask = true;
    exit->texts = {"5001", "5002", "5003"};
    exit->targetScene = "Level_P3";
    exit->unlockByMiniGame = "P2_showMask";
    holder->SetActive(true);
    Frames();

    // During a dialogue the press is still logged, but no scene is asked for.
    exit->IsOnDialogue(true);
    exit->OnPointerDown(Press(0));
    EXPECT_THAT(infos, testing::Contains("点击切换场景True"));
    EXPECT_TRUE(levels->asked.empty()) << "a dialogue must end first";

    exit->IsOnDialogue(false);
    exit->OnPointerDown(Press(0));
    // The first press makes the mask flow current, unlocks the exit's flag and sends the texts and
    // the target to the card. The target itself is not loaded yet.
    EXPECT_TRUE(std::dynamic_pointer_cast<FlowMask>(Visitor::Flow().Current()));
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("P2_showMask"));
    EXPECT_THAT(card, ElementsAre("5001", "5003", "Level_P3"));
    EXPECT_THAT(levels->asked, ElementsAre("Empty")) << "only the mask flow's own scene";

    // The flag is now unlocked, so the same press skips the card and asks for the target, zoomed
    // because isLToSLoad is set.
    exit->OnPointerDown(Press(0));
    EXPECT_THAT(levels->asked, ElementsAre("Empty", "Level_P3 zoomed"));
    Visitor::SetLevel(nullptr);
}

TEST_F(Clickables, AnExitWithoutATargetIsReportedWhenItWakes) {
    // Added to an active object, the component wakes at once; the error is there without running a
    // frame.
    Object("Nowhere")->AddComponent<JumpScene>();
    EXPECT_THAT(errors, testing::Contains("Target Level Is Invalid!"));
}

} // namespace

/*
 * Checks three ways of hearing pointer events on interface objects: a click area with call lists,
 * a listener with one delegate for each event, and a base class with virtual hooks. Presses, moves
 * and scrolls go through the real input, and the handlers append words to `heard`, so that each
 * test compares both which events came and in what order. The set-up registers the engine's types
 * and then the framework's before a test adds components.
 */
#include "../../../engine/ui/InterfaceFixture.h"
#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/ui/UIImage.h"
#include "framework/FrameworkTypes.h"
#include "framework/interaction/input/ClickArea.h"
#include "framework/interaction/input/OrlimUIInput.h"
#include "framework/interaction/input/UIEventListener.h"

#include <gmock/gmock.h>

namespace {

using Engine::PointerEvent;
using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;

/// Notes every pointer hook it is given.
class Recorder : public OrlimGame::OrlimUIInput {
public:
    // Points at the fixture's list and is not owned here. It must be set before the first pointer
    // event, as the hooks use it without a check.
    std::vector<std::string>* heard = nullptr;
    void OnPointerEnter(const PointerEvent&) override { heard->push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard->push_back("exit"); }
    void OnPointerDown(const PointerEvent&) override { heard->push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard->push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard->push_back("click"); }
    void OnInitializePotentialDrag(const PointerEvent&) override { heard->push_back("potential"); }
    void OnBeginDrag(const PointerEvent&) override { heard->push_back("begin"); }
    void OnDrag(const PointerEvent&) override { heard->push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { heard->push_back("end"); }
    void OnDrop(const PointerEvent&) override { heard->push_back("drop"); }
    void OnScroll(const PointerEvent&) override { heard->push_back("scroll"); }
};

/// Overrides nothing.
class Quiet : public OrlimGame::OrlimUIInput {};

struct PointerInput : Engine::Testing::InterfaceTest {
    void SetUp() override {
        InterfaceTest::SetUp();
        Engine::RegisterAllTypes(app.Types());
        OrlimGame::RegisterFrameworkTypes(app.Types());
    }
    /// A touchable square at `position` from the screen's middle.
    Ref<SceneObject> Area(const std::string& name, glm::vec2 position = glm::vec2(0)) {
        auto rect = Rect(name, {200, 200}, position);
        Add<Engine::UIImage>(rect);
        return rect->OwnerRef();
    }
    // Press and release go in separate frames, and the button can be chosen, which the tests need
    // for the right (1) and middle (2) ones.
    void Click(int button, glm::vec2 point) {
        Frame([&](Engine::Input& input) {
            input.PointerMoved(point);
            input.ButtonDown(button, point);
        });
        Frame([&](Engine::Input& input) { input.ButtonUp(button, point); });
    }
    std::vector<std::string> heard;
};

TEST_F(PointerInput, AClickAreaAnswersTheLeftButtonOnly) {
    auto area = Area("Area")->AddComponent<OrlimGame::ClickArea>();
    area->pressHandles.AddListener([this] { heard.push_back("press"); });
    area->releaseHandles.AddListener([this] { heard.push_back("release"); });
    area->clickHandles.AddListener([this] { heard.push_back("click"); });
    // Its square spans 300 to 500 across, clear of the first one's -100 to 100, so events meant
    // for one do not reach the other.
    Area("Bare", {400, 0})->AddComponent<OrlimGame::ClickArea>();

    Press(At({0, 0}));
    EXPECT_THAT(heard, ElementsAre("press"));
    Release(At({0, 0}));
    EXPECT_THAT(heard, ElementsAre("press", "release", "click"));
    heard.clear();
    Click(1, At({0, 0}));
    Click(2, At({0, 0}));
    EXPECT_TRUE(heard.empty()) << "the right and middle buttons raise nothing";
    Tap(At({400, 0}));
    Click(1, At({400, 0}));
    EXPECT_TRUE(errors.empty()) << "an area without calls ignores every event";
}

TEST_F(PointerInput, OneListenerAnObjectRunsTheFileEntriesThenEveryHandlerAdded) {
    auto object = Area("Backdrop");
    // Adds a listener when the object has none and otherwise returns the one it has. The second
    // call, through the other overload, therefore yields the same component, and handlers from
    // both places gather on it.
    auto first = OrlimGame::UIEventListener::Get(object);
    Engine::EventTriggerEntry entry;
    entry.eventID = Engine::EventTriggerType::PointerClick;
    entry.callback.AddListener([this] { heard.push_back("entry"); });
    first->triggers.push_back(std::move(entry));
    // Added with += so that earlier handlers stay. They run in the order they were added, after
    // the entries in `triggers`, and are told the object and the event, here with button 0 for the
    // left one.
    first->onClick += [this, object](Ref<SceneObject> sender, const PointerEvent& event) {
        EXPECT_TRUE(sender == object);
        heard.push_back("first " + std::to_string(event.button));
    };
    auto second = OrlimGame::UIEventListener::Get(*object);
    EXPECT_TRUE(first == second);
    second->onClick += [this](Ref<SceneObject>, const PointerEvent&) { heard.push_back("second"); };
    Tap(At({0, 0}));
    EXPECT_THAT(heard, ElementsAre("entry", "first 0", "second"));
    EXPECT_EQ(object->GetComponents<OrlimGame::UIEventListener>().size(), 1u);
}

TEST_F(PointerInput, AListenerNamesEachPointerEventByItsDelegate) {
    auto listener = OrlimGame::UIEventListener::Get(Area("Knob"));
    using Slot = OrlimGame::UIEventListener::VoidDelegate OrlimGame::UIEventListener::*;
    // Pointers to members let one loop hook up all eight delegates, each with its own word. A
    // delegate fired for the wrong event, or at the wrong moment, then shows as a wrong word in
    // the list.
    for (auto [slot, name] : {std::pair<Slot, const char*>{&OrlimGame::UIEventListener::onHoverIn, "in"},
                              {&OrlimGame::UIEventListener::onHoverOut, "out"},
                              {&OrlimGame::UIEventListener::onPressDown, "down"},
                              {&OrlimGame::UIEventListener::onPressUp, "up"},
                              {&OrlimGame::UIEventListener::onClick, "click"},
                              {&OrlimGame::UIEventListener::onDragStart, "start"},
                              {&OrlimGame::UIEventListener::onDrag, "drag"},
                              {&OrlimGame::UIEventListener::onDragEnd, "end"}}) {
        ((*listener).*slot) +=
            [this, name = std::string(name)](Ref<SceneObject>, const PointerEvent&) { heard.push_back(name); };
    }
    Drag(At({0, 0}), At({50, 0}), 2);
    Move(At({1000, 0}));
    // The first of the two steps both starts the drag and counts as a drag. The release at 50 is
    // still inside the square, which reaches 100 from its middle, so a click comes as well,
    // between "up" and "end".
    EXPECT_THAT(heard, ElementsAre("in", "down", "start", "drag", "drag", "up", "click", "end", "out"));
}

TEST_F(PointerInput, AnInputBaseHearsEveryPointerEventAndABareOneTakesThemQuietly) {
    Area("Knob")->AddComponent<Recorder>()->heard = &heard;
    Drag(At({0, 0}), At({50, 0}), 2);
    Frame([](Engine::Input& input) { input.Scrolled({0, 1}); });
    Move(At({1000, 0}));
    // "potential" comes with the press, before the drag is certain. The drop is heard by the
    // dragged object itself, since the pointer is released over it, and it comes before the end of
    // the drag.
    EXPECT_THAT(heard, ElementsAre("enter", "down", "potential", "begin", "drag", "drag", "up", "click", "drop", "end",
                                   "scroll", "exit"));

    heard.clear();
    auto parent = Area("Panel", {0, 600});
    auto area = parent->AddComponent<OrlimGame::ClickArea>();
    area->clickHandles.AddListener([this] { heard.push_back("panel click"); });
    // Covers just the middle of the panel, 50 each way against the panel's 100. The tap and the
    // drag to 40 stay on it, so a word in `heard` would mean that an event had passed through to
    // the panel.
    auto child = Rect("Inner", {100, 100}, {0, 0}, parent);
    Add<Engine::UIImage>(child);
    Add<Quiet>(child);
    Tap(At({0, 600}));
    Drag(At({0, 600}), At({40, 600}), 2);
    Frame([](Engine::Input& input) { input.Scrolled({0, 1}); });
    EXPECT_TRUE(heard.empty()) << "the bare input takes its events, and they go no further";
    EXPECT_TRUE(errors.empty());
    // 90 from the panel's middle on both axes: outside the inner square but still on the panel.
    Tap(At({90, 690}));
    EXPECT_THAT(heard, ElementsAre("panel click")) << "beside the inner one the panel hears its own";
}

} // namespace

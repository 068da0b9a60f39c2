/*
 * Runs the pointer system inside a whole application, with a window, a camera and physics, and
 * checks which handlers hear which events and in what order. A test places box colliders and feeds
 * input at world points; the application's frame turns that input into handler calls, and the
 * handlers write to one journal that Heard returns and empties. Input has to arrive before the
 * application's frame and be ended after it, or the presses and releases would be missed. Errors
 * logged on the way are gathered separately, so that a test can demand none or look for one.
 */
#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderHitSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/resources/EngineTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes every pointer event it hears as "Object.Event", or "Object.label.Event" when it has a label.
class Recorder : public Script,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public InitializePotentialDragHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler,
                 public ScrollHandler,
                 public MouseHandler {
public:
    // Has to be set before the first event arrives, since Note writes through it without a check.
    Journal journal;
    std::string label;
    // The event name, as given to Note, at which the handler throws, such as "Down".
    std::string raisesOn;
    // Heard does not empty this list, so back() is the latest event since the recorder was added.
    std::vector<PointerEvent> events;

    void OnPointerEnter(const PointerEvent& event) override { Note("Enter", event); }
    void OnPointerExit(const PointerEvent& event) override { Note("Exit", event); }
    void OnPointerDown(const PointerEvent& event) override { Note("Down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("Up", event); }
    void OnPointerClick(const PointerEvent& event) override { Note("Click", event); }
    void OnInitializePotentialDrag(const PointerEvent& event) override { Note("Potential", event); }
    void OnBeginDrag(const PointerEvent& event) override { Note("BeginDrag", event); }
    void OnDrag(const PointerEvent& event) override { Note("Drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("EndDrag", event); }
    void OnDrop(const PointerEvent& event) override { Note("Drop", event); }
    void OnScroll(const PointerEvent& event) override { Note("Scroll", event); }
    // The mouse callbacks bring no event, so a default one is kept for them. In a left tap MouseUp
    // comes before Up and Click, which leaves the click's own event last.
    void OnMouseDown() override { Note("MouseDown", {}); }
    void OnMouseDrag() override { Note("MouseDrag", {}); }
    void OnMouseUp() override { Note("MouseUp", {}); }

private:
    void Note(const std::string& what, const PointerEvent& event) {
        journal->push_back(Owner().Name() + (label.empty() ? "" : "." + label) + "." + what);
        events.push_back(event);
        // Throws only after the entry is written, so a failed call still shows in the journal.
        if (what == raisesOn) {
            throw std::runtime_error("the handler failed");
        }
    }
};

// Only clicks.
class Clicks : public Script, public PointerClickHandler {
public:
    Journal journal;
    void OnPointerClick(const PointerEvent&) override { journal->push_back(Owner().Name() + ".Click"); }
};

// A button: presses and clicks, no drags.
class Presses : public Script, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    Journal journal;
    void OnPointerDown(const PointerEvent&) override { journal->push_back(Owner().Name() + ".Down"); }
    void OnPointerUp(const PointerEvent&) override { journal->push_back(Owner().Name() + ".Up"); }
    void OnPointerClick(const PointerEvent&) override { journal->push_back(Owner().Name() + ".Click"); }
};

// A scrolling list: drags only.
class Drags : public Script, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Journal journal;
    void OnBeginDrag(const PointerEvent&) override { journal->push_back(Owner().Name() + ".BeginDrag"); }
    void OnDrag(const PointerEvent&) override { journal->push_back(Owner().Name() + ".Drag"); }
    void OnEndDrag(const PointerEvent&) override { journal->push_back(Owner().Name() + ".EndDrag"); }
};

// A flat overlay drawn over every camera, covering a rectangle of the screen: what an interface would register.
class Overlay : public HitSource {
public:
    Ref<SceneObject> object;
    glm::vec4 rect{0};

    // The lower edges belong to the rectangle and the upper ones do not: with {1900, 1000, 100,
    // 100} an x of 1900 hits and an x of 2000 misses. Without a live object there is no hit.
    void HitTest(glm::vec2 point, std::vector<PointerHit>& hits) override {
        if (object && point.x >= rect.x && point.y >= rect.y && point.x < rect.x + rect.z &&
            point.y < rect.y + rect.w) {
            // The infinity leads the order values, which ranks this hit above colliders seen by a
            // camera of finite depth. A flat overlay has no place in the world, hence the zero
            // position.
            hits.push_back({object, {}, {}, glm::vec3(0), point, {INFINITY, 0, 0, 0, 0}});
        }
    }
    // Offers the middle of the rectangle: {1900, 1000, 100, 100} gives (1950, 1050).
    void Targets(std::vector<HitTarget>& targets) override {
        targets.push_back({object, {rect.x + rect.z / 2, rect.y + rect.w / 2}});
    }
};

// The application, scene and journal that a test works on. GoogleTest builds a new one for each
// test, so nothing heard in one test reaches the next.
class Pointers : public testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        window = Window::Open(WindowOptions{}, error);
        // A fatal failure here ends SetUp and keeps the test body from running, so no test goes on
        // without a window.
        ASSERT_TRUE(window) << error;
        app.AddService(std::make_shared<Renderer>(window));
        RegisterSceneTypes(app.Types());
        RegisterPhysicsTypes(app.Types());
        // The error test expects this name in its report, as in "Root (Recorder) in
        // OnPointerDown".
        app.Types().Register<Recorder>("Recorder");
        Physics& physics = AddPhysics(app);
        // The system knows nothing of colliders by itself; they become hits through the source
        // added here.
        AddPointerSystem(app, app.AddService(std::make_shared<Input>()))
            .AddSource(std::make_shared<ColliderHitSource>(physics));
        // From z = -10 the camera looks towards growing z, so of two things the one with the
        // smaller z is nearer.
        World().CreateObject("Camera")->AddComponent<Camera>()->Owner().SetLocalPosition({0, 0, -10});
        app.GetLogger().AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }

    // The return type needs its namespace because the function's own name hides the type inside
    // the class.
    Engine::World& World() { return app.GetWorld(); }
    Input& Feed() { return app.Service<Input>(); }
    PointerSystem& System() { return app.Service<PointerSystem>(); }

    /// A 2x2 box collider at a world point, with a recorder unless told otherwise.
    Ref<SceneObject> Thing(const std::string& name, glm::vec3 position, bool recorded = true) {
        auto object = World().CreateObject(name);
        object->SetLocalPosition(position);
        // The box reaches one unit to each side: a thing at x = -5 covers -6 to -4.
        object->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        if (recorded) {
            Record(*object);
        }
        return object;
    }
    // May be called repeatedly for one object; the label then tells its recorders apart in the
    // journal.
    Ref<Recorder> Record(SceneObject& object, std::string label = "") {
        auto recorder = object.AddComponent<Recorder>();
        recorder->journal = journal;
        recorder->label = std::move(label);
        return recorder;
    }

    // The camera shows 100 screen pixels a unit, centred on the origin.
    static glm::vec2 Screen(glm::vec2 world) { return glm::vec2(1920, 1080) + world * 100.0f; }

    /// One frame, with the input that the platform would bring at its start.
    void Frame(const std::function<void(Input&)>& events = {}) {
        // Without a function the frame simply passes, with no new input.
        if (events) {
            events(Feed());
        }
        app.Frame(1.0f / 60);
        // Ends this frame's presses and releases. Before the application's frame it would wipe
        // them out unseen; left out, they would count again in the next frame.
        Feed().EndFrame();
    }
    void Press(glm::vec2 world, int button = 0) {
        Frame([&](Input& input) {
            // The move comes in the same frame as the press, so the pointer is already at the
            // point when the button goes down.
            input.PointerMoved(Screen(world));
            input.ButtonDown(button, Screen(world));
        });
    }
    void Move(glm::vec2 world) {
        Frame([&](Input& input) { input.PointerMoved(Screen(world)); });
    }
    // Sends no separate move; the position comes with the button itself. A release far from the
    // press is therefore not a drag.
    void Release(glm::vec2 world, int button = 0) {
        Frame([&](Input& input) { input.ButtonUp(button, Screen(world)); });
    }
    /// Presses at the first point, moves through the others in steps, and lets go at the last.
    void Gesture(const std::vector<glm::vec2>& points, int button = 0) {
        // Needs at least one point. With exactly one, the loop below does nothing and the gesture
        // is a tap.
        Press(points.front(), button);
        for (size_t i = 1; i < points.size(); ++i) {
            // Each stretch takes four frames: from x = -5 to 5 the pointer stops at -2.5, 0, 2.5
            // and 5.
            for (int step = 1; step <= 4; ++step) {
                Move(glm::mix(points[i - 1], points[i], step / 4.0f));
            }
        }
        Release(points.back(), button);
    }
    /// The journal since the last call, without hovering unless asked, and with repeated drags written once.
    std::vector<std::string> Heard(bool hovering = false) {
        std::vector<std::string> heard;
        // Takes the entries out but leaves the vector itself in place, since the recorders share
        // the pointer to it.
        for (auto& entry : std::exchange(*journal, {})) {
            const bool hover = entry.ends_with(".Enter") || entry.ends_with(".Exit");
            // Compares with the last entry kept, so a left-out hover does not break a run of
            // drags. A MouseDrag in between does, which is why left-button drags stay listed one
            // by one.
            const bool repeat = entry.ends_with(".Drag") && !heard.empty() && heard.back() == entry;
            if ((hovering || !hover) && !repeat) {
                heard.push_back(entry);
            }
        }
        return heard;
    }

    Application app;
    std::shared_ptr<Window> window;
    Journal journal = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> errors;
};

TEST_F(Pointers, PressesReleasesAndDragsMakeTheirEventsInOrder) {
    Thing("Card", {-5, 0, 0});
    Thing("Slot", {5, 0, 0});
    struct Case {
        const char* what;
        std::vector<glm::vec2> points;
        // The mouse callbacks come with button 0 only, so most cases use button 1 to keep them out
        // of the lists.
        int button;
        std::vector<std::string> heard;
    } cases[] = {
        {"a tap",
         {{-5, 0}},
         0,
         {"Card.MouseDown", "Card.Down", "Card.Potential", "Card.MouseUp", "Card.Up", "Card.Click"}},
        {"a tap of the right button", {{-5, 0}}, 1, {"Card.Down", "Card.Potential", "Card.Up", "Card.Click"}},
        {"a move below the threshold",
         {{-5, 0}, {-4.9f, 0}},
         1,
         {"Card.Down", "Card.Potential", "Card.Up", "Card.Click"}},
        {"a drag that ends on the card",
         {{-5.5f, 0}, {-4.5f, 0}},
         1,
         {"Card.Down", "Card.Potential", "Card.BeginDrag", "Card.Drag", "Card.Up", "Card.Click", "Card.Drop",
          "Card.EndDrag"}},
        {"a drag dropped on the slot",
         {{-5, 0}, {5, 0}},
         1,
         {"Card.Down", "Card.Potential", "Card.BeginDrag", "Card.Drag", "Card.Up", "Slot.Drop", "Card.EndDrag"}},
        {"a drag dropped on nothing",
         {{-5, 0}, {0, 0}},
         1,
         {"Card.Down", "Card.Potential", "Card.BeginDrag", "Card.Drag", "Card.Up", "Card.EndDrag"}},
        {"a tap on nothing", {{0, 0}}, 0, {}},
    };
    // The boxes cover x from -6 to -4 and from 4 to 6, so the origin is empty. The move from -5 to
    // -4.9 is 10 screen pixels and stays a click, while the one from -5.5 to -4.5 is 100 and
    // becomes a drag.
    for (const Case& each : cases) {
        Gesture(each.points, each.button);
        EXPECT_THAT(Heard(), testing::ElementsAreArray(each.heard)) << each.what;
        Frame();
        Frame();
    }
    // Let go somewhere else without moving in between: no drag and no click.
    Press({-5, 0}, 1);
    // The card still hears the release, but the click is lost because the pointer is now over the
    // slot, and the slot gets no drop without a drag.
    Release({5, 0}, 1);
    EXPECT_THAT(Heard(), ElementsAre("Card.Down", "Card.Potential", "Card.Up"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Pointers, AnEventRisesToTheNearestHandlerAndReachesEveryEnabledOneThere) {
    auto root = World().CreateObject("Root");
    // Recorder A fails on the press; B must hear that press all the same, and A must go on to hear
    // the later events.
    Record(*root, "A")->raisesOn = "Down";
    Record(*root, "B");
    Record(*root, "C")->SetEnabled(false);
    auto middle = World().CreateObject("Middle");
    middle->SetParent(root);
    middle->AddComponent<Clicks>()->journal = journal;
    // The leaf has the only collider and no handlers, so whatever hits it has to rise to its
    // parents.
    auto leaf = Thing("Leaf", {0, 0, 0}, false);
    leaf->SetParent(middle);

    Gesture({{0, 0}}, 1);
    // Down and up rise past the middle to the root; the click stops at the middle, the nearest that takes clicks.
    EXPECT_THAT(Heard(), ElementsAre("Root.A.Down", "Root.B.Down", "Root.A.Potential", "Root.B.Potential", "Root.A.Up",
                                     "Root.B.Up", "Middle.Click"));
    // The exception is caught and logged once, and does not end the frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Root (Recorder) in OnPointerDown: the handler failed"));
    // The press was taken by the root, which also drags; what was hit is the leaf.
    const PointerEvent& seen = root->GetComponent<Recorder>()->events.back();
    // The last event kept here is the release, as the click stopped at the middle object. It tells
    // the object that took the press from the one that was under the pointer.
    EXPECT_TRUE(seen.pressed == root);
    EXPECT_TRUE(seen.rawPressed == leaf);
    EXPECT_TRUE(seen.hit.object == leaf);
    EXPECT_EQ(seen.button, 1);
    EXPECT_EQ(seen.clickCount, 1);
}

TEST_F(Pointers, ThePressedObjectKeepsItsEventsWhateverBecomesOfItsCollider) {
    auto card = Thing("Card", {0, 0, 0});
    Press({0, 0});
    // From here on the pointer hits nothing, so what follows can reach the card only because the
    // press is remembered.
    card->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Move({1, 0});
    Move({2, 0});
    Release({2, 0});
    // One unit is 100 pixels, so the first move already starts the drag. At the release nothing
    // lies under the pointer, hence neither a click nor a drop.
    EXPECT_THAT(Heard(), ElementsAre("Card.MouseDown", "Card.Down", "Card.Potential", "Card.BeginDrag", "Card.Drag",
                                     "Card.MouseDrag", "Card.Drag", "Card.MouseDrag", "Card.MouseUp", "Card.Up",
                                     "Card.EndDrag"));

    // Switched off while pressed, it hears nothing more; destroyed, nothing is left to hear.
    card->GetComponent<BoxCollider2D>()->SetEnabled(true);
    Press({0, 0});
    card->SetActive(false);
    Release({0, 0});
    card->SetActive(true);
    Press({0, 0});
    // The press is still held when the object goes, so the release must cope with a pressed object
    // that no longer exists.
    World().DestroyNow(*card.Pin());
    Release({0, 0});
    // Two presses with three entries each; neither release adds one.
    EXPECT_THAT(Heard(), ElementsAre("Card.MouseDown", "Card.Down", "Card.Potential", "Card.MouseDown", "Card.Down",
                                     "Card.Potential"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Pointers, APressThatAnotherObjectDragsIsGivenUp) {
    auto list = Thing("List", {0, 0, 1}, false);
    list->AddComponent<Drags>()->journal = journal;
    auto item = World().CreateObject("Item");
    // The item takes presses and the list behind it takes drags, so one gesture has two receivers:
    // the press stops at the item and the drag rises to its parent.
    item->SetParent(list);
    item->AddComponent<BoxCollider2D>();
    item->AddComponent<Presses>()->journal = journal;

    // Once the list drags, the button under the finger lets go of the press and never clicks.
    Gesture({{0, 0}, {0, 1}});
    // The item's Up comes between BeginDrag and the first Drag, not at the real release. The later
    // drags are folded into one entry.
    EXPECT_THAT(Heard(), ElementsAre("Item.Down", "List.BeginDrag", "Item.Up", "List.Drag", "List.EndDrag"));
    Gesture({{0, 0}});
    EXPECT_THAT(Heard(), ElementsAre("Item.Down", "Item.Up", "Item.Click"));
}

TEST_F(Pointers, TheTopHitFollowsDrawingOrderAcrossCollidersAndSources) {
    auto back = Thing("Back", {0, 0, -1});
    // Covers x from -0.5 to 1.5 and the other box -1 to 1, so the point 0.2 used below lies in
    // both.
    auto front = Thing("Front", {0.5f, 0, 2});
    // With no sprites the nearer z is on top; a sprite's order in layer outranks z.
    EXPECT_TRUE(System().TopHit(Screen({0.2f, 0}))->object == back);
    front->AddComponent<SpriteRenderer>()->SetOrder(1);
    EXPECT_TRUE(System().TopHit(Screen({0.2f, 0}))->object == front);
    EXPECT_EQ(System().RaycastAll(Screen({0.2f, 0})).size(), 2u);
    // The hit lies on the collider's own plane, z = 2, and not on the camera's; the small margin
    // is for float rounding.
    EXPECT_LT(glm::distance(System().TopHit(Screen({0.2f, 0}))->worldPosition, glm::vec3(0.2f, 0, 2)), 1e-4f);

    // A camera of higher depth that shows only layer 4 puts its colliders on top.
    auto high = World().CreateObject("High");
    high->SetLocalPosition({0, 0, -10});
    auto camera = high->AddComponent<Camera>();
    camera->SetDepth(1);
    // The mask has one bit for each layer, so 1 << 4 shows layer 4 alone.
    camera->SetCullingMask(1u << 4);
    auto raised = Thing("Raised", {0, 0, 5});
    raised->SetLayer(4);
    // At z = 5 this is the farthest of the three, yet the camera's depth counts before both z and
    // the sprite's order.
    EXPECT_TRUE(System().TopHit(Screen({0.2f, 0}))->object == raised);
    EXPECT_TRUE(System().TopHit(Screen({0.2f, 0}))->camera == camera);

    // An overlay over everything blocks the colliders beneath, even without handlers of its own.
    auto panel = World().CreateObject("Panel");
    auto overlay = std::make_shared<Overlay>();
    overlay->object = panel;
    // The point 0.2 is (1920 + 20, 1080) on the screen, which is inside this rectangle.
    overlay->rect = {1900, 1000, 100, 100};
    System().AddSource(overlay);
    Gesture({{0.2f, 0}});
    EXPECT_THAT(Heard(), IsEmpty());
    System().RemoveSource(overlay);
    Gesture({{0.2f, 0}});
    EXPECT_THAT(Heard(), ElementsAre("Raised.MouseDown", "Raised.Down", "Raised.Potential", "Raised.MouseUp",
                                     "Raised.Up", "Raised.Click"));
}

TEST_F(Pointers, HoverEntersAndExitsUpToWhatIsSharedAndTheWheelScrolls) {
    auto shelf = Thing("Shelf", {0, 0, 5});
    auto book = Thing("Book", {-3, 0, 0});
    book->SetParent(shelf);
    auto vase = Thing("Vase", {3, 0, 0});
    vase->SetParent(shelf);

    // The pointer is over the book alone; the shelf is entered as its parent, after it.
    Move({-3, 0});
    EXPECT_THAT(Heard(true), ElementsAre("Book.Enter", "Shelf.Enter"));
    // The shelf is parent to both, so it hears neither an exit nor an enter.
    Move({3, 0});
    EXPECT_THAT(Heard(true), ElementsAre("Book.Exit", "Vase.Enter"));
    Frame([](Input& input) { input.Scrolled({0, 2}); });
    EXPECT_THAT(Heard(true), ElementsAre("Vase.Scroll"));
    EXPECT_EQ(vase->GetComponent<Recorder>()->events.back().scrollDelta, glm::vec2(0, 2));
    // Lands at (2920, 1580), still on the screen but over nothing, so the whole chain is left,
    // child first.
    Move({10, 5});
    EXPECT_THAT(Heard(true), ElementsAre("Vase.Exit", "Shelf.Exit"));
}

TEST_F(Pointers, QuickPressesOfOneObjectCountUp) {
    auto card = Thing("Card", {0, 0, 0});
    auto counts = [&] {
        Gesture({{0, 0}});
        // The click is the last event of a left tap, so this is the count that the click carried.
        return card->GetComponent<Recorder>()->events.back().clickCount;
    };
    EXPECT_EQ(counts(), 1);
    EXPECT_EQ(counts(), 2);
    EXPECT_EQ(counts(), 3);
    // Twenty frames of 1/60 s let a third of a second pass, enough for the count to begin again at
    // 1.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_EQ(counts(), 1);
    // A press and its release within one frame still click.
    Frame([&](Input& input) {
        input.ButtonDown(0, Screen({0, 0}));
        input.ButtonUp(0, Screen({0, 0}));
    });
    EXPECT_THAT(Heard(), testing::Contains("Card.Click"));
}

} // namespace

/*
 * Checks the OrlimTool functions on scene objects, components, colliders, application services and
 * outside processes. The fixture holds an Application with one scene, in which Make builds small
 * hierarchies, while Frame advances the run by one step. Some effects show only after a frame:
 * destroyed objects live until its end, and a process's exit code is awaited by running frames.
 * Dial, Knob and Listener are small component types whose described fields and methods are used by
 * name, after the tests have registered them.
 */
#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/AddressOpener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"
#include "engine/scene/World.h"
#include "framework/core/tools/OrlimTool.h"

#include <gmock/gmock.h>

#include <chrono>

using namespace OrlimGame;
using namespace OrlimGame::OrlimTool;
using testing::ElementsAre;

namespace {

struct Tools : testing::Test {
    Engine::Application app;
    Tools() { app.GetWorld().CreateScene("Test"); }
    // Sets only the object's own flag, so a child can be on below a parent that is off. Without a
    // parent the object stays at the top of the scene.
    Engine::Ref<Engine::SceneObject> Make(const std::string& name, const Engine::Ref<Engine::SceneObject>& parent = {},
                                          bool active = true) {
        auto object = app.GetWorld().CreateObject(name);
        if (parent) {
            object->SetParent(parent);
        }
        object->SetActive(active);
        return object;
    }
    void Frame() { app.Frame(1.0f / 60); }
};

TEST_F(Tools, CompatibilityModeSwitchesOnDownToALevelWithAChildOn) {
    auto root = Make("Root", {}, false);
    auto left = Make("Left", root, false);
    auto right = Make("Right", root, false);
    auto offBelowLeft = Make("OffBelowLeft", left, false);
    auto onBelowLeft = Make("OnBelowLeft", left, true);
    auto belowRight = Make("BelowRight", right, false);
    // Root goes on, and as neither Left nor Right is on, both are switched on. Below Left one
    // child is already on, so that level is left alone; below Right none is, so BelowRight goes on
    // too.
    SetActive(root, true);
    EXPECT_TRUE(left->ActiveSelf());
    EXPECT_TRUE(right->ActiveSelf());
    EXPECT_FALSE(offBelowLeft->ActiveSelf()) << "a level with a child on is left as it is";
    EXPECT_TRUE(belowRight->ActiveSelf());

    SetActive(root, false);
    // Both flags are cleared by hand, so the next call starts from a known state whatever the call
    // above did below the root.
    right->SetActive(false);
    belowRight->SetActive(false);
    SetActiveChildren(root, true);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(right->ActiveSelf());
    EXPECT_FALSE(belowRight->ActiveSelf()) << "children are switched without compatibility mode";
    // There is nothing to compare here: the test passes if a null reference is accepted quietly.
    SetActive(Engine::Ref<Engine::SceneObject>(), true);
}

TEST_F(Tools, HierarchyNamesAndMembership) {
    auto a = Make("A");
    auto b = Make("B", a);
    auto c = Make("C", b);
    EXPECT_EQ(GetHierarchy(c), "A\\B\\C");
    // The path stops short of the given ancestor and leaves its name out. When the given object
    // isn't an ancestor, as below, the path runs up to the root.
    EXPECT_EQ(GetUIHierarchy(c, a), "B/C");
    EXPECT_EQ(GetUIHierarchy(c, Make("Elsewhere")), "A/B/C");
    EXPECT_EQ(GetHierarchy({}), "");
    // An object counts as its own child.
    EXPECT_TRUE(IsChild(c, c));
    EXPECT_TRUE(IsChild(a, c));
    EXPECT_FALSE(IsChild(c, a));
    EXPECT_FALSE(IsChild({}, c));
    EXPECT_TRUE(IsActive(c));
    b->SetActive(false);
    // C's own flag is still on; the answer is false because B above it is off.
    EXPECT_FALSE(IsActive(c));
    auto marker = a->AddComponent<Engine::Component>();
    EXPECT_TRUE(FindInParents<Engine::Component>(c) == marker);
    marker->SetEnabled(false);
    // A component's own switch counts as well, though the object it sits on is active.
    EXPECT_FALSE(IsActive(Engine::Ref<Engine::Component>(marker)));
}

TEST_F(Tools, FunctionNames) {
    auto a = Make("A");
    EXPECT_EQ(GetFuncName({}, "Open"), "<null>");
    // The text before the slash is the type's name, not the object's name A.
    EXPECT_EQ(GetFuncName(a, "Open"), "Engine::SceneObject/Open");
    EXPECT_EQ(GetFuncName(a, ""), "Engine::SceneObject");
}

TEST_F(Tools, CleanChildrenEmptiesAtOnce) {
    auto parent = Make("Parent");
    std::vector<Engine::Ref<Engine::SceneObject>> children{Make("1", parent), Make("2", parent), Make("3", parent)};
    CleanChildren(parent);
    // The children leave the parent during the call, although references to them stay valid until
    // the frame ends.
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_TRUE(children[0]) << "destruction waits for the frame's end";
    Frame();
    EXPECT_FALSE(children[0] || children[1] || children[2]);
}

TEST_F(Tools, InstancesTakeTheTemplatesLocalPlacement) {
    Engine::SceneObject original("Template");
    original.SetLocalPosition({1, 2, 0});
    original.SetLocalScale({2, 2, 2});
    auto parent = Make("Parent");
    parent->SetPosition({10, 0, 0});
    auto copy = Instance<Engine::SceneObject>(original, parent);
    ASSERT_TRUE(copy);
    // The local position (1, 2, 0) is kept below a parent at (10, 0, 0), which makes (11, 2, 0) in
    // the world.
    EXPECT_EQ(copy->Position(), glm::vec3(11, 2, 0));
    EXPECT_EQ(copy->LocalScale(), glm::vec3(2));
    // The copy is made before the component is looked for, so an empty result still leaves a new
    // child behind.
    EXPECT_FALSE(Instance<Engine::Script>(original, parent)) << "the copy lacks the component";
    EXPECT_EQ(parent->ChildCount(), 2u) << "but it was made";
}

TEST_F(Tools, BoxesOfCollidersAndOfNothing) {
    auto parent = Make("Parent");
    EXPECT_EQ(GetRendersBounds(*parent), Bounds());
    auto box = Make("Box", parent);
    box->SetPosition({4, 0, 0});
    box->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
    auto other = Make("Other", parent);
    other->SetPosition({0, 6, 0});
    other->AddComponent<Engine::BoxCollider2D>();
    // The box spans x 3 to 5 and y -1 to 1; the other, one unit wide at (0, 6), spans x -0.5 to
    // 0.5 and y 5.5 to 6.5. The result encloses both.
    Bounds covered = GetRendersBounds(*parent);
    EXPECT_EQ(covered.Min(), glm::vec3(-0.5f, -1, 0));
    EXPECT_EQ(covered.Max(), glm::vec3(5, 6.5f, 0));
    Bounds withOrigin =
        GetCollider2DBounds({Engine::Ref<Engine::Collider2D>(), box->GetComponent<Engine::Collider2D>()});
    EXPECT_EQ(withOrigin.Min(), glm::vec3(0, -1, 0)) << "a missing first entry encloses the origin";
    EXPECT_EQ(CombineBounds({}), Bounds());
}

TEST_F(Tools, CollidersTurnIntoTriggersAndGiveTheirNearestVertex) {
    auto parent = Make("Parent");
    parent->SetPosition({10, 0, 0});
    auto polygon = parent->AddComponent<Engine::PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {1, 0}, {1, 1}});
    auto child = Make("Child", parent);
    auto childBox = child->AddComponent<Engine::BoxCollider2D>();
    // Without the third argument only the object's own colliders change; passing true takes in the
    // children.
    SetColliderTrigger(*parent, true);
    EXPECT_TRUE(polygon->IsTrigger());
    EXPECT_FALSE(childBox->IsTrigger());
    SetColliderTrigger(*parent, true, true);
    EXPECT_TRUE(childBox->IsTrigger());

    glm::vec2 nearest(-1);
    // The point is in world space and so is the answer: the local vertex (1, 1) lies at (11, 1)
    // because the parent stands at x = 10.
    auto path = GetNearestPaths({10.9f, 1.2f}, *polygon, nearest);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), 3u);
    EXPECT_EQ(nearest, glm::vec2(11, 1));
    // This polygon was given no points, so there is no path to return.
    EXPECT_FALSE(GetNearestPaths({0, 0}, *child->AddComponent<Engine::PolygonCollider2D>()));
}

class Dial : public Engine::Component {
public:
    int speed = 3;
    std::string label = "dial";
    static void Describe(Engine::TypeBuilder<Dial>& type) {
        type.Field("speed", &Dial::speed).Field("label", &Dial::label);
    }
};

// Shares the field names of Dial but not their types or order, and adds spare, which Dial lacks.
// Copying must therefore match by name, convert the values and leave spare alone.
class Knob : public Engine::Component {
public:
    float speed = 0;
    int label = 0;
    bool spare = true;
    static void Describe(Engine::TypeBuilder<Knob>& type) {
        type.Field("speed", &Knob::speed).Field("spare", &Knob::spare).Field("label", &Knob::label);
    }
};

class Listener : public Engine::Script {
public:
    std::vector<std::string> heard;
    void OnNotice(std::string text) { heard.push_back(text); }
    static void Describe(Engine::TypeBuilder<Listener>& type) { type.Method("OnNotice", &Listener::OnNotice); }
};

TEST_F(Tools, CopyFieldsByName) {
    app.Types().Register<Dial>("Dial");
    app.Types().Register<Knob>("Knob");
    auto object = Make("Controls");
    auto dial = object->AddComponent<Dial>();
    auto other = object->AddComponent<Dial>();
    dial->speed = 8;
    dial->label = "快";
    // The target comes first and the source second.
    CopyFields(*other, *dial);
    EXPECT_EQ(other->speed, 8);
    EXPECT_EQ(other->label, "快");
    auto knob = object->AddComponent<Knob>();
    dial->label = "12";
    // The int 8 becomes a float and the text "12" becomes the int 12; text that isn't a number
    // raises an exception, as checked below.
    CopyFields(*knob, *dial);
    EXPECT_EQ(knob->speed, 8.0f);
    EXPECT_EQ(knob->label, 12);
    EXPECT_TRUE(knob->spare);
    dial->label = "not a number";
    EXPECT_THROW(CopyFields(*knob, *dial), std::invalid_argument);
}

TEST_F(Tools, MessagesReachTheScriptsOfTheFirstActiveObjectOfThatName) {
    app.Types().Register<Engine::Component>("Component");
    app.Types().Register<Engine::Script>("Script");
    app.Types().Register<Listener>("Listener");
    // This object has the same name and was made first, but it is inactive, so the message must
    // pass it over.
    auto hidden = Make("Bird", {}, false);
    auto hiddenListener = hidden->AddComponent<Listener>();
    auto bird = Make("Bird");
    auto listener = bird->AddComponent<Listener>();
    EngineSendMessage("Bird", "OnNotice", Engine::Node::Text("sing"));
    // A missing method and a missing object are both ignored without an exception.
    EngineSendMessage("Bird", "OnMissing", Engine::Node::Text("quiet"));
    EngineSendMessage("Nobody", "OnNotice", Engine::Node::Text("lost"));
    EXPECT_THAT(listener->heard, ElementsAre("sing"));
    EXPECT_TRUE(hiddenListener->heard.empty());
}

TEST_F(Tools, ApplicationServices) {
    std::vector<std::string> opened;
    // Stands in for the real opener and only records what it is handed, so the list shows that the
    // file address never got this far.
    app.AddService(std::make_shared<Engine::AddressOpener>([&](const std::string& address, std::string&) {
        opened.push_back(address);
        return true;
    }));
    OpenURL("https://example.com/help");
    OpenURL("file:///etc/passwd");
    EXPECT_THAT(opened, ElementsAre("https://example.com/help"));
    // Quitting only raises a request, which is why the test can go on after it.
    Quit();
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_THAT(GetCurrentStack(), testing::HasSubstr("\n"));
    // Quotes join words into one argument, an escaped quote stays as a character, and repeated
    // spaces add no empty arguments.
    EXPECT_THAT(SplitArguments(R"(one "two words"  \"three\")"), ElementsAre("one", "two words", "\"three\""));
}

TEST_F(Tools, ProcessesBlockOrReportTheirEndOnTheMainThread) {
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    // Without a handler the call returns only when the process has ended, so at least the 0.2
    // seconds of sleep must have passed.
    ProcessCommand("sh", "-c \"sleep 0.2\"");
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(200));

    // Marks that no code has arrived yet; the loop below stops once it changes.
    int exitCode = -100;
    started = Clock::now();
    ProcessCommand("sh", "-c \"sleep 0.2; exit 3\"", true, [&](int code) { exitCode = code; });
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(150)) << "an exit handler never waits";
    // Frames have to run for the handler to be called. The limit of 500 rounds, each sleeping 5
    // ms, ends the wait if it never is.
    for (int i = 0; i < 500 && exitCode == -100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame();
    }
    EXPECT_EQ(exitCode, 3);
    // A program that can't be started is reported by the call itself, not through an exit code.
    EXPECT_THROW(ProcessCommand("quarrow-no-such-program", ""), std::system_error);
}

} // namespace

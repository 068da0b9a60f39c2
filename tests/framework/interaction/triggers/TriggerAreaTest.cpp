/*
 * Moves colliders in and out of trigger and collision areas and checks which contacts are
 * reported. Each test places an area at the origin and its movers at x = 10, shifts them by
 * setting positions, and lets one physics step deliver the contacts. Handlers attached to an
 * area's lists write names to `heard`, which the step helper returns and empties. Subclasses with
 * overridden hooks expose what the lists alone do not show, such as the collider passed on or a
 * refused entry.
 */
#include "TriggerFixture.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "framework/interaction/triggers/TriggerAreas.h"

#include <gmock/gmock.h>

namespace {

using namespace OrlimGame;
using Engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

/// Areas at the origin and movers that step in and out of them, one physics step at a time.
class Areas : public Testing::TriggerTest {
protected:
    // A 2 by 2 trigger box comes first and the area second, on the same object. Area types defined
    // in this test must be registered before they are placed.
    template <typename Area>
    Ref<Area> PlaceArea(const std::string& name) {
        auto object = Object(name);
        auto box = object->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetTrigger(true);
        return object->AddComponent<Area>();
    }
    Ref<Engine::SceneObject> Mover(const std::string& name, const std::string& tag = "Untagged") {
        auto object = Object(name);
        object->SetTag(tag);
        // Starts far outside the 2-unit box, so nothing touches until a test moves it in.
        object->SetLocalPosition({10, 0, 0});
        object->AddComponent<Engine::BoxCollider2D>();
        return object;
    }
    void Listen(Engine::CallList& list, const std::string& name) {
        list.AddListener([this, name] { heard.push_back(name); });
    }
    // Contacts are found by the physics step, not by setting a position, so a move has no effect
    // on `heard` until this runs.
    std::vector<std::string> Step() {
        physics.Step();
        return std::exchange(heard, {});
    }
    static void In(const Ref<Engine::SceneObject>& object) { object->SetLocalPosition({0, 0, 0}); }
    static void Out(const Ref<Engine::SceneObject>& object) { object->SetLocalPosition({10, 0, 0}); }

    std::vector<std::string> heard;
};

TEST_F(Areas, TagsDecideWhichCollidersCount) {
    auto area = PlaceArea<TriggerArea>("Area");
    auto tagged = [&](const std::string& tag) {
        auto object = Object("Probe " + tag);
        object->SetTag(tag);
        return object->AddComponent<Engine::BoxCollider2D>();
    };
    auto a = tagged("A"), b = tagged("B"), other = tagged("C");
    EXPECT_TRUE(area->CheckValid(*a) && area->CheckValid(*b) && area->CheckValid(*other));
    // The two filters work in opposite ways. `filterTag` admits one tag only, so B and C both
    // fail; the `filterTags` list shuts tags out. With `filterTag` cleared, C passes and B is
    // still refused by the list until it is removed. Adding B twice stores it once.
    area->filterTag = "A";
    area->AddFilterTag("B");
    area->AddFilterTag("B");
    EXPECT_TRUE(area->CheckValid(*a));
    EXPECT_FALSE(area->CheckValid(*b));
    EXPECT_FALSE(area->CheckValid(*other));
    EXPECT_EQ(area->filterTags->size(), 1u);
    area->filterTag.clear();
    EXPECT_FALSE(area->CheckValid(*b));
    EXPECT_TRUE(area->CheckValid(*other));
    area->RemoveFilterTag("B");
    EXPECT_TRUE(area->CheckValid(*b));
}

TEST_F(Areas, ATriggerAreaKeepsEachObjectOnceAndReportsEveryEntryAndExit) {
    auto area = PlaceArea<TriggerArea>("Area");
    Listen(area->enterHandles, "enter");
    Listen(area->exitHandles, "exit");
    auto first = Mover("First"), second = Mover("Second"), ignored = Mover("Ignored", "Ghost");
    area->AddFilterTag("Ghost");
    Step();
    In(first);
    In(second);
    In(ignored);
    EXPECT_THAT(Step(), ElementsAre("enter", "enter"));
    EXPECT_THAT(area->EnterSceneObjects(), ElementsAre(first, second));
    // Calls the handler by hand, as if physics had reported the same object again.
    area->OnTriggerEnter2D(*first->GetComponent<Engine::BoxCollider2D>());
    EXPECT_THAT(heard, IsEmpty()) << "an object already inside is not entered twice";
    Out(first);
    Out(ignored);
    // Two objects leave but one exit is heard, because the Ghost tag is filtered on the way out as
    // well as on the way in.
    EXPECT_THAT(Step(), ElementsAre("exit"));
    EXPECT_TRUE(area->IsTriggerIn());
    EXPECT_THAT(area->EnterSceneObjects(), ElementsAre(second));

    In(first);
    Step();
    // Both movers are inside at this point. Switching the area off empties it with a single exit,
    // and the next step must not add late ones.
    area->SetValid(false);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("exit")) << "one exit for everything inside";
    EXPECT_FALSE(area->IsTriggerIn());
    EXPECT_FALSE(area->Owner().ActiveSelf());
    EXPECT_THAT(Step(), IsEmpty());
    area->SetValid(true);
    // Nothing moved, yet reactivating the area makes both overlaps count as new entries.
    EXPECT_THAT(Step(), ElementsAre("enter", "enter"));
    EXPECT_THAT(errors, IsEmpty());
}

/// Writes down its hooks: whether the 3D one is handed a collider, and what the 2D one lets in.
class HookedArea3D : public TriggerArea3D {
public:
    std::vector<std::string> hooks;
    void OnEnterTrigger(Engine::Collider3D* collider) override { hooks.push_back(collider ? "enter" : "enter none"); }
    void OnExitTrigger(Engine::Collider3D* collider) override { hooks.push_back(collider ? "exit" : "exit none"); }
    static void Describe(Engine::TypeBuilder<HookedArea3D>& type) { type.Base<TriggerArea3D>(); }
};

class HookedArea : public TriggerArea {
public:
    // Answers the area's question whether an object may enter, so a test can close the area while
    // others are already inside.
    bool canEnter = true;
    int stays = 0;
    bool IsCanEnter() const override { return canEnter; }
    void OnStayTrigger(Engine::Collider2D& collider) override {
        // The base handling still runs, so counting does not change how the area behaves.
        TriggerArea::OnStayTrigger(collider);
        ++stays;
    }
    static void Describe(Engine::TypeBuilder<HookedArea>& type) { type.Base<TriggerArea>(); }
};

TEST_F(Areas, ALeavingObjectThatWasNeverLetInStillRunsTheExit) {
    app.Types().Register<HookedArea>("HookedArea");
    auto area = PlaceArea<HookedArea>("Area");
    Listen(area->enterHandles, "enter");
    Listen(area->exitHandles, "exit");
    auto first = Mover("First"), late = Mover("Late");
    In(first);
    EXPECT_THAT(Step(), ElementsAre("enter"));
    area->canEnter = false;
    area->stays = 0;
    In(late);
    EXPECT_THAT(Step(), IsEmpty());
    Step();
    // The first step brings one stay, from First, while Late is just arriving; the second brings
    // one from each: 1 + 2 = 3.
    EXPECT_EQ(area->stays, 3) << "the stay hook is not kept to the objects in the list";
    Out(late);
    // Late was refused entry, yet its leaving calls the exit handlers. Exits therefore need not
    // pair up with entries, and First remains listed.
    EXPECT_THAT(Step(), ElementsAre("exit"));
    EXPECT_THAT(area->EnterSceneObjects(), ElementsAre(first));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Areas, TheThreeDimensionalAreaPassesTheColliderAndSkipsItsExitListWhenSwitchedOff) {
    app.Types().Register<HookedArea3D>("HookedArea3D");
    auto object = Object("Area3D");
    object->AddComponent<Engine::BoxCollider3D>()->SetTrigger(true);
    auto area = object->AddComponent<HookedArea3D>();
    Listen(area->enterHandles, "enter");
    Listen(area->stayHandles, "stay");
    Listen(area->exitHandles, "exit");
    auto ball = Object("Ball");
    ball->SetLocalPosition({10, 0, 0});
    ball->AddComponent<Engine::SphereCollider3D>();
    Step();
    In(ball);
    EXPECT_THAT(Step(), ElementsAre("enter"));
    // The entering step reports only the entry; a stay follows from the next step on.
    EXPECT_THAT(Step(), ElementsAre("stay"));
    EXPECT_THAT(area->EnterSceneObjects(), ElementsAre(ball));
    Out(ball);
    EXPECT_THAT(Step(), ElementsAre("exit"));
    In(ball);
    Step();
    // Drops what the re-entry recorded, so that everything checked below comes from disabling the
    // component.
    heard.clear();
    area->hooks.clear();
    area->SetEnabled(false);
    EXPECT_THAT(heard, IsEmpty());
    // No collider caused this exit, so the hook gets a null pointer and overrides have to allow
    // for it. The area still ends up empty.
    EXPECT_THAT(area->hooks, ElementsAre("exit none")) << "only the hook runs, with no collider";
    EXPECT_FALSE(area->IsTriggerIn());
}

TEST_F(Areas, ACollisionAreaReportsAcceptedCollisionsWithoutKeepingThem) {
    auto object = Object("Wall");
    // Unlike the boxes of the trigger areas, this one is left solid, so physics reports collisions
    // instead of overlaps.
    object->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
    auto area = object->AddComponent<CollisionArea>();
    area->filterTag = "Ball";
    Listen(area->onEnterEvent, "enter");
    Listen(area->onStayEvent, "stay");
    Listen(area->onExitEvent, "exit");
    auto ball = Mover("Ball", "Ball"), stone = Mover("Stone");
    Step();
    In(ball);
    In(stone);
    // Stone touches the wall in the same step but lacks the tag, so enter, stay and exit are each
    // heard once, for Ball.
    EXPECT_THAT(Step(), ElementsAre("enter"));
    EXPECT_THAT(Step(), ElementsAre("stay"));
    Out(ball);
    Out(stone);
    EXPECT_THAT(Step(), ElementsAre("exit"));
}

} // namespace

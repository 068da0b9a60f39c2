/*
 * Moves colliders about, runs physics steps and compares the notices that scripts receive, in
 * order, with the expected lists. Scripts append a line to one journal shared with the fixture,
 * and Step() runs a step and takes the journal away, so each list holds what came since the last
 * taking. The tests cover 2D triggers, solid 2D colliders and 3D triggers, and then scripts that
 * throw or that destroy an object while a notice is being delivered. Errors gathered by the base
 * fixture show whether a failure was logged.
 */
#include "PhysicsFixture.h"
#include "engine/physics/ContactHandlers.h"
#include "engine/scene/Script.h"

#include <gmock/gmock.h>

#include <memory>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Writes each notice it hears as "Hearer.Notice(Other)".
class Listener : public Script, public TriggerHandler2D, public CollisionHandler2D, public TriggerHandler3D {
public:
    // Shared by all listeners of a test, so that the order between different hearers can be
    // checked. It must be set before the first notice, as Note() uses it without a test; Listen()
    // does that.
    std::shared_ptr<std::vector<std::string>> journal;
    bool raises = false;

    void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }
    void OnCollisionEnter2D(Collider2D& other) override { Note("CollisionEnter", other); }
    void OnCollisionStay2D(Collider2D& other) override { Note("CollisionStay", other); }
    void OnCollisionExit2D(Collider2D& other) override { Note("CollisionExit", other); }
    void OnTriggerEnter(Collider3D& other) override { Note("Enter3D", other); }
    void OnTriggerExit(Collider3D& other) override { Note("Exit3D", other); }

private:
    // Takes a Component so that 2D and 3D colliders can both be passed.
    void Note(const char* notice, Component& other) {
        journal->push_back(Owner().Name() + "." + notice + "(" + other.Owner().Name() + ")");
        // Throws after the line is written, so the journal shows the notice even when its handler
        // fails.
        if (raises) {
            throw std::runtime_error("a listener failed");
        }
    }
};

class Contacts : public Testing::PhysicsTest {
protected:
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

    // Adds one more listener with each call, so calling it twice on an object gives that object
    // two hearers.
    Ref<Listener> Listen(SceneObject& object) {
        auto listener = object.AddComponent<Listener>();
        listener->journal = journal;
        return listener;
    }
    std::vector<std::string> Step() {
        physics.Step();
        // Leaves an empty journal behind, so a notice is reported by one Step() and not again by
        // the next.
        return std::exchange(*journal, {});
    }
};

TEST_F(Contacts, ATriggerHearsEnterStayAndExitForEachObject) {
    auto area = Box("Area", {0, 0, 0}, {2, 2});
    area->SetTrigger(true);
    Listen(area->Owner());
    auto mover = Box("Mover", {5, 0, 0});
    Listen(mover->Owner());
    // Has no listener of its own, so it turns up only as the other side in the Area's notices.
    auto other = Box("Other", {-5, 0, 0});

    EXPECT_THAT(Step(), IsEmpty());
    // The notices come in the fixed step of a frame.
    mover->Owner().SetLocalPosition({0.5f, 0, 0});
    app.Frame(1.0f / 60);
    // The frame ran the step here, so the journal is taken by hand; calling Step() would add a
    // second one.
    EXPECT_THAT(std::exchange(*journal, {}), ElementsAre("Area.Enter(Mover)", "Mover.Enter(Area)"));
    // The z of 5 does not matter to 2D contacts. In x the box spans -1.1 to -0.1, which overlaps
    // the Area but stays clear of the Mover at 0 to 1, so no notice comes between those two.
    other->Owner().SetLocalPosition({-0.6f, 0.6f, 5});
    EXPECT_THAT(Step(), ElementsAre("Area.Stay(Mover)", "Mover.Stay(Area)", "Area.Enter(Other)"));
    mover->Owner().SetLocalPosition({3, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("Area.Exit(Mover)", "Mover.Exit(Area)", "Area.Stay(Other)"));

    // Switched off or destroyed counts as leaving; what left can still be named.
    other->SetEnabled(false);
    EXPECT_THAT(Step(), ElementsAre("Area.Exit(Other)"));
    other->SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("Area.Enter(Other)"));
    app.GetWorld().DestroyNow(*other->OwnerRef().Pin());
    EXPECT_THAT(Step(), ElementsAre("Area.Exit(Other)"));
    // A listener that is off hears nothing, and the area goes on hearing the rest.
    mover->Owner().SetLocalPosition({0, 0, 0});
    mover->Owner().GetComponent<Listener>()->SetEnabled(false);
    EXPECT_THAT(Step(), ElementsAre("Area.Enter(Mover)"));
    // The Area's listener goes off together with its collider and the Mover's is off already, so
    // nobody is left to hear the exit.
    area->Owner().SetActive(false);
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Contacts, SolidCollidersHearCollisionsAndAFailingListenerStopsOnlyItself) {
    auto wall = Box("Wall", {0, 0, 0}, {2, 2});
    // Two listeners sit on the same object, and the first one throws, to show that the second
    // still gets its call.
    auto first = Listen(wall->Owner());
    Listen(wall->Owner());
    first->raises = true;
    auto ball = Place("Ball", {1.4f, 0, 0})->AddComponent<CircleCollider2D>();

    // Both lines are there because the first listener writes before it throws; only one error is
    // logged for the two calls.
    EXPECT_THAT(Step(), ElementsAre("Wall.CollisionEnter(Ball)", "Wall.CollisionEnter(Ball)"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("OnCollisionEnter2D: a listener failed"));
    // The next step has two lines again, so a listener that threw goes on being called.
    first->raises = false;
    EXPECT_THAT(Step(), ElementsAre("Wall.CollisionStay(Ball)", "Wall.CollisionStay(Ball)"));
    // Changing the kind of contact while the two still overlap ends the collision and begins a
    // trigger contact in one step, with both exits ahead of the enters. One trigger of the pair is
    // enough: the wall stays solid.
    ball->SetTrigger(true);
    EXPECT_THAT(Step(), ElementsAre("Wall.CollisionExit(Ball)", "Wall.CollisionExit(Ball)", "Wall.Enter(Ball)",
                                    "Wall.Enter(Ball)"));
}

TEST_F(Contacts, ThreeDimensionalTriggersHearWhatCrossesThem) {
    auto door = Place("Door", {0, 0, 0});
    auto box = door->AddComponent<BoxCollider3D>();
    box->SetTrigger(true);
    box->SetSize({2, 2, 2});
    // The z scale of 0 presses the box into a sheet at z = 0. The ball touches it with its centre
    // 0.3 away and no longer does at 0.6.
    door->SetLocalScale({1, 1, 0});
    Listen(*door.Pin());
    auto ball = Place("Ball", {0, 0, -2});
    ball->AddComponent<SphereCollider3D>();

    EXPECT_THAT(Step(), IsEmpty());
    ball->SetLocalPosition({0.5f, 0.5f, -0.3f});
    EXPECT_THAT(Step(), ElementsAre("Door.Enter3D(Ball)"));
    EXPECT_THAT(Step(), IsEmpty());
    ball->SetLocalPosition({0, 0, 0.6f});
    EXPECT_THAT(Step(), ElementsAre("Door.Exit3D(Ball)"));
}

} // namespace

namespace {

// Destroys at once, inside the notice it is told to act on, itself or the other side.
class Destroyer : public Script, public TriggerHandler2D, public CollisionHandler2D {
public:
    std::shared_ptr<std::vector<std::string>> journal;
    // Name of the notice to act on, as the handlers below pass it to Hear(), such as
    // "CollisionEnter".
    std::string when;
    bool itself = true;

    void OnTriggerEnter2D(Collider2D& other) override { Hear("Enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Hear("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Hear("Exit", other); }
    void OnCollisionEnter2D(Collider2D& other) override { Hear("CollisionEnter", other); }
    void OnCollisionExit2D(Collider2D& other) override { Hear("CollisionExit", other); }

private:
    // The line is written first, while both names can still be read, so the journal also holds the
    // notice that led to the destruction.
    void Hear(const std::string& notice, Collider2D& other) {
        journal->push_back(Owner().Name() + "." + notice + "(" + other.Owner().Name() + ")");
        if (notice == when) {
            auto target = itself ? OwnerRef().Pin() : other.OwnerRef().Pin();
            if (target) {
                world->DestroyNow(*target);
            }
        }
    }

public:
    // Not owned, and needed before a notice matches `when`.
    World* world = nullptr;
};

TEST_F(Contacts, AnObjectDestroyedInsideANoticeHearsNoMoreAndTheOtherSideHearsItLeave) {
    // Five notices, two targets and two kinds of collider make 20 cases. In some the notice never
    // comes, such as "Stay" between solid colliders, and then the checks on what follows are
    // passed over.
    for (const char* when : {"Enter", "Stay", "Exit", "CollisionEnter", "CollisionExit"}) {
        for (bool itself : {true, false}) {
            for (bool trigger : {true, false}) {
                auto a = Box("A", {0, 0, 0}, {2, 2});
                a->SetTrigger(trigger);
                auto destroyer = a->Owner().AddComponent<Destroyer>();
                destroyer->journal = journal;
                destroyer->when = when;
                destroyer->itself = itself;
                destroyer->world = &app.GetWorld();
                auto b = Box("B", {5, 0, 0});
                Listen(b->Owner());
                // Held for the whole case, so that IsDestroyed() can still be asked after an
                // object is gone.
                auto first = a->OwnerRef().Pin(), second = b->OwnerRef().Pin();
                // In, staying, out, and once more.
                std::vector<std::string> heard;
                for (glm::vec3 at :
                     {glm::vec3(0.5f, 0, 0), glm::vec3(0.5f, 0, 0), glm::vec3(9, 0, 0), glm::vec3(9, 0, 0)}) {
                    if (!second->IsDestroyed()) {
                        second->SetLocalPosition(at);
                    }
                    for (auto& notice : Step()) {
                        heard.push_back(notice);
                    }
                }
                const std::string acted = std::string("A.") + when + "(B)";
                const std::string gone = itself ? "A." : "B.";
                auto destroyed = std::find(heard.begin(), heard.end(), acted);
                const std::string context = std::string(when) + (itself ? " itself" : " the other") +
                                            (trigger ? " trigger" : " solid") + ": " + testing::PrintToString(heard);
                if (destroyed != heard.end()) {
                    // The search starts one past the acting line, since that line itself may begin
                    // with the name of the destroyed object.
                    EXPECT_TRUE(std::none_of(destroyed + 1, heard.end(), [&](const std::string& notice) {
                        return notice.starts_with(gone);
                    })) << context;
                    // "Exit(" matches both Exit and CollisionExit. If A destroys B inside its own
                    // Exit, the last line is that same "A.Exit(B)"; if A destroys itself there,
                    // "B.Exit(A)" has to follow.
                    EXPECT_NE(heard.back().find("Exit("), std::string::npos)
                        << "the survivor hears it leave; " << context;
                }
                for (auto& object : {first, second}) {
                    if (!object->IsDestroyed()) {
                        app.GetWorld().DestroyNow(*object);
                    }
                }
                // Drains the notices caused by the clean-up, so that the next case starts with an
                // empty journal.
                Step();
            }
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace

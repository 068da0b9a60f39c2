/*
 * Checks the small components that move or count: an enter and exit counter, a follower that
 * copies another object's position and angles, and a spring that carries an object to a point. The
 * fixture supplies an application with one scene and two objects, where `self` carries the
 * component and `goal` is what it follows or hangs under. Followers are driven either directly
 * through UpdateRender, whose argument chooses between one step and a jump to the end, or by
 * running frames. Springs are run by frames alone.
 */
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/components/OrlimCounter.h"
#include "framework/core/components/OrlimFollowTarget.h"
#include "framework/core/components/SpringPosition.h"

#include <gmock/gmock.h>

using namespace OrlimGame;

namespace {

// Were the two early exits counted, the single enter would bring the value to -1 and HasCounter
// would stay false.
TEST(Counter, NeverGoesBelowZero) {
    OrlimCounter counter;
    counter.ExitOnce();
    counter.ExitOnce();
    EXPECT_FALSE(counter.HasCounter());
    counter.EnterOnce();
    EXPECT_TRUE(counter.HasCounter()) << "the early exits were not kept";
    counter.EnterOnce();
    counter.ExitOnce();
    EXPECT_TRUE(counter.HasCounter());
    counter.ExitOnce();
    EXPECT_FALSE(counter.HasCounter());
}

// The scene is created before the objects, which are placed in that world with no parent.
struct Movers : testing::Test {
    Engine::Application app;
    Engine::Ref<Engine::SceneObject> self;
    Engine::Ref<Engine::SceneObject> goal;

    Movers() {
        app.GetWorld().CreateScene("Test");
        self = app.GetWorld().CreateObject("Self");
        goal = app.GetWorld().CreateObject("Goal");
    }
};

// With y not followed, the target (10, -3, 2) plus the offset (1, 1, 0) gives (11, 5, 2), where 5
// is the object's own height.
TEST_F(Movers, AFollowToTheEndTakesTheFollowedAxesOnly) {
    auto follow = self->AddComponent<OrlimFollowTarget>();
    follow->followY = false;
    follow->followAngleZ = true;
    follow->offset = {1, 1, 0};
    self->SetPosition({0, 5, 0});
    goal->SetPosition({10, -3, 2});
    goal->SetLocalEulerAngles({0, 30, 40});
    follow->UpdateRender(false);
    EXPECT_EQ(self->Position(), glm::vec3(0, 5, 0)) << "nothing without target";
    follow->StartFollow(goal);
    follow->UpdateRender(true);
    EXPECT_EQ(self->Position(), glm::vec3(11, 5, 2));
    const glm::vec3 angles = self->LocalEulerAngles();
    EXPECT_NEAR(angles.z, 40, 1e-3);
    EXPECT_NEAR(angles.y, 0, 1e-3) << "y is not followed";
    // The distance is taken to the target itself, without the offset: the gap is (1, 8, 0), about
    // 8.06.
    EXPECT_FLOAT_EQ(follow->GetDistance(), glm::distance(glm::vec3(11, 5, 2), glm::vec3(10, -3, 2)));
    // Places the object at the given point plus the offset on all axes, so y becomes 2 + 1 = 3
    // although followY is off.
    follow->InitFollowY({2, 2, 2});
    EXPECT_EQ(self->Position(), glm::vec3(3, 3, 2));
}

TEST_F(Movers, AnAngleFollowTurnsTheShortWayRound) {
    auto follow = self->AddComponent<OrlimFollowTarget>();
    follow->followAngleZ = true;
    follow->target = goal;
    self->SetLocalEulerAngles({0, 0, 350});
    goal->SetLocalEulerAngles({0, 0, 10});
    // One step covers a share of the angle still to go, here the 20 degrees from 350 up to 370.
    // Going the other way round would be 340 degrees.
    const float step = follow->rotateTweenSpeed * app.GetTime().FixedDeltaTime() * 20;
    follow->UpdateRender(false);
    float z = self->LocalEulerAngles().z;
    // The angle may be read back as a negative one, such as -8 for 352, so it is first brought
    // into the range from 0. The comparison holds only while the step is under 10 degrees; past
    // 360 the reading would start again at 0.
    EXPECT_NEAR(z < 0 ? z + 360 : z, 350 + step, 1e-2) << "towards 360, not back through 180";
    follow->UpdateRender(true);
    EXPECT_NEAR(self->LocalEulerAngles().z, 10, 1e-3);
}

// UpdateRender is not called here: the frame itself has to drive the follower. Half a second takes
// it part of the way, and once disabled it must not move at all.
TEST_F(Movers, FollowingRunsAtThePhysicsSteps) {
    auto follow = self->AddComponent<OrlimFollowTarget>();
    follow->target = goal;
    goal->SetPosition({10, 0, 0});
    app.Frame(0.5f);
    const float x = self->Position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 10);
    follow->SetEnabled(false);
    app.Frame(0.5f);
    EXPECT_EQ(self->Position().x, x);
}

// With no distance to cover the spring must still report its end, and only once. The listener is
// set after Begin, which works because the finish comes with the next frame and not inside Begin.
// Current is set only while the listener runs and is empty again afterwards.
TEST_F(Movers, ASpringAlreadyAtItsTargetFinishesOnTheNextFrame) {
    self->SetLocalPosition({1, 2, 0});
    int finished = 0;
    auto spring = SpringPosition::Begin(self, {1, 2, 0}, 10);
    spring->onFinished = [&] {
        ++finished;
        EXPECT_TRUE(SpringPosition::Current() == spring) << "the running spring is the current one";
    };
    app.Frame(1.0f / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(spring->Enabled());
    EXPECT_FALSE(SpringPosition::Current());
}

TEST_F(Movers, ASpringEndsExactlyOnItsTargetAndCanBeBegunAgain) {
    int finished = 0;
    auto spring = SpringPosition::Begin(self, {5, 0, 0}, 10);
    spring->onFinished = [&] { ++finished; };
    // The limit of 600 frames, ten seconds of run time, keeps a spring that never settles from
    // hanging the test. The first frame must land strictly between start and target, which rules
    // out an instant jump.
    for (int i = 0; i < 600 && spring->Enabled(); ++i) {
        app.Frame(1.0f / 60);
        if (i == 0) {
            EXPECT_GT(self->LocalPosition().x, 0);
            EXPECT_LT(self->LocalPosition().x, 5);
        }
    }
    EXPECT_EQ(finished, 1);
    // Compared exactly, so the spring has to set the target value when it ends and not stop merely
    // near it.
    EXPECT_EQ(self->LocalPosition(), glm::vec3(5, 0, 0));

    // Keeps the local position (5, 0, 0), so under the raised parent the object stands at (5, 10,
    // 0) in the world. A spring to zero in local space would end at (0, 10, 0); only one working
    // in world space reaches the origin.
    self->SetParent(goal, false);
    goal->SetPosition({0, 10, 0});
    auto again = SpringPosition::Begin(self, {0, 0, 0}, 10);
    again->worldSpace = true;
    EXPECT_TRUE(again == spring) << "the object's own spring";
    EXPECT_FALSE(again->onFinished) << "its listener cleared";
    for (int i = 0; i < 600 && again->Enabled(); ++i) {
        app.Frame(1.0f / 60);
    }
    EXPECT_EQ(self->Position(), glm::vec3(0, 0, 0));
}

// A turn of 180 about y can also be written as 180 about both x and z, so copying single Euler
// angles read from a rotation could mix up the axes. The cases therefore follow y and z separately
// and together, and compare whole rotations.
TEST_F(Movers, AnAngleFollowTakesATurnAboutYAsThatTurn) {
    struct Case {
        glm::vec3 goal;
        bool y, z;
        glm::vec3 expected;
    };
    auto follow = self->AddComponent<OrlimFollowTarget>();
    follow->target = goal;
    for (const Case& c : {Case{{0, 180, 0}, true, false, {0, 180, 0}}, Case{{0, 150, 0}, true, false, {0, 150, 0}},
                          Case{{0, 180, 30}, true, true, {0, 180, 30}}, Case{{0, 180, 30}, false, true, {0, 0, 30}},
                          Case{{0, 180, 30}, true, false, {0, 180, 0}}}) {
        // The first argument is w, so this is no rotation. Each case starts from it, since an axis
        // that is not followed would otherwise keep the angle of the case before.
        self->SetRotation(glm::quat(1, 0, 0, 0));
        goal->SetLocalEulerAngles(c.goal);
        follow->followAngleY = c.y;
        follow->followAngleZ = c.z;
        follow->UpdateRender(true);
        const glm::quat expected(glm::radians(c.expected));
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product within 1e-4 of 1 allows about 1.6 degrees of difference.
        EXPECT_NEAR(std::fabs(glm::dot(self->Rotation(), expected)), 1, 1e-4)
            << "towards " << c.goal.y << ", " << c.goal.z << " on y " << c.y << ", z " << c.z;
    }
}

} // namespace

/*
 * Runs the camera shake and camera zoom tasks from tree texts and checks both the tree's status
 * and the camera itself. The fixture opens a window and adds the renderer before it creates the
 * tagged main camera. Each task is run once waiting for its end and once with isDirectCompletion,
 * where the tree succeeds while the camera still moves.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/core/utility/GameUtility.h"
#include "tests/game/behaviour/TaskFixture.h"

#include <glm/glm.hpp>

#include <cstdlib>

using namespace Quarrow;
using Engine::TaskStatus;

namespace {

struct CameraTasks : Testing::TaskFixture {
    Engine::Ref<Engine::Camera> camera;

    CameraTasks() {
        // The scene camera is found among the cameras that the renderer knows.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        auto window = Engine::Window::Open(Engine::WindowOptions{}, error);
        EXPECT_TRUE(window) << error;
        app.AddService(std::make_shared<Engine::Renderer>(window, glm::vec2(1920, 1080)));
        auto object = Object("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(12.1f);
        // Differs from the 12.1 set on the camera, so the test can tell which size toDefault
        // returns to: it is this 10.8.
        GameUtility::SetCameraPreferredOrthoSize(10.8f);
    }
    // Any rotation left on the camera counts as turned; the small margin absorbs rounding.
    bool Turned() const { return glm::length(camera->Owner().LocalEulerAngles()) > 0.001f; }
};

TEST_F(CameraTasks, AShakeHoldsTheTreeUntilItEndsUnlessItCompletesDirectly) {
    auto waiting = Run("tree: {Quarrow.Nodes.CameraShake: {value: 3, duration: 1}}");
    Frames(3);
    EXPECT_EQ(waiting->Status(), TaskStatus::Running);
    EXPECT_TRUE(Turned());
    Frames(9);
    EXPECT_EQ(waiting->Status(), TaskStatus::Success);
    EXPECT_FALSE(Turned()) << "the shake ends at rest";

    auto direct = Run("tree: {Quarrow.Nodes.CameraShake: {value: 3, duration: 1, isDirectCompletion: true}}");
    Frames(3);
    EXPECT_EQ(direct->Status(), TaskStatus::Success);
    EXPECT_TRUE(Turned()) << "the camera still shakes";
    EXPECT_TRUE(errors.empty());
}

TEST_F(CameraTasks, TheZoomGoesToItsSizeOrBackToTheSizeOfTheStart) {
    auto zoom = Run("tree: {Quarrow.Nodes.ChangeCameraSzie: {value: 8, duration: 0.5}}");
    Frames(2);
    EXPECT_EQ(zoom->Status(), TaskStatus::Running);
    Frames(5);
    EXPECT_EQ(zoom->Status(), TaskStatus::Success);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);

    // The value of 3 has no effect beside toDefault. The camera starts from the 8 of the zoom
    // above, so a size below 10.8 means that it has not arrived yet.
    auto back = Run("tree: {Quarrow.Nodes.ChangeCameraSzie: {toDefault: true, value: 3, duration: 0.5, "
                    "isDirectCompletion: true}}");
    Frames();
    EXPECT_EQ(back->Status(), TaskStatus::Success);
    EXPECT_LT(camera->OrthographicSize(), 10.8f) << "still on its way";
    Frames(6);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.8f);
    EXPECT_TRUE(errors.empty());
}

} // namespace

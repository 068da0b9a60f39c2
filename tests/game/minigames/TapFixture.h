/*
 * Gives mini-game tests a scene with a camera, pointer input, tweens and skeletons, driven one
 * frame at a time. A test calls `Start` to write a save and log in, builds objects under a
 * switched-off panel, sets the fields of its games and then calls `Open`. From there `Tap` and
 * `Wait` advance the application through `Frame`, which feeds pointer events before the step and
 * closes the input's frame after it. Results are read back from `unlocked`, `Input` and
 * `IsUnlock`. `Start` adds the listener that fills `unlocked`, so earlier unlocks are not listed
 * there.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/resources/DataFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/EventCenter.h"
#include "framework/core/tools/JsonUtil.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "tests/game/support/GameFixture.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace Quarrow::Testing {

/// Clips of the locks' skeletons, with the lengths the solve waits add to.
inline const char* const lockClips = R"(bones:
  - root
clips:
  2on_lock: {duration: 1}
  7_Wrong: {duration: 0.5}
  8_door: {duration: 1}
  get_in: {duration: 0.5}
  pluck: {duration: 0.3}
  open: {duration: 0.8}
)";

/// A room of the game with pointer picking, tweens and skeletons, whose camera shows world point (x, y) at screen
/// pixel (100 x, 100 y). `Start` loads the chapter's save as a new start of the game finds it.
struct TapGames : GameFixture {
    std::shared_ptr<Engine::Window> window;
    Engine::Ref<Engine::Scene> room;
    // One set of clips, shared by the skeletons that `Skeleton` makes.
    std::shared_ptr<Engine::SkeletonData> clips;
    // Ids in the order they were posted, repeats included, so a test can tell one unlock from two.
    std::vector<std::string> unlocked;
    Engine::Ref<Engine::Camera> camera;

    TapGames() {
        // SDL looks up its driver when video starts, so this must come before the window opens.
        // The last argument 0 keeps a driver already set in the environment; `dummy` needs no
        // display.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        window = Engine::Window::Open(Engine::WindowOptions{}, error);
        EXPECT_TRUE(window) << error;
        app.AddService(std::make_shared<Engine::Renderer>(window, glm::vec2(1920, 1080)));
        Engine::AddPicking(app, app.AddService(std::make_shared<Engine::Input>()));
        auto& tweens = app.AddService(Engine::Make<Engine::TweenManager>());
        app.AddFrameStep(Engine::FramePhase::Animate, [this, &tweens] { tweens.Update(app.GetTime()); });
        auto& animator = app.AddService(std::make_shared<Engine::SkeletonAnimator>());
        app.AddFrameStep(Engine::FramePhase::Animate, [this, &animator] { animator.Step(app.GetTime().DeltaTime()); });
        room = app.GetWorld().CreateScene("Room");
        auto eye = app.GetWorld().CreateObject("Main Camera", room);
        // The view is 10.8 units high, twice the orthographic size, so 1080 pixels give 100 a
        // unit. Centring it at (9.6, 5.4) then puts world (0, 0) at pixel (0, 0).
        eye->SetLocalPosition({9.6f, 5.4f, -10});
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5.4f);
        auto node = Engine::ReadDataText(lockClips, "Lock.skeleton.yaml", error);
        std::vector<std::string> faults;
        clips = node ? Engine::ReadSkeleton(*node, faults) : nullptr;
        EXPECT_TRUE(clips && faults.empty()) << error;
    }

    /// Logs in on a save whose input record holds `inputs`, as the next start after they were saved.
    void Start(const std::map<std::string, std::string>& inputs = {}, const std::string& flags = "{}") {
        auto record = Engine::Node::Map();
        for (const auto& [key, text] : inputs) {
            record.Set(key, Engine::Node::Text(text));
        }
        // Both records are JSON text held as strings inside the file's own JSON. An input of K =
        // 12 first becomes {"K":"12"}, and is then stored with its quotes escaped.
        auto file = Engine::Node::Map();
        file.Set("MiniGame_Savedata", Engine::Node::Text(flags));
        file.Set("MiniGameInput_Savedata", Engine::Node::Text(OrlimGame::JsonUtil::ToJson(record)));
        // The file has to be on disk before `Login`, or the login would not find this save.
        Write(DataFile("savedata"), OrlimGame::JsonUtil::ToJson(file));
        Login();
        Saves().Default()->RegisterSubData(MiniGameSaveData::Shared());
        Saves().Default()->RegisterSubData(MiniGameInputSaveData::Shared());
        OrlimGame::Visitor::EventCenter().AddListener(
            EventConst::OnMiniGameUnlock, OrlimGame::EventHandle<OrlimGame::AnyValue>([this](OrlimGame::AnyValue id) {
                unlocked.push_back(std::any_cast<std::string>(id));
            }));
    }
    // The default "-" tells a key that was never saved from one saved as empty text.
    static std::string Input(const std::string& key) { return MiniGameInputSaveData::Shared()->GetData(key, "-"); }

    /// A panel, switched off until `Open`, so that its game wakes with the fields the test set.
    Engine::Ref<Engine::SceneObject> Panel() {
        auto panel = Object("Panel");
        panel->SetActive(false);
        return panel;
    }
    Engine::Ref<Engine::SceneObject> Object(const std::string& name, glm::vec2 at = glm::vec2(0),
                                            const Engine::Ref<Engine::SceneObject>& parent = {}) {
        auto object = app.GetWorld().CreateObject(name, room);
        if (parent) {
            object->SetParent(parent, false);
        }
        // The position is local, so it equals a world point only while the parent sits unscaled
        // and unturned at the origin, as a fresh `Panel` under the room does.
        object->SetLocalPosition(glm::vec3(at, 0));
        return object;
    }
    /// An object with a 1x1 box collider at a world point.
    Engine::Ref<Engine::SceneObject> Touchable(const std::string& name, glm::vec2 at,
                                               const Engine::Ref<Engine::SceneObject>& parent) {
        auto object = Object(name, at, parent);
        object->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
        return object;
    }
    Engine::Ref<Engine::Skeleton> Skeleton(const std::string& name, const Engine::Ref<Engine::SceneObject>& parent) {
        auto skeleton = Object(name, {}, parent)->AddComponent<Engine::Skeleton>();
        skeleton->SetData(clips);
        return skeleton;
    }
    /// The first frame of the panel: its games load their input.
    void Open(const Engine::Ref<Engine::SceneObject>& panel) {
        panel->SetActive(true);
        Frame();
    }

    Engine::Input& Feed() { return app.Service<Engine::Input>(); }
    // Default frames are 0.05 seconds long, so ten of them cover a clip of 0.5. Events go in
    // before the step so that this same frame sees them; a call without events just lets time
    // pass.
    void Frame(const std::function<void(Engine::Input&)>& events = {}, float seconds = 0.05f) {
        if (events) {
            events(Feed());
        }
        app.Frame(seconds);
        Feed().EndFrame();
    }
    /// The screen pixel of a world point, through the main camera over the 1920x1080 screen.
    glm::vec2 Screen(glm::vec2 world) const {
        // Position and size are read from the camera on each call, so a test may move or zoom it.
        // At the set-up values world (3, 2) gives 960 + (3 - 9.6) * 100 = 300 and 540 + (2 - 5.4)
        // * 100 = 200.
        const glm::vec2 centre(camera->Owner().LocalPosition());
        return glm::vec2(960, 540) + (world - centre) * (540.0f / camera->OrthographicSize());
    }
    void Press(glm::vec2 world, int button = 0) {
        Frame([&](Engine::Input& input) {
            // The pointer moves first, so the button does not go down with the pointer still at
            // its last place.
            input.PointerMoved(Screen(world));
            input.ButtonDown(button, Screen(world));
        });
    }
    void Release(glm::vec2 world, int button = 0) {
        Frame([&](Engine::Input& input) {
            input.PointerMoved(Screen(world));
            input.ButtonUp(button, Screen(world));
        });
    }
    void Tap(glm::vec2 world, int button = 0) {
        // Down and up fall in separate frames, so a tap also moves the game's time on by 0.1
        // seconds.
        Press(world, button);
        Release(world, button);
    }
    void Wait(float seconds) {
        // The 0.001 margin keeps rounding in the float sum from adding a frame: 0.5 seconds run
        // ten frames. Lengths between steps round up, so 0.12 runs three.
        for (float passed = 0; passed < seconds - 0.001f; passed += 0.05f) {
            Frame();
        }
    }
    static bool IsUnlock(const std::string& id) { return OrlimGame::Visitor::MiniGame().IsUnlock(id); }
};

} // namespace Quarrow::Testing

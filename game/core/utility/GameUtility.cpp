/*
 * Holds the game's preferred camera size and offers id checks, coordinate conversion, movement,
 * fading and delayed calls. The camera size lives in the run state, so its getter and setter meet
 * there and not in a global. Movement is a task that the caller must run, whereas the delay helper
 * starts its own routine on the driver and returns the handle that stops it.
 */
#include "game/core/utility/GameUtility.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/DriverManager.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/core/tools/ScreenTools.h"

#include <glm/gtx/norm.hpp>

namespace Quarrow {
namespace {

struct CameraSize {
    // The size readers get until another one is recorded.
    float size = 10.8f;
};

} // namespace

float GameUtility::CameraPreferredOrthoSize() {
    return OrlimGame::RunState::Of().Single<CameraSize>()->size;
}

void GameUtility::SetCameraPreferredOrthoSize(float size) {
    OrlimGame::RunState::Of().Single<CameraSize>()->size = size;
}

bool GameUtility::IsValidGameID(const std::string& id) {
    return !id.empty() && id != "None";
}

bool GameUtility::IsValidAnimID(const std::string& id) {
    return !id.empty() && id != "None";
}

glm::vec2 GameUtility::WorldToScreenPos(const Engine::Ref<Engine::Camera>& camera, const glm::vec3& worldPos) {
    const glm::vec3 screen = OrlimGame::OrlimTool::WorldToScreenPos(worldPos, camera);
    const glm::vec2 size = OrlimGame::OrlimTool::ScreenSize();
    const auto settings = OrlimGame::Visitor::Settings();
    const glm::vec2 design = settings ? glm::vec2(settings->designWidth, settings->designHeight) : size;
    // Rescales from real pixels to design units on each axis separately: with a design width of
    // 1920 on a screen 960 wide, x = 480 becomes 960. Without settings the design size is the
    // screen size and the point stays as it is.
    return {screen.x * design.x / size.x, screen.y * design.y / size.y};
}

Engine::Task<> GameUtility::SmoothMove(Engine::Ref<Engine::SceneObject> target, glm::vec3 targetPosition, float speed,
                                       float minDistance) {
    auto& time = Engine::Application::Current()->GetTime();
    // The target is tested again after each frame, so the move just ends when the object is
    // destroyed.
    while (target) {
        const glm::vec3 offset = targetPosition - target->Position();
        const float distance = glm::length(offset);
        // This test also guards the division by distance below: with a minDistance of 0 or more, a
        // distance of 0 never gets that far.
        if (distance <= minDistance) {
            target->SetPosition(targetPosition);
            co_return;
        }
        // Capped at what is left, so a fast move lands on the spot instead of swinging about it.
        const float step = std::min(speed * time.SmoothDeltaTime(), distance);
        target->SetPosition(target->Position() + offset / distance * step);
        co_await Engine::NextFrame();
    }
}

void GameUtility::TweenUIAlpha(const Engine::Ref<Engine::SceneObject>& sceneObject, float duration) {
    auto group = sceneObject ? sceneObject->GetComponent<Engine::CanvasGroup>() : Engine::Ref<Engine::CanvasGroup>();
    if (!group) {
        Engine::Log::Error("{} has no CanvasGroup component to fade", sceneObject ? sceneObject->Label() : "nothing");
        return;
    }
    // Only an alpha of exactly 0 counts as transparent; a group at 0.3 fades out.
    const float end = group->Alpha() == 0 ? 1.0f : 0.0f;
    auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>();
    if (!tweens) {
        group->SetAlpha(end);
        return;
    }
    tweens->To(*group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, end, duration);
}

Engine::Routine DelayUtility::Run(float delayTime, std::function<void()> act) {
    // The action runs before Run returns, and needs no driver. The empty handle can still be given
    // to Stop, which ignores it.
    if (delayTime == 0) {
        if (act) {
            act();
        }
        return {};
    }
    auto driver = OrlimGame::Visitor::Driver();
    // With no driver the action is dropped, not run early.
    if (!driver) {
        return {};
    }
    // The lambda captures nothing and takes its values as parameters: parameters are copied into
    // the coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement, before the delay is over.
    return driver->StartOneRoutine([](float seconds, std::function<void()> action) -> Engine::Task<> {
        co_await Engine::Delay(seconds);
        if (action) {
            action();
        }
    }(delayTime, std::move(act)));
}

void DelayUtility::Stop(const Engine::Routine& handle) {
    if (handle) {
        if (auto driver = OrlimGame::Visitor::Driver()) {
            driver->StopOneRoutine(handle);
        }
    }
}

} // namespace Quarrow

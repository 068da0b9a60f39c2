/*
 * Moves, turns and animates a bird whose visible figure is the object that owns its skeleton,
 * separate from the object that carries this script and the click collider. Waking records the
 * figure's position as the origin, to which FlyInMove later returns. Flights and turns are
 * coroutines that their caller awaits, and a click only changes the state machine's state. With no
 * skeleton the moves complete at once.
 */
#include "game/content/ambient/bird/LittleBird.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/TweenManager.h"
#include "game/core/states/BehaviorFsmObject.h"
#include "game/core/utility/AsyncTaskExt.h"

#include <glm/geometric.hpp>

namespace Quarrow {
namespace {

// The clip that is looped on track 1 while the bird faces right; facing left has no such clip and
// empties the track instead.
constexpr const char* rightFacing = "right";

} // namespace

void LittleBird::OnAwake() {
    OrlimUIInput::OnAwake();
    // Has to be read before anything moves the figure. Without a skeleton the origin is the zero
    // vector.
    _originPosition = BirdPosition();
    _collider2D = Owner().GetComponent<Engine::BoxCollider2D>();
    // A random face overrides the described _isFaceRight, which therefore counts only when
    // _randomFace is off.
    if (_randomFace) {
        _isFaceRight = Engine::Application::Current()->GetRandom().Range(0, 2) == 1;
    }
    // Must follow the collider lookup, since EnableClick skips a null collider and the described
    // setting would not reach it.
    EnableClick(_clickEnable);
}

glm::vec3 LittleBird::BirdPosition() const {
    auto entity = BirdEntity();
    return entity ? entity->Position() : glm::vec3(0);
}

Engine::Ref<Engine::SceneObject> LittleBird::BirdEntity() const {
    return animation ? Engine::Ref<Engine::SceneObject>(animation->Owner()) : Engine::Ref<Engine::SceneObject>();
}

void LittleBird::EnableClick(bool enable) {
    // The flag is kept apart from the collider because OnPointerClick and CanFly read it, even
    // when there is no collider.
    _clickEnable = enable;
    if (_collider2D) {
        _collider2D->SetEnabled(enable);
    }
}

void LittleBird::PlayAnimation(const std::string& animName, int track, bool isLoop) {
    if (auto* app = Engine::Application::Current()) {
        app->Scheduler().Start(PlayAnimationAsync(animName, track, isLoop), {}, "LittleBird");
    }
}

// The name is taken by value, as the coroutine can still be running after the caller's string is
// gone.
Engine::Task<> LittleBird::PlayAnimationAsync(std::string animName, int track, bool isLoop) {
    if (animation) {
        co_await AsyncTaskExt::PlayAnimationAsync(animation, track, animName, isLoop);
    }
}

Engine::Task<> LittleBird::TurnAround() {
    // The clip is picked from the old facing before the flag flips: a bird facing right plays
    // R2LAnimName and counts as facing left from then on, even during the turn or without a
    // skeleton.
    const std::string turn = _isFaceRight ? R2LAnimName : L2RAnimName;
    _isFaceRight = !_isFaceRight;
    if (!animation) {
        co_return;
    }
    // The skeleton's next completion ends the turn, whatever completes: a turn cut short by a flight still lays the
    // facing over the bird once the flight's clip completes a loop.
    co_await PlayAnimationAsync(turn, 0, false);
    // Checked again because the skeleton may have gone during the wait.
    if (!animation) {
        co_return;
    }
    if (_isFaceRight) {
        animation->State().SetClip(1, rightFacing, true);
    } else {
        animation->State().SetEmptyClip(1, 0);
    }
}

Engine::Task<> LittleBird::FlyOutMove() {
    const auto& anchor = _isFaceRight ? flyOutAnchorRight : flyOutAnchorLeft;
    // With no anchor on that side the flight completes at once and the bird stays. The anchor's
    // position is read once, so moving it later does not bend the flight.
    if (anchor) {
        co_await FlyTo(anchor->Position());
    }
}

Engine::Task<> LittleBird::FlyInMove() {
    co_await FlyTo(_originPosition);
}

Engine::Task<> LittleBird::FlyTo(glm::vec3 target) {
    auto entity = BirdEntity();
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!entity) {
        co_return;
    }
    if (!tweens) {
        entity->SetPosition(target);
        co_return;
    }
    // The duration grows with distance to keep the speed constant: 6 units take 3 seconds.
    const float seconds = glm::distance(entity->Position(), target) * flightSecondsPerUnit;
    co_await tweens->To(*entity, &Engine::SceneObject::Position, &Engine::SceneObject::SetPosition, target, seconds)
        .Completed();
}

void LittleBird::OnPointerClick(const Engine::PointerEvent& eventData) {
    if (!IsLeftMouse(eventData) || !_clickEnable || !fsmObject) {
        return;
    }
    // Only the state changes here; the flight itself comes from whatever calls FlyOutMove, such as
    // the BirdFlyOutMove task.
    fsmObject->Change(flyOutStateName);
}

// _originPosition and _collider2D are not described because OnAwake fills them in.
void LittleBird::Describe(Engine::TypeBuilder<LittleBird>& type) {
    type.Base<OrlimUIInput>()
        .Field("animation", &LittleBird::animation)
        .Field("fsmObject", &LittleBird::fsmObject)
        .Field("flyOutStateName", &LittleBird::flyOutStateName)
        .Field("L2RAnimName", &LittleBird::L2RAnimName)
        .Field("R2LAnimName", &LittleBird::R2LAnimName)
        .Field("MoveOnceAnimName", &LittleBird::MoveOnceAnimName)
        .Field("flyOutAnchorLeft", &LittleBird::flyOutAnchorLeft)
        .Field("flyOutAnchorRight", &LittleBird::flyOutAnchorRight)
        .Field("disableIdleMove", &LittleBird::disableIdleMove)
        .Field("_randomFace", &LittleBird::_randomFace)
        .Field("_isFaceRight", &LittleBird::_isFaceRight)
        .Field("_clickEnable", &LittleBird::_clickEnable)
        .Method("EnableClick", &LittleBird::EnableClick);
}

} // namespace Quarrow

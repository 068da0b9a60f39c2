/*
 * Turns hover and press signals into short tweens of one target's position, rotation or scale.
 * Pointer events and direct calls meet in OnHover and OnPress, which drop them while the component
 * is disabled and otherwise call the handle hooks. The tween effects answer with a pointer to the
 * hovered or pressed value, or null for rest, and Play hands it to the subclass's TweenTo. The
 * rest pose has to be read before the first tween moves the target, so both Start and Play go
 * through SetUp.
 */
#include "framework/interaction/widgets/BaseOrlimButtonEffect.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace OrlimGame {

void BaseOrlimButtonEffect::OnPointerEnter(const Engine::PointerEvent&) {
    OnHover(true);
}

void BaseOrlimButtonEffect::OnPointerExit(const Engine::PointerEvent&) {
    OnHover(false);
}

void BaseOrlimButtonEffect::OnPointerDown(const Engine::PointerEvent&) {
    OnPress(true, true);
}

void BaseOrlimButtonEffect::OnPointerUp(const Engine::PointerEvent&) {
    // The hover flag stays true, so a release settles on the hovered value instead of rest.
    OnPress(false, true);
}

void BaseOrlimButtonEffect::OnHover(bool over) {
    if (Enabled()) {
        OnHoverHandle(over);
    }
}

void BaseOrlimButtonEffect::OnPress(bool pressed, bool hover) {
    if (Enabled()) {
        OnPressHandle(pressed, hover);
    }
}

void BaseOrlimTweenEffect::SetUp() {
    // A second read could catch the target in mid-tween and keep that displaced pose as its rest.
    if (mStarted) {
        return;
    }
    mStarted = true;
    if (!tweenTarget) {
        tweenTarget = OwnerRef();
    }
    ReadRest(*tweenTarget);
}

void BaseOrlimTweenEffect::OnPressHandle(bool isPressed, bool isHover) {
    // Pressed wins over hover; null stands for the rest pose.
    Play(isPressed ? &pressed : isHover ? &hover : nullptr);
}

void BaseOrlimTweenEffect::OnHoverHandle(bool over) {
    Play(over ? &hover : nullptr);
}

void BaseOrlimTweenEffect::Play(const glm::vec3* value) {
    // Has to come before TryGet, since it may fill in tweenTarget, and a hook can arrive ahead of
    // Start.
    SetUp();
    Engine::SceneObject* target = tweenTarget.TryGet();
    Engine::Application* application = Engine::Application::Current();
    auto* tweens = application ? application->FindService<Engine::TweenManager>() : nullptr;
    if (!target || !tweens) {
        return;
    }
    running.Kill();
    running = TweenTo(*tweens, *target, value).SetEase(Engine::Ease::InOutSine);
}

void OrlimButtonOffset::ReadRest(const Engine::SceneObject& target) {
    mPos = target.LocalPosition();
}

Engine::Tween OrlimButtonOffset::TweenTo(Engine::TweenManager& tweens, Engine::SceneObject& target,
                                         const glm::vec3* value) {
    // Measured from rest, not from the present position, so repeated presses don't add up: rest y
    // 1 with pressed y -0.2 ends at 0.8 each time.
    const glm::vec3 end = value ? mPos + *value : mPos;
    return tweens.To(target, &Engine::SceneObject::LocalPosition, &Engine::SceneObject::SetLocalPosition, end,
                     duration);
}

void OrlimButtonRotation::ReadRest(const Engine::SceneObject& target) {
    mRot = target.LocalRotation();
}

Engine::Tween OrlimButtonRotation::TweenTo(Engine::TweenManager& tweens, Engine::SceneObject& target,
                                           const glm::vec3* value) {
    const glm::quat from = target.LocalRotation();
    // The offset is multiplied on the right, so it turns about the target's own axes as they lie
    // at rest.
    const glm::quat to = value ? mRot * glm::quat(glm::radians(*value)) : mRot;
    // A blend from 0 to 1 between the two rotations, so the turn takes the short way whatever the angles.
    return tweens.To(
        target, [](Engine::SceneObject&) { return 0.0f; },
        [from, to](Engine::SceneObject& object, float blend) { object.SetLocalRotation(glm::slerp(from, to, blend)); },
        1.0f, duration);
}

void OrlimButtonScale::ReadRest(const Engine::SceneObject& target) {
    mScale = target.LocalScale();
}

Engine::Tween OrlimButtonScale::TweenTo(Engine::TweenManager& tweens, Engine::SceneObject& target,
                                        const glm::vec3* value) {
    // The value replaces the scale and isn't multiplied by rest: a target resting at 2 goes to
    // 1.05 on a default hover.
    return tweens.To(target, &Engine::SceneObject::LocalScale, &Engine::SceneObject::SetLocalScale,
                     value ? *value : mScale, duration);
}

void OrlimButtonScale::SetPress(bool flag) {
    if (Enabled()) {
        // Passing false for hover means that clearing the flag leads to rest, even with the
        // pointer over the object.
        OnPressHandle(flag, false);
    }
}

void OrlimButtonScale::SetHover(bool flag) {
    if (Enabled()) {
        OnHoverHandle(flag);
    }
}

} // namespace OrlimGame

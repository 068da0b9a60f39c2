#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Script.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class TweenManager;
}

namespace OrlimGame {

/// A small component that moves, turns or scales a target while its button is hovered or pressed; it hears the
/// pointer over its own object itself, and its buttons drive it too.
class BaseOrlimButtonEffect : public Engine::Script,
                              public Engine::PointerEnterHandler,
                              public Engine::PointerExitHandler,
                              public Engine::PointerDownHandler,
                              public Engine::PointerUpHandler {
public:
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    void OnHover(bool over);
    void OnPress(bool pressed, bool hover);

    static void Describe(Engine::TypeBuilder<BaseOrlimButtonEffect>& type);

protected:
    virtual void OnPressHandle(bool /*pressed*/, bool /*hover*/) {}
    virtual void OnHoverHandle(bool /*over*/) {}
};

/// What the three effects share: a target, a hovered and a pressed value, a duration, and the rest value read on
/// first use. Each hook starts one in-out sine tween of the target from where it stands; it replaces the tween of
/// the hook before, so two hooks in quick succession never fight over the target.
class BaseOrlimTweenEffect : public BaseOrlimButtonEffect {
public:
    Engine::Ref<Engine::SceneObject> tweenTarget;
    glm::vec3 hover{0};
    glm::vec3 pressed{0};
    float duration = 0.2f;
    bool mStarted = false;

    static void Describe(Engine::TypeBuilder<BaseOrlimTweenEffect>& type);

protected:
    void Start() override { SetUp(); }
    void OnPressHandle(bool isPressed, bool isHover) override;
    void OnHoverHandle(bool over) override;
    /// Takes the own object as target when none is set and reads its rest value, once.
    void SetUp();
    virtual void ReadRest(const Engine::SceneObject& target) = 0;
    /// Tweens towards `value` (the hovered or pressed field), or back to rest when there is none.
    virtual Engine::Tween TweenTo(Engine::TweenManager& tweens, Engine::SceneObject& target,
                                  const glm::vec3* value) = 0;

private:
    void Play(const glm::vec3* value);

    Engine::Tween running;
};

/// Offsets the target's local position from where it rested.
class OrlimButtonOffset : public BaseOrlimTweenEffect {
public:
    glm::vec3 mPos{0};

    OrlimButtonOffset() { pressed = {0, -0.2f, 0}; }
    static void Describe(Engine::TypeBuilder<OrlimButtonOffset>& type);

protected:
    void ReadRest(const Engine::SceneObject& target) override;
    Engine::Tween TweenTo(Engine::TweenManager& tweens, Engine::SceneObject& target, const glm::vec3* value) override;
};

/// Turns the target from its rest rotation by Euler angles in degrees.
class OrlimButtonRotation : public BaseOrlimTweenEffect {
public:
    glm::quat mRot{1, 0, 0, 0};

    static void Describe(Engine::TypeBuilder<OrlimButtonRotation>& type);

protected:
    void ReadRest(const Engine::SceneObject& target) override;
    Engine::Tween TweenTo(Engine::TweenManager& tweens, Engine::SceneObject& target, const glm::vec3* value) override;
};

/// Scales the target to absolute scales while hovered or pressed.
class OrlimButtonScale : public BaseOrlimTweenEffect {
public:
    glm::vec3 mScale{1};

    OrlimButtonScale() {
        hover = glm::vec3(1.05f);
        pressed = glm::vec3(0.95f);
    }
    /// Tween to the pressed (or hovered) scale when the flag is set, else to rest; while enabled only.
    void SetPress(bool flag);
    void SetHover(bool flag);

    static void Describe(Engine::TypeBuilder<OrlimButtonScale>& type);

protected:
    void ReadRest(const Engine::SceneObject& target) override;
    Engine::Tween TweenTo(Engine::TweenManager& tweens, Engine::SceneObject& target, const glm::vec3* value) override;
};

} // namespace OrlimGame

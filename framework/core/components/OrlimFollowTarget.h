#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}

namespace OrlimGame {

/// Eases its object towards a target at every physics step, on the chosen axes of position and of rotation.
class OrlimFollowTarget : public BaseObject {
public:
    Engine::Ref<Engine::SceneObject> target;
    float tweenSpeed = 10;
    glm::vec3 offset{0};
    bool followX = true;
    bool followY = true;
    bool followZ = true;
    bool followAngleX = false;
    bool followAngleY = false;
    bool followAngleZ = false;
    float rotateTweenSpeed = 5;

    /// One step towards the target plus the offset, in world space; `toEnd` goes all the way. Nothing without target.
    void UpdateRender(bool toEnd);
    /// Puts the object at `pos` plus the offset, on all three axes.
    void InitFollowY(glm::vec3 pos);
    void StartFollow(const Engine::Ref<Engine::SceneObject>& to);
    /// Between the object's and the target's world positions; the target must be set.
    float GetDistance() const;

    static void Describe(Engine::TypeBuilder<OrlimFollowTarget>& type);

protected:
    void FixedUpdate() override;
};

} // namespace OrlimGame

/*
 * Moves and turns an object part of the way to its target at each physics step. FixedUpdate calls
 * UpdateRender, which closes a fraction of the remaining gap on each chosen axis, first for
 * position and then for rotation. The helpers supply the step length, the shorter turn and a
 * steady form of Euler angles. StartFollow only changes the target; the movement comes with the
 * next step.
 */
#include "framework/core/components/OrlimFollowTarget.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/tools/AngleTools.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace OrlimGame {
namespace {

// Without an application the step is 0, so the fractions derived from it are 0 and nothing eases.
float FixedStep() {
    Engine::Application* application = Engine::Application::Current();
    return application ? application->GetTime().FixedDeltaTime() : 0;
}

/// Turns by the shorter way round, a fraction `t` of it.
float TurnTowards(float current, float goal, float t) {
    // From 350 to 10 the difference is -340, which becomes 20; with t = 0.5 the result is 360, not
    // a swing back through 180.
    float difference = std::fmod(goal - current, 360.0f);
    if (difference < 0) {
        difference += 360;
    }
    if (difference > 180) {
        difference -= 360;
    }
    return current + difference * t;
}

/// The Euler angles of a rotation in degrees, in the form whose x lies within -90..90. Of the two sets of angles that
/// give every rotation, this one reads a turn about y (a flip) as that turn, rather than as half-turns about x and z.
glm::vec3 EulerAngles(const glm::quat& rotation) {
    glm::vec3 angles = glm::degrees(glm::eulerAngles(rotation));
    // Angles of (180, 0, 180) become (0, 180, 0), the same rotation written as a single turn about
    // y.
    if (std::fabs(angles.x) > 90) {
        angles.x += angles.x > 0 ? -180 : 180;
        angles.y = 180 - angles.y;
        angles.z += angles.z > 0 ? -180 : 180;
    }
    return angles;
}

} // namespace

void OrlimFollowTarget::FixedUpdate() {
    if (target && Enabled()) {
        UpdateRender(false);
    }
}

void OrlimFollowTarget::UpdateRender(bool toEnd) {
    if (!target) {
        return;
    }
    Engine::SceneObject& self = Owner();
    // A speed of 10 with a step of 0.02 s covers 0.2 of the remaining gap. The clamp stops a high
    // speed or a long step from overshooting the goal.
    const float t = toEnd ? 1 : std::clamp(tweenSpeed * FixedStep(), 0.0f, 1.0f);
    const glm::vec3 goal = target->Position() + offset;
    glm::vec3 position = self.Position();
    const bool follow[3] = {followX, followY, followZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (follow[axis]) {
            position[axis] += (goal[axis] - position[axis]) * t;
        }
    }
    self.SetPosition(position);

    const float r = std::clamp(toEnd ? 1 : rotateTweenSpeed * FixedStep(), 0.0f, 1.0f);
    glm::vec3 angles = EulerAngles(self.Rotation());
    const glm::vec3 goalAngles = OrlimTool::GetNearestRotation(angles, EulerAngles(target->Rotation()));
    const bool turn[3] = {followAngleX, followAngleY, followAngleZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (turn[axis]) {
            angles[axis] = TurnTowards(angles[axis], goalAngles[axis], r);
        }
    }
    // Written even when no angle is followed; the object then gets back the angles just read from
    // it.
    self.SetRotation(glm::quat(glm::radians(angles)));
}

void OrlimFollowTarget::InitFollowY(glm::vec3 pos) {
    Owner().SetPosition(pos + offset);
}

void OrlimFollowTarget::StartFollow(const Engine::Ref<Engine::SceneObject>& to) {
    if (!(target == to)) {
        target = to;
    }
}

float OrlimFollowTarget::GetDistance() const {
    return glm::distance(Owner().Position(), target->Position());
}

void OrlimFollowTarget::Describe(Engine::TypeBuilder<OrlimFollowTarget>& type) {
    type.Base<BaseObject>()
        .Field("target", &OrlimFollowTarget::target)
        .Field("tweenSpeed", &OrlimFollowTarget::tweenSpeed)
        .Field("offset", &OrlimFollowTarget::offset)
        .Field("followX", &OrlimFollowTarget::followX)
        .Field("followY", &OrlimFollowTarget::followY)
        .Field("followZ", &OrlimFollowTarget::followZ)
        .Field("followAngleX", &OrlimFollowTarget::followAngleX)
        .Field("followAngleY", &OrlimFollowTarget::followAngleY)
        .Field("followAngleZ", &OrlimFollowTarget::followAngleZ)
        .Field("rotateTweenSpeed", &OrlimFollowTarget::rotateTweenSpeed);
}

} // namespace OrlimGame

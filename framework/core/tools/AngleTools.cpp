/*
 * Converts between degrees and radians and works out turns about z from directions. Most of the
 * care goes into the limits of the inverse functions: acos and atan cover only half a turn, so the
 * sign of y picks the other half. LookAtDirection builds on GetZAngleByDirection and applies the
 * result to a scene object.
 */
#include "framework/core/tools/AngleTools.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace OrlimGame::OrlimTool {
namespace {

constexpr float degreesPerRadian = 57.29578f;

} // namespace

float Rotation2Radian(float degrees) {
    return degrees * pi / 180;
}

float Radian2Rotation(float radians) {
    return radians * 180 / pi;
}

// The standard rotation by cosine and sine: (1, 0) turned by 90 gives (0, 1).
glm::vec2 Rotation2Point(glm::vec2 point, float angle) {
    float radians = Rotation2Radian(angle);
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {point.x * c - point.y * s, point.y * c + point.x * s};
}

glm::vec3 Vector3FromAngle(float angle, float length) {
    float radians = Rotation2Radian(angle);
    return {length * std::cos(radians), length * std::sin(radians), 0};
}

float PointToAnger(glm::vec2 from, glm::vec2 to) {
    glm::vec2 d = to - from;
    float root = std::sqrt((d.x * d.x + d.y * d.y) * 1.0f);
    float angle = 0;
    // Points that nearly coincide keep angle 0, which avoids a division by zero.
    if (root >= 1e-15f) {
        // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
        float cosine = std::clamp(-d.x / root, -1.0f, 1.0f);
        angle = std::acos(cosine) * degreesPerRadian;
    }
    // acos yields 0 to 180 only, so upward directions are mirrored: straight up has cosine 0 and
    // angle 90, which becomes 270.
    return d.y > 0 ? 360 - angle : angle;
}

float RotationBetween360(float angle) {
    // fmod keeps the sign of its input: -450 leaves -90, which the next line lifts to 270.
    float r = std::fmod(angle, 360.0f);
    return r < 0 ? r + 360 : r;
}

float GetZAngleByDirection(glm::vec2 direction) {
    float z = -std::atan(direction.x / direction.y) * degreesPerRadian;
    // atan sees only the quotient, so opposite directions look alike. For (1, -1) it gives z 45,
    // and taking off 180 yields the true -135.
    if (direction.y < 0) {
        z -= 180;
    }
    // A zero direction divides 0 by 0, and the resulting NaN is turned into 0.
    return std::isnan(z) ? 0 : z;
}

void LookAtDirection(Engine::SceneObject& transform, glm::vec2 direction, float zOffset) {
    glm::vec3 euler = glm::degrees(glm::eulerAngles(transform.Rotation()));
    float z = GetZAngleByDirection(direction);
    // Horizontal directions are set by hand, since a y of negative zero would flip the sign of the
    // quotient and so the side faced.
    if (direction.y == 0) {
        if (direction.x > 0) {
            z = -90;
        } else if (direction.x < 0) {
            z = 90;
        } else {
            z = RotationBetween360(euler.z);
        }
    }
    transform.SetRotation(glm::quat(glm::radians(glm::vec3(euler.x, euler.y, z + zOffset))));
}

float GetNearestRotation(float current, float goal) {
    float g = std::fmod(goal, 360.0f);
    // The two candidates lie one full turn apart. With current -20 and goal 350 they are 350 and
    // -10, at distances 370 and 10, so -10 is returned.
    float up = g > 0 ? g : g + 360;
    float down = g > 0 ? g - 360 : g;
    return std::fabs(up - current) < std::fabs(down - current) ? up : down;
}

glm::vec3 GetNearestRotation(glm::vec3 current, glm::vec3 goal) {
    return {GetNearestRotation(current.x, goal.x), GetNearestRotation(current.y, goal.y),
            GetNearestRotation(current.z, goal.z)};
}

float GetRotationZ(glm::vec2 normal) {
    return -(std::atan2(normal.x, normal.y) * degreesPerRadian) + 360;
}

} // namespace OrlimGame::OrlimTool

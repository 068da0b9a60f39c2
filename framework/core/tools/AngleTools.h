#pragma once

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}

/// Angles and turns in degrees, counter-clockwise, on the engine's axes (x right, y up).
namespace OrlimGame::OrlimTool {

inline constexpr float pi = 3.1415927f;

float Rotation2Radian(float degrees);
float Radian2Rotation(float radians);
/// The point turned about the origin by `angle`.
glm::vec2 Rotation2Point(glm::vec2 point, float angle);
glm::vec3 Vector3FromAngle(float angle, float length);
/// The direction's angle from 0 to below 360, growing counter-clockwise from the left: left 0, down 90, right 180,
/// up 270; coincident points give 0.
float PointToAnger(glm::vec2 from, glm::vec2 to);
/// Into 0 to below 360: 360 gives 0, -90 gives 270.
float RotationBetween360(float angle);
/// The z angle that turns the up axis onto the direction: up 0, right -90, left 90, down -180; none gives 0.
float GetZAngleByDirection(glm::vec2 direction);
/// Turns the object about z towards the direction; no direction keeps its current z angle.
void LookAtDirection(Engine::SceneObject& transform, glm::vec2 direction, float zOffset = 0);
/// The angle equivalent to `goal` that lies nearest to `current`, from above -360 to 360; a tie gives the lower.
float GetNearestRotation(float current, float goal);
glm::vec3 GetNearestRotation(glm::vec3 current, glm::vec3 goal);
/// -(atan2 of x over y, in degrees) + 360: from 180 to 540.
float GetRotationZ(glm::vec2 normal);

} // namespace OrlimGame::OrlimTool

/*
 * Reads and writes single axes of an object's position, rotation and scale, and walks the
 * hierarchy around it. The axis setters pass an index (0 for x, 1 for y, 2 for z) to one private
 * helper per quantity, which reads the whole vector, replaces that component and writes the vector
 * back. World angles go through a quaternion on the way, while local angles use the Euler angles
 * the object itself reports.
 */
#include "framework/core/tools/TransformExtension.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace OrlimGame::TransformExtension {
namespace {

// Angles are worked out from the quaternion, so they can differ from the ones last set. glm takes
// the y angle from an arcsine, which keeps it between -90 and 90: a turn of 120 about y reads as
// 60, with x and z each turned by 180.
glm::vec3 WorldAngles(const Engine::SceneObject& transform) {
    return glm::degrees(glm::eulerAngles(transform.Rotation()));
}

// Rebuilds the whole rotation from three angles; the two that are not set are those WorldAngles
// derives, not necessarily the ones passed in earlier. glm builds a quaternion from radians, hence
// the conversion back.
void SetWorldAngle(Engine::SceneObject& transform, int axis, float degrees) {
    glm::vec3 angles = WorldAngles(transform);
    angles[axis] = degrees;
    transform.SetRotation(glm::quat(glm::radians(angles)));
}

// Needs no unit conversion, because the value goes in among the local angles just as the object
// reports them.
void SetLocalAngle(Engine::SceneObject& transform, int axis, float degrees) {
    glm::vec3 angles = transform.LocalEulerAngles();
    angles[axis] = degrees;
    transform.SetLocalEulerAngles(angles);
}

void SetPosition(Engine::SceneObject& transform, int axis, float value) {
    glm::vec3 position = transform.Position();
    position[axis] = value;
    transform.SetPosition(position);
}

void SetLocalPosition(Engine::SceneObject& transform, int axis, float value) {
    glm::vec3 position = transform.LocalPosition();
    position[axis] = value;
    transform.SetLocalPosition(position);
}

void SetLocalScale(Engine::SceneObject& transform, int axis, float value) {
    glm::vec3 scale = transform.LocalScale();
    scale[axis] = value;
    transform.SetLocalScale(scale);
}

} // namespace

void SetX(Engine::SceneObject& transform, float value) {
    SetPosition(transform, 0, value);
}
void SetY(Engine::SceneObject& transform, float value) {
    SetPosition(transform, 1, value);
}
void SetZ(Engine::SceneObject& transform, float value) {
    SetPosition(transform, 2, value);
}
float GetX(const Engine::SceneObject& transform) {
    return transform.Position().x;
}
float GetY(const Engine::SceneObject& transform) {
    return transform.Position().y;
}
float GetZ(const Engine::SceneObject& transform) {
    return transform.Position().z;
}
void SetLocalX(Engine::SceneObject& transform, float value) {
    SetLocalPosition(transform, 0, value);
}
void SetLocalY(Engine::SceneObject& transform, float value) {
    SetLocalPosition(transform, 1, value);
}
void SetLocalZ(Engine::SceneObject& transform, float value) {
    SetLocalPosition(transform, 2, value);
}
float GetLocalX(const Engine::SceneObject& transform) {
    return transform.LocalPosition().x;
}
float GetLocalY(const Engine::SceneObject& transform) {
    return transform.LocalPosition().y;
}
float GetLocalZ(const Engine::SceneObject& transform) {
    return transform.LocalPosition().z;
}
void SetLocalAngleX(Engine::SceneObject& transform, float degrees) {
    SetLocalAngle(transform, 0, degrees);
}
void SetLocalAngleY(Engine::SceneObject& transform, float degrees) {
    SetLocalAngle(transform, 1, degrees);
}
void SetLocalAngleZ(Engine::SceneObject& transform, float degrees) {
    SetLocalAngle(transform, 2, degrees);
}
void SetAngleX(Engine::SceneObject& transform, float degrees) {
    SetWorldAngle(transform, 0, degrees);
}
void SetAngleY(Engine::SceneObject& transform, float degrees) {
    SetWorldAngle(transform, 1, degrees);
}
void SetAngleZ(Engine::SceneObject& transform, float degrees) {
    SetWorldAngle(transform, 2, degrees);
}
void SetLocalScaleX(Engine::SceneObject& transform, float value) {
    SetLocalScale(transform, 0, value);
}
void SetLocalScaleY(Engine::SceneObject& transform, float value) {
    SetLocalScale(transform, 1, value);
}
void SetLocalScaleZ(Engine::SceneObject& transform, float value) {
    SetLocalScale(transform, 2, value);
}

} // namespace OrlimGame::TransformExtension

namespace OrlimGame::TransformEx {

// GameUtils::GetComponentsInSubset calls this at each level of its descent, so the order given
// here decides the order of its results.
std::vector<Engine::Ref<Engine::SceneObject>> GetAllChilds(const Engine::SceneObject& transform) {
    return transform.Children();
}

std::string DebugTransform(const Engine::SceneObject& transform) {
    std::string path = transform.Name() + "/";
    if (transform.Name().empty()) {
        return path;
    }
    // Builds the path from the back by putting each parent in front: "Button/" becomes
    // "Panel/Button/", then "Canvas/Panel/Button/".
    for (auto above = transform.Parent(); above; above = above->Parent()) {
        path = above->Name() + "/" + path;
        // Tested after the name is added, so an unnamed parent still leaves its slash: "A" below
        // an unnamed object gives "/A/".
        if (above->Name().empty()) {
            break;
        }
    }
    return path;
}

} // namespace OrlimGame::TransformEx

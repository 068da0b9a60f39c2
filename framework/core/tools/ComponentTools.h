#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class PolygonCollider2D;
class SceneObject;
} // namespace Engine

/// Colliders, described fields and methods called by name.
namespace OrlimGame::OrlimTool {

/// The object's own 2D collider, and with `includeChildren` every 2D collider on it and its active descendants.
void SetColliderTrigger(Engine::SceneObject& object, bool isTrigger, bool includeChildren = false);
/// Copies each described field of the source into the target's field of the same name; fields the target lacks
/// are skipped. A value that the target's field can't take raises std::invalid_argument. Either object's class
/// must be described in the run's registry, else it is logged and nothing is copied.
void CopyFields(Engine::Object& target, const Engine::Object& source);
/// Calls the described method `handlerName` with the argument on every script of the first active object of that
/// name; scripts without it, and a name that no active object has, are passed over quietly.
void EngineSendMessage(std::string_view objectName, std::string_view handlerName,
                       const Engine::Node& argument = Engine::Node());
/// Calls the described method `handlerName` on every script of the object and then of each of its parents in turn,
/// up to the root; objects without it are passed over quietly.
void SendMessageUpwards(Engine::SceneObject& object, std::string_view handlerName,
                        const Engine::Node& argument = Engine::Node());
/// The collider's outline when one of its world vertices lies nearest to the position (x and y only); nothing for
/// a collider without points. The second form also gives the first nearest vertex.
std::optional<std::vector<glm::vec2>> GetNearestPaths(glm::vec2 position, const Engine::PolygonCollider2D& collider);
std::optional<std::vector<glm::vec2>> GetNearestPaths(glm::vec2 position, const Engine::PolygonCollider2D& collider,
                                                      glm::vec2& nearestPoint);

} // namespace OrlimGame::OrlimTool

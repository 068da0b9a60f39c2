/*
 * Sets collider triggers, copies fields between described objects, calls script methods by name
 * and finds the polygon vertex nearest to a point. Copying and calling both rest on type
 * descriptions: an object's description is looked up, the object is adjusted to it, and fields or
 * methods are then found by name. The two message functions differ only in how they choose
 * objects; CallOnScripts does the calling for both.
 */
#include "framework/core/tools/ComponentTools.h"

#include "engine/core/Application.h"
#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/scene/World.h"
#include "framework/core/TypeName.h"

#include <limits>
#include <stdexcept>

namespace OrlimGame::OrlimTool {
namespace {

/// Raises the first fault of a value read into a field of another type.
class StrictContext final : public Engine::ReadContext {
public:
    void Error(const Engine::Node&, const std::string& message) override { throw std::invalid_argument(message); }
};

// Looks up the object's run-time class, not the static type of the reference; null when no
// application runs or the registry has no such class.
std::shared_ptr<const Engine::TypeInfo> DescriptionOf(const Engine::Object& object) {
    Engine::Application* application = Engine::Application::Current();
    return application ? application->Types().Find(std::type_index(typeid(object))) : nullptr;
}

// Depth first, with a parent tested before its children. An inactive object ends the search of its
// whole branch.
Engine::Ref<Engine::SceneObject> FindActive(const Engine::Ref<Engine::SceneObject>& object, std::string_view name) {
    if (!object->ActiveInHierarchy()) {
        return {};
    }
    if (object->Name() == name) {
        return object;
    }
    for (const auto& child : object->Children()) {
        if (auto found = FindActive(child, name)) {
            return found;
        }
    }
    return {};
}

} // namespace

void SetColliderTrigger(Engine::SceneObject& object, bool isTrigger, bool includeChildren) {
    if (auto own = object.GetComponent<Engine::Collider2D>()) {
        own->SetTrigger(isTrigger);
    }
    if (includeChildren) {
        for (const auto& collider : object.GetComponentsInChildren<Engine::Collider2D>()) {
            collider->SetTrigger(isTrigger);
        }
    }
}

void CopyFields(Engine::Object& target, const Engine::Object& source) {
    auto sourceType = DescriptionOf(source);
    auto targetType = DescriptionOf(target);
    if (!sourceType || !targetType) {
        // When neither class is described, the source is the one named.
        Engine::Log::Error("CopyFields: {} is not described", TypeName(sourceType ? typeid(target) : typeid(source)));
        return;
    }
    void* from = sourceType->Adjust(const_cast<Engine::Object&>(source));
    void* to = targetType->Adjust(target);
    Engine::CopyContext copying;
    sourceType->ForEachField(from, [&](const Engine::FieldInfo& field, void* owner) {
        // Starts again from `to` for each field, so that nothing a lookup does to the pointer
        // carries over to the next field.
        void* targetOwner = to;
        const Engine::FieldInfo* same = targetType->FindField(field.name, targetOwner);
        if (!same) {
            return;
        }
        // The same description object, not just the same name, shows that both sides hold the same
        // field type.
        if (same == &field) {
            // Declared by a class both share: copied as it is, references included.
            field.copy(owner, targetOwner, copying);
            return;
        }
        // Fields that merely share a name go through a node: the source field writes its value and
        // the target field reads it. If that read raises, fields copied earlier keep their new
        // values.
        StrictContext strict;
        same->read(targetOwner, field.write(owner), strict);
    });
}

namespace {

/// Calls the described method on each script of the object that has it.
void CallOnScripts(Engine::SceneObject& object, std::string_view handlerName, const Engine::Node& argument) {
    Engine::ReadContext context;
    for (const auto& script : object.GetComponents<Engine::Script>()) {
        // The type a script reports itself comes first; the registry is asked only when it reports
        // none.
        auto type = script->Type() ? script->Type() : DescriptionOf(*script);
        if (!type) {
            continue;
        }
        void* owner = type->Adjust(*script);
        if (const Engine::MethodInfo* method = type->FindMethod(handlerName, owner)) {
            // A null node is passed on as no argument at all.
            method->call(owner, argument.IsNull() ? nullptr : &argument, context);
        }
    }
}

} // namespace

void EngineSendMessage(std::string_view objectName, std::string_view handlerName, const Engine::Node& argument) {
    Engine::Application* application = Engine::Application::Current();
    if (!application) {
        return;
    }
    Engine::Ref<Engine::SceneObject> found;
    for (const auto& scene : application->GetWorld().Scenes()) {
        for (const auto& root : scene->Roots()) {
            // Scenes and their roots are tried in order, and the first match ends both loops, so
            // later objects of the same name get no call.
            if ((found = FindActive(root, objectName))) {
                break;
            }
        }
        if (found) {
            break;
        }
    }
    if (!found) {
        return;
    }
    CallOnScripts(*found, handlerName, argument);
}

void SendMessageUpwards(Engine::SceneObject& object, std::string_view handlerName, const Engine::Node& argument) {
    // The parent is read only after the object's scripts have run, so a script that moves its
    // object to another parent changes the rest of the path.
    for (Engine::Ref<Engine::SceneObject> at(object); at; at = at->Parent()) {
        CallOnScripts(*at, handlerName, argument);
    }
}

std::optional<std::vector<glm::vec2>> GetNearestPaths(glm::vec2 position, const Engine::PolygonCollider2D& collider) {
    glm::vec2 unused(0);
    return GetNearestPaths(position, collider, unused);
}

std::optional<std::vector<glm::vec2>> GetNearestPaths(glm::vec2 position, const Engine::PolygonCollider2D& collider,
                                                      glm::vec2& nearestPoint) {
    // A polygon collider has one path: its outline.
    const std::vector<glm::vec2>& path = collider.Points();
    // Returns before `nearestPoint` is written, so the caller's value stays as it was.
    if (path.empty()) {
        return std::nullopt;
    }
    float nearest = std::numeric_limits<float>::infinity();
    for (const glm::vec2& vertex : path) {
        glm::vec2 world(collider.Owner().TransformPoint(glm::vec3(vertex, 0)));
        float distance = glm::length(world - position);
        // The strict comparison keeps the earlier vertex on a tie: from (0, 0), world vertices (3,
        // 4) and then (0, 5) are both 5 away, and (3, 4) stays.
        if (distance < nearest) {
            nearest = distance;
            nearestPoint = world;
        }
    }
    // These are the collider's own local points, whereas `nearestPoint` is in world space.
    return path;
}

} // namespace OrlimGame::OrlimTool

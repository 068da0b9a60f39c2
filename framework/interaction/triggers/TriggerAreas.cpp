/*
 * Tracks which objects are inside a trigger area and reports entries, stays and exits to hooks, in
 * 2D and in 3D. Enter and Leave keep the list free of duplicates, and the callbacks filter
 * colliders through CheckValid. The 3D area also invokes its call lists itself, whereas the 2D
 * base leaves that to its subclass.
 */
#include "framework/interaction/triggers/TriggerAreas.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace OrlimGame {
namespace {

using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

/// Appends the object unless it is there; false when it was.
bool Enter(Objects& objects, const Engine::Ref<Engine::SceneObject>& object) {
    if (std::find(objects.begin(), objects.end(), object) != objects.end()) {
        return false;
    }
    objects.push_back(object);
    return true;
}

void Leave(Objects& objects, const Engine::Ref<Engine::SceneObject>& object) {
    if (auto found = std::find(objects.begin(), objects.end(), object); found != objects.end()) {
        objects.erase(found);
    }
}

} // namespace

void BaseTriggerArea::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Enter comes last because it changes the list: a collider refused by the earlier tests must
    // not be recorded. A second collider of an object already inside yields false, so the hook is
    // not repeated.
    if (IsCanEnter() && CheckValid(other) && Enter(enterSceneObjects, other.OwnerRef())) {
        OnEnterTrigger();
    }
}

void BaseTriggerArea::OnTriggerStay2D(Engine::Collider2D& other) {
    if (CheckValid(other)) {
        OnStayTrigger(other);
    }
}

void BaseTriggerArea::OnTriggerExit2D(Engine::Collider2D& other) {
    if (IsCanExit() && !enterSceneObjects.empty() && CheckValid(other)) {
        // The object is removed before the hook runs, so IsTriggerIn there tells whether others
        // remain.
        Leave(enterSceneObjects, other.OwnerRef());
        OnExitTrigger();
    }
}

void BaseTriggerArea::OnDisable() {
    BaseColliderArea::OnDisable();
    if (!enterSceneObjects.empty()) {
        // Cleared before the hook, which therefore sees an empty area; three objects inside still
        // give one exit.
        enterSceneObjects.clear();
        OnExitTrigger();
    }
}

void TriggerArea3D::OnTriggerEnter(Engine::Collider3D& other) {
    if (IsCanEnter() && CheckValid(other) && Enter(enterSceneObjects, other.OwnerRef())) {
        OnEnterTrigger(&other);
        enterHandles.Invoke();
    }
}

void TriggerArea3D::OnTriggerStay(Engine::Collider3D& other) {
    if (CheckValid(other)) {
        OnStayTrigger(&other);
        stayHandles.Invoke();
    }
}

void TriggerArea3D::OnTriggerExit(Engine::Collider3D& other) {
    if (IsCanExit() && !enterSceneObjects.empty() && CheckValid(other)) {
        Leave(enterSceneObjects, other.OwnerRef());
        OnExitTrigger(&other);
        exitHandles.Invoke();
    }
}

// Calls the handler of BaseColliderArea, since this class does not derive from BaseTriggerArea.
void TriggerArea3D::OnDisable() {
    BaseColliderArea::OnDisable();
    if (!enterSceneObjects.empty()) {
        enterSceneObjects.clear();
        OnExitTrigger(nullptr);
    }
}

} // namespace OrlimGame

/*
 * Decides by tag which colliders an area reacts to, and forwards 2D collision notices to the
 * area's hooks. The three collision callbacks share the CheckValid test and hold no state between
 * calls.
 */
#include "framework/interaction/triggers/ColliderAreas.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace OrlimGame {

// Both tests must pass: with filterTag "A" and "A" also in filterTags, a collider tagged "A" is
// refused. An empty filterTag skips the first test, and an unset filterTags skips the second.
bool BaseColliderArea::CheckValid(const Engine::Collider& collider) const {
    const std::string& tag = collider.Owner().Tag();
    if (!filterTag.empty() && tag != filterTag) {
        return false;
    }
    return !filterTags || std::find(filterTags->begin(), filterTags->end(), tag) == filterTags->end();
}

void BaseColliderArea::SetValid(bool valid) {
    isValid = valid;
    Owner().SetActive(valid);
}

void BaseColliderArea::AddFilterTag(const std::string& tag) {
    if (!filterTags) {
        // The list is created at the first added tag.
        filterTags.emplace();
    }
    if (std::find(filterTags->begin(), filterTags->end(), tag) == filterTags->end()) {
        filterTags->push_back(tag);
    }
}

void BaseColliderArea::RemoveFilterTag(const std::string& tag) {
    if (filterTags) {
        std::erase(*filterTags, tag);
    }
}

void BaseCollisionArea::OnCollisionEnter2D(Engine::Collider2D& other) {
    if (CheckValid(other)) {
        OnEnterCollision();
    }
}

void BaseCollisionArea::OnCollisionStay2D(Engine::Collider2D& other) {
    if (CheckValid(other)) {
        OnStayCollision();
    }
}

void BaseCollisionArea::OnCollisionExit2D(Engine::Collider2D& other) {
    if (CheckValid(other)) {
        OnExitCollision();
    }
}

} // namespace OrlimGame

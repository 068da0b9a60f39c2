#pragma once

#include "engine/physics/ContactHandlers.h"
#include "engine/scene/CallList.h"
#include "framework/core/BaseObject.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Collider;
}

namespace OrlimGame {

/// What the trigger and collision areas share: which colliders count, by tag, and the switch of the area's object.
class BaseColliderArea : public BaseObject {
public:
    bool isValid = true;
    /// When set, only colliders on objects with this tag count.
    std::string filterTag;
    /// Colliders with any of these tags never count.
    std::optional<std::vector<std::string>> filterTags;

    bool IsValid() const { return isValid; }
    bool CheckValid(const Engine::Collider& collider) const;
    /// Switches the area's own object too, which stops or restarts its contact notices.
    void SetValid(bool valid);
    void AddFilterTag(const std::string& tag);
    void RemoveFilterTag(const std::string& tag);

    static void Describe(Engine::TypeBuilder<BaseColliderArea>& type);
};

/// Passes the 2D collisions of accepted colliders to its hooks; it keeps no list of objects.
class BaseCollisionArea : public BaseColliderArea, public Engine::CollisionHandler2D {
public:
    virtual void OnStayCollision() {}
    virtual void OnEnterCollision() {}
    virtual void OnExitCollision() {}

    void OnCollisionEnter2D(Engine::Collider2D& other) override;
    void OnCollisionStay2D(Engine::Collider2D& other) override;
    void OnCollisionExit2D(Engine::Collider2D& other) override;

    static void Describe(Engine::TypeBuilder<BaseCollisionArea>& type);
};

/// A collision area that runs call lists set in the scene file.
class CollisionArea : public BaseCollisionArea {
public:
    Engine::CallList onEnterEvent;
    Engine::CallList onExitEvent;
    Engine::CallList onStayEvent;

    void OnStayCollision() override { onStayEvent.Invoke(); }
    void OnEnterCollision() override { onEnterEvent.Invoke(); }
    void OnExitCollision() override { onExitEvent.Invoke(); }

    static void Describe(Engine::TypeBuilder<CollisionArea>& type);
};

} // namespace OrlimGame

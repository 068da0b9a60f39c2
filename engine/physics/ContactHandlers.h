#pragma once

namespace Engine {

class Collider2D;
class Collider3D;

// Components that want to hear of touching colliders on their object take one of these as a second base. Each
// fixed step delivers enter when two colliders begin to overlap, stay while they go on, and exit once they part,
// one of them is switched off or it goes away. Only enabled components on active objects hear them.

/// Notices for a pair of 2D colliders of which at least one is a trigger.
class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

/// Notices for a pair of 2D colliders of which neither is a trigger.
class CollisionHandler2D {
public:
    virtual ~CollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionStay2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
};

/// Notices for a pair of 3D colliders of which at least one is a trigger.
class TriggerHandler3D {
public:
    virtual ~TriggerHandler3D() = default;
    virtual void OnTriggerEnter(Collider3D& /*other*/) {}
    virtual void OnTriggerStay(Collider3D& /*other*/) {}
    virtual void OnTriggerExit(Collider3D& /*other*/) {}
};

} // namespace Engine

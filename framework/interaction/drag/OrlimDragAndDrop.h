#pragma once

#include "engine/scene/CallList.h"
#include "framework/interaction/drag/OrlimDragInput.h"

namespace Engine {
class Collider2D;
}

namespace OrlimGame {

/// Moves an object, or a copy of it, with the finger and names the object found under the finger (or under an
/// anchor) when it is dropped. Putting the object back is left to subclasses.
class OrlimDragAndDrop : public OrlimDragInput {
public:
    /// Drag a copy and leave the object in place.
    bool cloneOnDrag = false;
    /// Keep the grab distance between finger and object; when clear the object jumps to the finger.
    bool useOffset = true;
    int32_t dropLayerMask = -1;
    /// Pick the drop target under this object rather than under the finger.
    Engine::Ref<Engine::SceneObject> checkAnchor;
    /// The object to move; the component's own when empty.
    Engine::Ref<Engine::SceneObject> dragTarget;
    Engine::CallList onDragBegin;
    Engine::CallList onDrag;
    Engine::CallList onDragEnd;
    /// Switched off during the drag; when empty, the moved object's colliders are.
    Engine::Ref<Engine::Collider2D> dragColl;
    /// What the current drag moves: the drag target or its copy.
    Engine::Ref<Engine::SceneObject> mTransform;
    glm::vec3 offset{0};
    /// The drag target's local position when the component woke.
    glm::vec3 originalPos{0};

    Engine::Ref<Engine::SceneObject> DragTransform() const;
    void SetColliderEnable(bool flag);
    Engine::Ref<Engine::SceneObject> GetObjectByScreenPos(glm::vec2 screenPoint) const;
    Engine::Ref<Engine::SceneObject> GetObjectByScreenPos(glm::vec2 screenPoint, int32_t mask) const;
    void ResetToOriginalPos();
    void OnDragStart() { onDragBegin.Invoke(); }
    void OnDragMove() { onDrag.Invoke(); }
    void OnDragEnd() { onDragEnd.Invoke(); }

    static void Describe(Engine::TypeBuilder<OrlimDragAndDrop>& type);

protected:
    virtual void DragBegin(const Engine::Ref<Engine::SceneObject>& /*moved*/) {}
    virtual void DragMove(const Engine::Ref<Engine::SceneObject>& /*moved*/,
                          const Engine::Ref<Engine::SceneObject>& /*target*/) {}
    virtual void DragEnd(const Engine::Ref<Engine::SceneObject>& /*moved*/,
                         const Engine::Ref<Engine::SceneObject>& /*dropTarget*/) {}

    void OnAwake() override;
    void OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) override;
    void OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) override;
    void OnDragEndHandle(glm::vec2 fingerPos) override;

private:
    void Follow(glm::vec2 fingerPos);
};

} // namespace OrlimGame

/*
 * Moves an object, or a copy of it, with the finger and reports what lies under it. The begin step
 * sets mTransform; the move and end steps work on that object and return early without one.
 * Colliders are switched off at the begin step and stay off until the end step has picked the drop
 * target.
 */
#include "framework/interaction/drag/OrlimDragAndDrop.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/core/tools/PickTools.h"

namespace OrlimGame {

Engine::Ref<Engine::SceneObject> OrlimDragAndDrop::DragTransform() const {
    return dragTarget ? dragTarget : OwnerRef();
}

// An assigned dragColl is the one collider switched; otherwise both the 3D and the 2D collider of
// mTransform are, where present. With no mTransform yet, the owner becomes it.
void OrlimDragAndDrop::SetColliderEnable(bool flag) {
    if (!mTransform) {
        mTransform = OwnerRef();
    }
    if (dragColl) {
        dragColl->SetEnabled(flag);
        return;
    }
    if (auto collider = mTransform->GetComponent<Engine::Collider3D>()) {
        collider->SetEnabled(flag);
    }
    if (auto collider = mTransform->GetComponent<Engine::Collider2D>()) {
        collider->SetEnabled(flag);
    }
}

Engine::Ref<Engine::SceneObject> OrlimDragAndDrop::GetObjectByScreenPos(glm::vec2 screenPoint) const {
    return GetObjectByScreenPos(screenPoint, dropLayerMask);
}

Engine::Ref<Engine::SceneObject> OrlimDragAndDrop::GetObjectByScreenPos(glm::vec2 screenPoint, int32_t mask) const {
    return OrlimTool::PickObject2D(screenPoint, Engine::Camera::Main(), mask);
}

void OrlimDragAndDrop::ResetToOriginalPos() {
    if (mTransform) {
        mTransform->SetLocalPosition(originalPos);
    }
}

void OrlimDragAndDrop::OnAwake() {
    OrlimDragInput::OnAwake();
    // Read once and in local space, so a reset goes back to the place held at awake, not to where
    // the last drag began.
    originalPos = DragTransform()->LocalPosition();
}

void OrlimDragAndDrop::Follow(glm::vec2 fingerPos) {
    mTransform->SetPosition(GetWorldPos(fingerPos) + (useOffset ? offset : glm::vec3(0)));
}

void OrlimDragAndDrop::OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2) {
    auto source = DragTransform();
    if (cloneOnDrag) {
        mTransform = OrlimTool::Instance(*source, source->Parent());
        // With no copy made, mTransform stays empty and this drag's move and end steps do nothing.
        if (!mTransform) {
            return;
        }
        if (auto copy = mTransform->GetComponent<OrlimDragAndDrop>()) {
            copy->SetColliderEnable(false);
        }
    } else {
        mTransform = source;
    }
    // Measured before Follow first moves the object: object at x 5 and finger at x 4 give an
    // offset of 1, so a finger at x 6 puts the object at x 7.
    if (useOffset) {
        offset = mTransform->Position() - GetWorldPos(fingerPos);
    }
    Follow(fingerPos);
    SetColliderEnable(false);
    DragBegin(mTransform);
    onDragBegin.Invoke();
}

void OrlimDragAndDrop::OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2) {
    if (!mTransform) {
        return;
    }
    Follow(fingerPos);
    DragMove(mTransform, GetObjectByScreenPos(fingerPos));
    onDrag.Invoke();
}

void OrlimDragAndDrop::OnDragEndHandle(glm::vec2 fingerPos) {
    if (!mTransform) {
        return;
    }
    if (cloneOnDrag) {
        OrlimTool::DestroyObject(mTransform);
    }
    // The target is picked while the moved object's colliders are still off, or the object under the finger would
    // be its own drop target. A copy on its way out keeps them off.
    const glm::vec2 pickPoint = checkAnchor ? ExchangeToScreenPosition(glm::vec2(checkAnchor->Position())) : fingerPos;
    const auto dropTarget = GetObjectByScreenPos(pickPoint);
    // dragColl is this component's own reference, not the copy's, so it has to be switched on
    // again even after a drag that moved a copy.
    if (!cloneOnDrag || dragColl) {
        SetColliderEnable(true);
    }
    DragEnd(mTransform, dropTarget);
    onDragEnd.Invoke();
}

} // namespace OrlimGame

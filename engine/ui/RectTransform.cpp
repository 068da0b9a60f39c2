/*
 * Turns anchors, pivot, size and anchored position into a scene object's local x and y, and turns
 * outside moves of that object back into an anchored position. Sizes are pulled on demand up the
 * chain of parents, while positions are pushed down: a setter that changes the shape ends in
 * Resized(), which places the object and refreshes its children. Adopt() and Place() share a
 * record of the last placement (`written`, `reference`, `placedUnder`, `placed`), which tells a
 * foreign move from their own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

Ref<RectTransform> RectTransform::Of(const SceneObject& object) {
    return object.GetComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    SetAnchors(value, anchorMax);
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    SetAnchors(anchorMin, value);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin && max == anchorMax) {
        return;
    }
    // Must come before the anchors change: after a move to another parent, Adopt() works out the
    // position with the anchors held at that moment.
    Adopt();
    anchorMin = min;
    anchorMax = max;
    Resized();
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (value == pivot) {
        return;
    }
    Adopt();
    pivot = value;
    Resized();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (value == sizeDelta) {
        return;
    }
    Adopt();
    sizeDelta = value;
    Resized();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Adopt();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // Without this, a move made since the last placement would be adopted inside Place() and
    // overwrite the new value.
    Adopt();
    anchoredPosition = value;
    Place();
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta * pivot;
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // The upper right corner stays where it is.
    const glm::vec2 max = OffsetMax();
    // With pivot 0.5, size 100 and anchored position 0, the upper corner is at 50. A value of -70
    // gives size 120 and position -70 + 60 = -10, so the corner stays at -10 + 60 = 50.
    const glm::vec2 size = max - value;
    anchoredPosition = value + size * pivot;
    sizeDelta = size;
    ++version;
    Place();
    Resized();
}

glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta * (glm::vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 min = OffsetMin();
    const glm::vec2 size = value - min;
    anchoredPosition = min + size * pivot;
    sizeDelta = size;
    ++version;
    Place();
    Resized();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const glm::vec4 parent = ParentRect();
    // A parent 400 wide with anchors at 0.25 and 0.75 gives a span of 200, so a size of 150 is
    // stored as a delta of -50.
    const float span = (anchorMax[axis] - anchorMin[axis]) * (axis == Horizontal ? parent.z : parent.w);
    glm::vec2 delta = sizeDelta;
    delta[axis] = size - span;
    SetSizeDelta(delta);
}

glm::vec2 RectTransform::Size() const {
    const glm::vec4 parent = ParentRect();
    return (anchorMax - anchorMin) * glm::vec2(parent.z, parent.w) + sizeDelta;
}

glm::vec4 RectTransform::Rect() const {
    const glm::vec2 size = Size();
    return {-pivot * size, size};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const glm::vec4 r = Rect();
    const SceneObject& object = Owner();
    return {object.TransformPoint({r.x, r.y, 0}), object.TransformPoint({r.x, r.y + r.w, 0}),
            object.TransformPoint({r.x + r.z, r.y + r.w, 0}), object.TransformPoint({r.x + r.z, r.y, 0})};
}

// The zero rectangle leaves Size() equal to `sizeDelta` and Reference() at the parent's origin,
// whatever the anchors are.
glm::vec4 RectTransform::ParentRect() const {
    if (drivenByCanvas) {
        return glm::vec4(0);
    }
    auto parent = Owner().Parent();
    if (!parent) {
        return glm::vec4(0);
    }
    auto above = Of(*parent);
    return above ? above->Rect() : glm::vec4(0);
}

glm::vec2 RectTransform::Reference() const {
    const glm::vec4 parent = ParentRect();
    // The pivot picks the point on each axis: anchors 0 and 1, pivot 0.25 and a parent from -200
    // to 200 give a reference of -100.
    const glm::vec2 anchor = glm::mix(anchorMin, anchorMax, pivot);
    return glm::vec2(parent.x, parent.y) + anchor * glm::vec2(parent.z, parent.w);
}

void RectTransform::Adopt() const {
    // Until the first placement the stored anchored position rules and the object's local position
    // is not read.
    if (!placed || drivenByCanvas) {
        return;
    }
    const SceneObject& object = Owner();
    const glm::vec2 local(object.LocalPosition());
    const void* parent = object.Parent().TryGet();
    if (parent != placedUnder) {
        // Moved under another parent, its world place kept: the new parent's anchors give its position.
        anchoredPosition = local - Reference();
        placedUnder = parent;
        reference = Reference();
        written = local;
    } else if (local != written) {
        // Uses the reference of the last placement, not a fresh one: the parent may have changed
        // size since, which is no part of the move.
        anchoredPosition = local - reference;
        written = local;
    }
}

void RectTransform::Place() {
    if (drivenByCanvas) {
        return;
    }
    Adopt();
    SceneObject& object = Owner();
    reference = Reference();
    const glm::vec2 target = reference + anchoredPosition;
    const glm::vec3 local = object.LocalPosition();
    if (glm::vec2(local) != target) {
        object.SetLocalPosition({target, local.z});
    }
    written = target;
    placedUnder = object.Parent().TryGet();
    placed = true;
    // A parent's change of size reaches the children's rectangles without a call to their setters.
    if (const glm::vec2 size = Size(); size != placedSize) {
        placedSize = size;
        ++version;
    }
}

void RectTransform::Resized() {
    ++version;
    Place();
    SceneObject& object = Owner();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        // A child without a rect transform ends the descent, so nothing below it is refreshed from
        // here.
        if (auto child = Of(*object.Child(i))) {
            child->Refresh();
        }
    }
}

void RectTransform::Refresh() {
    Place();
    SceneObject& object = Owner();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto child = Of(*object.Child(i))) {
            child->Refresh();
        }
    }
}

void RectTransform::SetDrivenByCanvas(bool value) {
    if (value != drivenByCanvas) {
        drivenByCanvas = value;
        // Makes Adopt() ignore where the object stood under the canvas: the next Place() after
        // release writes the stored anchored position.
        placed = false;
        ++version;
    }
}

void RectTransform::OnEnable() {
    Refresh();
}

std::optional<glm::vec2> WorldToLocal2D(const SceneObject& object, glm::vec2 world) {
    const glm::mat4& m = object.LocalToWorld();
    const float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
    const float determinant = a * d - b * c;
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) {
        return std::nullopt;
    }
    // Inverts the x and y part of the matrix. For a scale of 2 and an origin at (10, 0), world
    // (30, 8) gives p = (20, 8), then (40, 16) / 4 = (10, 4).
    const glm::vec2 p = world - glm::vec2(m[3][0], m[3][1]);
    return glm::vec2(d * p.x - c * p.y, -b * p.x + a * p.y) / determinant;
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Component>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

} // namespace Engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <optional>

namespace Engine {

/// The interface's placement of an object: a rectangle inside its parent's, set by anchors (points of the parent's
/// rectangle, 0 at its lower left to 1 at its upper right), a pivot (its own point that sits at the anchored
/// position) and a size beyond the anchors' span. It writes its object's local x and y, so rotation, scale, z and
/// anything that moves the object's local position work as on any object: such a move is read back as a new
/// anchored position.
class RectTransform final : public Component {
public:
    enum Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    /// Sets both anchors to one point.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value);
    /// The size beyond the anchors' span: the whole size when both anchors are one point.
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    /// Where the pivot sits, from the anchors' point that the pivot picks between them.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    /// The lower left and upper right corners from the lower left and upper right anchors.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 value);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 value);
    /// Makes the size along one axis `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// x and y of the lower left corner from the pivot, then width and height, in the object's own space.
    glm::vec4 Rect() const;
    glm::vec2 Size() const;
    /// Lower left, upper left, upper right, lower right, in world space: screen units in an overlay's canvas.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// The rectangle of the parent as this one sees it: its lower left corner and size in the parent's space.
    glm::vec4 ParentRect() const;

    /// Moves whenever its rectangle's size or shape may have changed (not its position: the object's transform
    /// version says that).
    uint64_t Version() const { return version; }
    /// Places the object from its parent's rectangle as it is now, then its children: after the parent changed
    /// size or the object moved under another parent.
    void Refresh();
    /// Placed by a canvas rather than by its parent's rectangle.
    bool DrivenByCanvas() const { return drivenByCanvas; }
    void SetDrivenByCanvas(bool value);

    /// The rect transform of `object`, or none.
    static Ref<RectTransform> Of(const SceneObject& object);

    static void Describe(TypeBuilder<RectTransform>& type);

protected:
    void OnEnable() override;

private:
    /// Takes in a move of the object's local position that it did not make.
    void Adopt() const;
    glm::vec2 Reference() const;
    void Place();
    void Resized();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100};
    mutable glm::vec2 anchoredPosition{0};

    glm::vec2 placedSize{-1};
    mutable glm::vec2 written{0};
    mutable glm::vec2 reference{0};
    mutable const void* placedUnder = nullptr;
    mutable bool placed = false;
    bool drivenByCanvas = false;
    uint64_t version = 1;
};

/// A world point in `object`'s own space, as the screen sees it: only x and y count, so a flat scale in z is
/// harmless. Nothing when the object is flat on the screen.
std::optional<glm::vec2> WorldToLocal2D(const SceneObject& object, glm::vec2 world);

} // namespace Engine

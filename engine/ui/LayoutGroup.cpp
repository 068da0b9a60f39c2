/*
 * Measures and places the children of a row or column, one axis at a time. Calculate stores the
 * size wanted along an axis in `preferred`, where a parent's layout or a size fitter reads it
 * through PreferredSize; Place then shares out the rectangle's current size. Both gather the
 * children afresh, so no list can go stale between them. Groups further down must calculate an
 * axis before those above, and a rectangle must have its size before its own group places.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void Padding::Describe(TypeBuilder<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

std::vector<Ref<RectTransform>> LayoutGroup::LaidOutChildren() const {
    std::vector<Ref<RectTransform>> result;
    const SceneObject& object = Owner();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        auto child = object.Child(i);
        if (!child->ActiveSelf()) {
            continue;
        }
        auto rect = RectTransform::Of(*child);
        if (!rect) {
            continue;
        }
        // A disabled element has no say here: its child is laid out even with the ignore flag set.
        if (auto element = child->GetComponent<LayoutElement>();
            element && element->Enabled() && element->IgnoreLayout()) {
            continue;
        }
        result.push_back(std::move(rect));
    }
    return result;
}

float LayoutGroup::PaddingTotal(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::PaddingStart(int axis) const {
    return axis == 0 ? padding.left : padding.top;
}

// Negative when the padding is larger than the rectangle; a missing rect transform counts as size
// 0.
float LayoutGroup::Available(int axis) const {
    auto rect = RectTransform::Of(Owner());
    return (rect ? rect->Size()[axis] : 0) - PaddingTotal(axis);
}

// Relies on the enum running row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1
// across and 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::AlignmentFraction(int axis) const {
    const int index = static_cast<int>(childAlignment);
    const int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float size) {
    glm::vec2 min = child.AnchorMin(), max = child.AnchorMax();
    // With both anchors at one point, the size delta set below is the size itself. Up is positive,
    // so the top edge is anchor 1.
    min[axis] = max[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(min, max);
    glm::vec2 delta = child.SizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
    glm::vec2 position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // The position is that of the pivot, and offsets down are negative. With offset 10, size 40
    // and pivot 0.25, x is 10 + 10 = 20 and y is -(10 + 30) = -40.
    position[axis] = axis == 0 ? offset + pivot * size : -(offset + (1 - pivot) * size);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<Component>()
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

// Calculate and Place both measure through here, so the size asked for and the sizes handed out
// follow one rule.
float LinearLayout::ChildSize(RectTransform& child, int axis) const {
    return LayoutSize(child, axis, Controls(axis));
}

void LinearLayout::Calculate(int axis) {
    const auto children = LaidOutChildren();
    float total = 0;
    for (const auto& child : children) {
        const float size = ChildSize(*child, axis);
        // Sizes add up along the main axis, while across it the largest child decides.
        total = axis == mainAxis ? total + size : std::max(total, size);
    }
    if (axis == mainAxis && !children.empty()) {
        total += spacing * static_cast<float>(children.size() - 1);
    }
    // Negative spacing can pull the total below 0, which PreferredSize's callers would read as no
    // answer. Without children the padding alone remains.
    preferred[static_cast<size_t>(axis)] = std::max(0.0f, total + PaddingTotal(axis));
}

void LinearLayout::Place(int axis) {
    const auto children = LaidOutChildren();
    if (children.empty()) {
        return;
    }
    const float available = Available(axis);
    const bool control = Controls(axis);
    const bool expand = Expands(axis);
    if (axis != mainAxis) {
        for (const auto& child : children) {
            const float size = control && expand ? std::max(0.0f, available) : ChildSize(*child, axis);
            // A child larger than the space makes the difference negative, so it overflows the far
            // edge, both edges or the near edge as the fraction is 0, 0.5 or 1.
            PlaceChild(*child, axis, PaddingStart(axis) + (available - size) * AlignmentFraction(axis), size);
        }
        return;
    }
    std::vector<float> sizes;
    float used = spacing * static_cast<float>(children.size() - 1);
    for (const auto& child : children) {
        sizes.push_back(ChildSize(*child, axis));
        used += sizes.back();
    }
    // Children only grow here, by equal shares; when they need more than there is, they keep their
    // sizes and overflow. With 300 available, sizes 50 and 100 and spacing 10, 160 is used and
    // each gains 70, giving 120 and 170.
    if (control && expand && used < available) {
        const float extra = (available - used) / static_cast<float>(children.size());
        for (float& size : sizes) {
            size += extra;
        }
        // Nothing is left over now, so the alignment below adds no offset.
        used = available;
    }
    float offset = PaddingStart(axis) + (available - used) * AlignmentFraction(axis);
    for (size_t i = 0; i < children.size(); ++i) {
        PlaceChild(*children[i], axis, offset, sizes[i]);
        offset += sizes[i] + spacing;
    }
}

// The main axis is not among the fields, since the constructors of the row and the column fix it.
void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayout::spacing)
        .Field("childControlWidth", &LinearLayout::childControlWidth)
        .Field("childControlHeight", &LinearLayout::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayout::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayout::childForceExpandHeight);
}

void HorizontalLayout::Describe(TypeBuilder<HorizontalLayout>& type) {
    type.Base<LinearLayout>();
}

void VerticalLayout::Describe(TypeBuilder<VerticalLayout>& type) {
    type.Base<LinearLayout>();
}

} // namespace Engine

/*
 * Walks an object tree three times for each axis: groups measure, fitters resize, groups place.
 * The walks pass results on through the components, as a group's stored preferred size and the
 * rectangles' sizes. Heights start only once widths are placed, so wrapped text is measured at its
 * new width. Inactive objects and nested canvases are skipped with everything below them.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

bool On(const Component& component) {
    return component.Enabled() && !component.IsDestroyed() && component.Owner().ActiveInHierarchy();
}

// The first match in component order that is on wins, and the cast also finds derived types, so
// asking for LayoutGroup finds a row or a column.
template <typename T>
T* Find(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && On(*found)) {
            return found;
        }
    }
    return nullptr;
}

// The starting object is exempt, or a pass begun at a canvas would end at once.
bool NestedCanvas(const SceneObject& object, bool root) {
    return !root && Find<Canvas>(object);
}

void Calculate(SceneObject& object, int axis, bool root) {
    if (!object.ActiveSelf() || NestedCanvas(object, root)) {
        return;
    }
    // Children come first because the group reads the sizes their own groups have just stored.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Calculate(*object.Child(i), axis, false);
    }
    if (auto* group = Find<LayoutGroup>(object)) {
        group->Calculate(axis);
    }
}

void Fit(SceneObject& object, int axis, bool root) {
    if (!object.ActiveSelf() || NestedCanvas(object, root)) {
        return;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Fit(*object.Child(i), axis, false);
    }
    if (auto* fitter = Find<ContentSizeFitter>(object); fitter && fitter->Fits(axis)) {
        auto rect = RectTransform::Of(object);
        const float size = PreferredSize(object, axis);
        // A negative size means nothing stated one, so the rectangle keeps its size.
        if (rect && size >= 0) {
            rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
        }
    }
}

void Place(SceneObject& object, int axis, bool root) {
    if (!object.ActiveSelf() || NestedCanvas(object, root)) {
        return;
    }
    // The group goes before its children, whose own groups divide the rectangles it may resize.
    if (auto* group = Find<LayoutGroup>(object)) {
        group->Place(axis);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Place(*object.Child(i), axis, false);
    }
}

} // namespace

float PreferredSize(const SceneObject& object, int axis) {
    if (auto* element = Find<LayoutElement>(object)) {
        const float size = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        // 0 is a valid answer; only a negative size falls through to the group and the graphics.
        if (size >= 0) {
            return size;
        }
    }
    if (auto* group = Find<LayoutGroup>(object)) {
        return group->Preferred(axis);
    }
    float size = -1;
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && On(*graphic)) {
            size = std::max(size, graphic->PreferredSize()[axis]);
        }
    }
    return size;
}

float LayoutSize(const RectTransform& child, int axis, bool controlled) {
    const SceneObject& object = child.Owner();
    const float preferred = PreferredSize(object, axis);
    if (controlled) {
        // A controlled child that states no size gets 0, not its current size.
        return std::max(0.0f, preferred);
    }
    // Calculate runs before Fit on the same axis, so the child's rectangle may still have its old
    // size; this counts the one the fitter is about to set.
    if (auto* fitter = Find<ContentSizeFitter>(object); fitter && fitter->Fits(axis) && preferred >= 0) {
        return preferred;
    }
    return child.Size()[axis];
}

void RunLayouts(SceneObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis, true);
        Fit(root, axis, true);
        Place(root, axis, true);
    }
}

void RebuildLayout(RectTransform& rect) {
    rect.Refresh();
    RunLayouts(rect.Owner());
}

} // namespace Engine

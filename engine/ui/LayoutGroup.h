#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <utility>
#include <vector>

namespace Engine {

class RectTransform;

/// Space kept free inside a layout's rectangle, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    static void Describe(TypeBuilder<Padding>& type);
};

/// Where children sit in the space left over.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline auto DescribeEnum(ChildAlignment) {
    return std::array{
        std::pair{"upperLeft", ChildAlignment::UpperLeft},       std::pair{"upperCenter", ChildAlignment::UpperCenter},
        std::pair{"upperRight", ChildAlignment::UpperRight},     std::pair{"middleLeft", ChildAlignment::MiddleLeft},
        std::pair{"middleCenter", ChildAlignment::MiddleCenter}, std::pair{"middleRight", ChildAlignment::MiddleRight},
        std::pair{"lowerLeft", ChildAlignment::LowerLeft},       std::pair{"lowerCenter", ChildAlignment::LowerCenter},
        std::pair{"lowerRight", ChildAlignment::LowerRight}};
}

/// The base of the layouts that place an object's children: the active ones with rect transforms that don't ignore
/// layout, in sibling order. It anchors each child at its own upper left and sets its position (and its size where
/// the layout controls it), axis by axis: all widths first, then the heights, which may depend on them. Once
/// disabled it moves nothing, and children keep where it put them.
class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { padding = value; }
    ChildAlignment Alignment() const { return childAlignment; }
    void SetAlignment(ChildAlignment value) { childAlignment = value; }

    /// Works out the size it wants along `axis` (0 across, 1 up) from its children's.
    virtual void Calculate(int axis) = 0;
    /// Places its children along `axis`.
    virtual void Place(int axis) = 0;
    /// Its size wanted along `axis` at the last Calculate.
    float Preferred(int axis) const { return preferred[axis]; }

    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    std::vector<Ref<RectTransform>> LaidOutChildren() const;
    /// The size of the rectangle along `axis`, less the padding.
    float Available(int axis) const;
    float PaddingTotal(int axis) const;
    /// The padding before the first child: the left, or the top.
    float PaddingStart(int axis) const;
    /// 0, 0.5 or 1 along `axis` for the alignment: left to right, top to bottom.
    float AlignmentFraction(int axis) const;
    /// Puts `child` at `offset` from the rectangle's left or top edge, `size` long, along `axis`.
    static void PlaceChild(RectTransform& child, int axis, float offset, float size);

    std::array<float, 2> preferred{0, 0};

private:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
};

/// Children in a row or a column, `spacing` apart (negative spacing overlaps them), each keeping its own size or,
/// where the layout controls it, taking its preferred size or the whole space across.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value) { childControlWidth = value; }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value) { childControlHeight = value; }
    /// Where the layout controls the size, children share the space left over.
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { childForceExpandWidth = value; }
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { childForceExpandHeight = value; }

    void Calculate(int axis) override;
    void Place(int axis) override;

    static void Describe(TypeBuilder<LinearLayout>& type);

protected:
    explicit LinearLayout(int mainAxis) : mainAxis(mainAxis) {}

private:
    float ChildSize(RectTransform& child, int axis) const;

    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    int mainAxis;
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
};

/// Children in a row, left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
    static void Describe(TypeBuilder<HorizontalLayout>& type);
};

/// Children in a column, top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
    static void Describe(TypeBuilder<VerticalLayout>& type);
};

} // namespace Engine

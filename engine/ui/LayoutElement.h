#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <utility>

namespace Engine {

/// Tells layouts the size its object wants, in place of what its graphics or layout would say, or keeps the object
/// out of its parent's layout altogether.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ignoreLayout = value; }
    /// Negative for none.
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { preferredWidth = value; }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { preferredHeight = value; }

    static void Describe(TypeBuilder<LayoutElement>& type);

private:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

/// Sizes its object to its preferred size, on the axes asked: the size of its layout's children, its text or its
/// picture.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, PreferredSize };

    Fit HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(Fit value) { horizontalFit = value; }
    Fit VerticalFit() const { return verticalFit; }
    void SetVerticalFit(Fit value) { verticalFit = value; }
    bool Fits(int axis) const { return (axis == 0 ? horizontalFit : verticalFit) == Fit::PreferredSize; }

    static void Describe(TypeBuilder<ContentSizeFitter>& type);

private:
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
};

inline auto DescribeEnum(ContentSizeFitter::Fit) {
    return std::array{std::pair{"unconstrained", ContentSizeFitter::Fit::Unconstrained},
                      std::pair{"preferredSize", ContentSizeFitter::Fit::PreferredSize}};
}

} // namespace Engine

/*
 * Gives the type builder the field names of the layout element and the content size fitter. The
 * layout passes read both components to size objects, and layout groups read the ignore flag.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Base<Component>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Base<Component>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

} // namespace Engine

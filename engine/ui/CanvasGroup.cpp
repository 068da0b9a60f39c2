/*
 * Registers the group's four values under the names used for them in data; Canvas.cpp reads and
 * combines them while walking.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

} // namespace Engine

/*
 * Describes the two masks to the type builder; only Mask adds a field.
 */
#include "engine/ui/Masks.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

void RectMask::Describe(TypeBuilder<RectMask>& type) {
    type.Base<Component>();
}

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Base<Component>().Field("showMaskGraphic", &Mask::showMaskGraphic);
}

} // namespace Engine

/*
 * Colour changes are compared before they are stored, so the version that tells a canvas to redraw
 * moves only on a real difference.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::SetColor(const Color& value) {
    if (value != color) {
        color = value;
        Changed();
    }
}

// Setting the same tint again every frame costs nothing, since an equal value leaves the version
// alone.
void Graphic::SetTint(const Color& value) {
    if (value != tint) {
        tint = value;
        Changed();
    }
}

Color Graphic::DrawColor(float alpha) const {
    Color result = color * tint;
    result.a *= alpha;
    return result;
}

Ref<RectTransform> Graphic::Rect() const {
    return RectTransform::Of(Owner());
}

Ref<Canvas> Graphic::GetCanvas() const {
    return Canvas::Of(Owner());
}

// The tint has no field here, so scene data sets the authored colour alone.
void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<Component>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace Engine

#include "engine/render/RenderTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Register<Drawable>("Drawable");
    types.Register<SpriteRenderer>("SpriteRenderer");
    types.Register<LineRenderer>("LineRenderer");
    types.Register<MeshRenderer>("MeshRenderer");
    types.Register<Camera>("Camera");
    types.Register<ScreenLayer>("ScreenLayer");
    types.Register<Light2D>("Light2D");
}

} // namespace Engine

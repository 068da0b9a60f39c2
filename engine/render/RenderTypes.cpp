#include "engine/render/RenderTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Register<SpriteRenderer>("SpriteRenderer");
    types.Register<Camera>("Camera");
}

} // namespace Engine

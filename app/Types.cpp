#include "Types.h"

#include "engine/core/Application.h"
#include "engine/resources/EngineTypes.h"

namespace Quarrow {

void RegisterTypes(Engine::Application& app) {
    Engine::RegisterSceneTypes(app.Types());
}

} // namespace Quarrow

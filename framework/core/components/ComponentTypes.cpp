/*
 * Enters the scene components in the type registry and describes the fields of TemplateMark.
 */
#include "framework/core/components/ComponentTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/components/OrlimCanvasGroup.h"
#include "framework/core/components/OrlimFollowTarget.h"
#include "framework/core/components/OrlimRendererGroup.h"
#include "framework/core/components/RendererEvent.h"
#include "framework/core/components/SpringPosition.h"
#include "framework/core/components/TemplateMark.h"

namespace OrlimGame {

// Both texts are described so that tools can reach them by name; the strings must stay in step
// with stored data.
void TemplateMark::Describe(Engine::TypeBuilder<TemplateMark>& type) {
    type.Base<Engine::Script>()
        .Field("catalog", &TemplateMark::catalog)
        .Field("displayName", &TemplateMark::displayName);
}

// Scene files refer to the components by these strings, so renaming one here cuts off the scenes
// that still use the old name.
void RegisterComponentTypes(Engine::TypeRegistry& types) {
    types.Register<OrlimCanvasGroup>("OrlimCanvasGroup");
    types.Register<OrlimFollowTarget>("OrlimFollowTarget");
    types.Register<OrlimRendererGroup>("OrlimRendererGroup");
    types.Register<SpringPosition>("SpringPosition");
    types.Register<RendererEvent>("RendererEvent");
    types.Register<TemplateMark>("TemplateMark");
}

} // namespace OrlimGame

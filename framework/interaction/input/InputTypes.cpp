/*
 * Describes and registers the pointer input components together, naming each one's base and the
 * fields it adds.
 */
#include "framework/interaction/input/InputTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/interaction/input/ClickArea.h"
#include "framework/interaction/input/UIEventListener.h"

namespace OrlimGame {

void OrlimUIInput::Describe(Engine::TypeBuilder<OrlimUIInput>& type) {
    type.Base<BaseObject>();
}

void ClickArea::Describe(Engine::TypeBuilder<ClickArea>& type) {
    // The field names are the keys of the three call lists; a rename here must be matched wherever
    // they are used.
    type.Base<OrlimUIInput>()
        .Field("clickHandles", &ClickArea::clickHandles)
        .Field("pressHandles", &ClickArea::pressHandles)
        .Field("releaseHandles", &ClickArea::releaseHandles);
}

void UIEventListener::Describe(Engine::TypeBuilder<UIEventListener>& type) {
    // The handler chains aren't described as fields: they are filled by code at run time.
    type.Base<Engine::EventTrigger>();
}

void RegisterInputTypes(Engine::TypeRegistry& types) {
    types.Register<OrlimUIInput>("OrlimUIInput");
    types.Register<ClickArea>("ClickArea");
    types.Register<UIEventListener>("UIEventListener");
}

} // namespace OrlimGame

#include "framework/data/tables/PopUpDataCollection.h"

#include "engine/core/TypeBuilder.h"

namespace OrlimGame {

void PopUpDataCollection::Describe(Engine::TypeBuilder<PopUpDataCollection>& type) {
    type.Field("stringValue", &PopUpDataCollection::stringValue).Field("guiLabel", &PopUpDataCollection::guiLabel);
}

} // namespace OrlimGame

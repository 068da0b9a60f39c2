#include "framework/core/editor/InspectorAttributes.h"

#include "engine/core/TypeBuilder.h"

#include <algorithm>

namespace OrlimGame {

bool EnumStringAttribute::IsExclude(const std::string& value) const {
    return excludeList && std::ranges::find(*excludeList, value) != excludeList->end();
}

void PopUpDataCollection::Describe(Engine::TypeBuilder<PopUpDataCollection>& type) {
    type.Field("stringValue", &PopUpDataCollection::stringValue).Field("guiLabel", &PopUpDataCollection::guiLabel);
}

} // namespace OrlimGame

/*
 * Looks for an exact match among the excluded names; without a list, nothing is excluded.
 */
#include "framework/core/editor/InspectorAttributes.h"

#include <algorithm>

namespace OrlimGame {

bool EnumStringAttribute::IsExclude(const std::string& value) const {
    return excludeList && std::ranges::find(*excludeList, value) != excludeList->end();
}

} // namespace OrlimGame

/*
 * Enters the wrap list types and InstanceList in the type registry. InstanceList::Describe passes
 * its builder to DescribeList, so the fields declared in the grid template are registered under
 * the concrete class.
 */
#include "framework/interaction/lists/ListTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/interaction/lists/OrlimInstanceList.h"
#include "framework/interaction/lists/OrlimWrapContent.h"
#include "framework/interaction/lists/OrlimWrapDragArea.h"
#include "framework/interaction/lists/OrlimWrapView.h"

namespace OrlimGame {

void InstanceList::Describe(Engine::TypeBuilder<InstanceList>& type) {
    DescribeList(type);
}

void RegisterListTypes(Engine::TypeRegistry& types) {
    types.Register<OrlimWrapView>("OrlimWrapView");
    types.Register<OrlimWrapContent>("OrlimWrapContent");
    types.Register<OrlimWrapDragArea>("OrlimWrapDragArea");
    types.Register<InstanceList>("InstanceList");
}

} // namespace OrlimGame

/*
 * Builds a template's lookup table from its serialized entries and answers key lookups from it.
 * Changes to `data` show up in lookups only after the next Rebuild.
 */
#include "framework/core/logic/ReferenceCollector.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/EventName.h"
#include "framework/core/logic/OrlimComponent.h"

namespace OrlimGame {

void ReferenceCollectorData::Describe(Engine::TypeBuilder<ReferenceCollectorData>& type) {
    type.Field("key", &ReferenceCollectorData::key).Field("sceneObject", &ReferenceCollectorData::sceneObject);
}

void ReferenceCollector::Rebuild() {
    dict.clear();
    for (const auto& entry : data) {
        // `emplace` leaves an existing key alone: with entries ("a", X) and ("a", Y), "a" finds X.
        dict.emplace(entry.key, entry.sceneObject);
    }
}

Engine::Ref<Engine::Object> ReferenceCollector::GetObject(const std::string& key) {
    auto found = dict.find(key);
    // An unknown key gives an empty reference and adds nothing to the table, as `operator[]`
    // would.
    return found == dict.end() ? Engine::Ref<Engine::Object>() : found->second;
}

void ReferenceCollector::Describe(Engine::TypeBuilder<ReferenceCollector>& type) {
    type.Base<BaseObject>().Field("data", &ReferenceCollector::data);
}

void PoolComponent::Recycle() {
    // As the base type: the pool listens for any interface logic object.
    DispatchEvent<std::shared_ptr<OrlimComponent>>(EventName::RECYCLE,
                                                   std::static_pointer_cast<OrlimComponent>(shared_from_this()));
}

} // namespace OrlimGame

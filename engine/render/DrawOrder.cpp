/*
 * Turns sorting layer names into places in the drawing order, with a version number that tells
 * caches when the places they hold may be stale.
 */
#include "engine/render/DrawOrder.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void SortingLayers::Set(std::vector<std::string> value) {
    std::vector<std::string> unique;
    for (auto& name : value) {
        if (std::find(unique.begin(), unique.end(), name) == unique.end()) {
            unique.push_back(std::move(name));
        }
    }
    // An empty list thus becomes "Default" alone, so there is always a layer at index 0 to fall
    // back on.
    if (std::find(unique.begin(), unique.end(), "Default") == unique.end()) {
        unique.insert(unique.begin(), "Default");
    }
    names = std::move(unique);
    ++version;
}

int SortingLayers::Find(std::string_view name) const {
    auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int SortingLayerCache::Index(const SortingLayers& layers, const std::string& name, const Object& owner) {
    if (checkedAt != layers.Version() || checked != name) {
        checked = name;
        checkedAt = layers.Version();
        index = layers.Find(name);
        if (index < 0) {
            Log::Error("{}: there is no sorting layer \"{}\"", owner.Label(), name);
            // The fallback is cached like a found place, so later calls return 0 without searching
            // or logging.
            index = 0;
        }
    }
    return index;
}

} // namespace Engine

#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The named sorting layers of the game, drawn in the order given. "Default" is always one of them: first unless
/// the list places it.
class SortingLayers {
public:
    SortingLayers() { Set({}); }
    void Set(std::vector<std::string> names);
    const std::vector<std::string>& Names() const { return names; }
    /// The layer's place in the drawing order, or -1 for a name that isn't one.
    int Find(std::string_view name) const;
    /// Bumped by Set, so that cached places can be checked.
    uint64_t Version() const { return version; }

private:
    std::vector<std::string> names;
    uint64_t version = 0;
};

/// A sorting layer's place among the layers, looked up again only when the name or the layers change. An unknown
/// name is logged once, naming `owner`, and counts as the first layer.
class SortingLayerCache {
public:
    int Index(const SortingLayers& layers, const std::string& name, const Object& owner);

private:
    int index = 0;
    std::string checked;
    uint64_t checkedAt = UINT64_MAX;
};

/// Where one drawn thing falls in the drawing order.
struct DrawKey {
    int layer = 0;
    int order = 0;
    /// World z: larger is farther, so drawn earlier.
    float z = 0;
    /// Registration order, so that equal keys keep a steady order from frame to frame.
    uint64_t sequence = 0;
};

/// True when `a` is drawn before `b`, beneath it: by sorting layer, then order in layer, then farther first.
inline bool DrawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.layer != b.layer) {
        return a.layer < b.layer;
    }
    if (a.order != b.order) {
        return a.order < b.order;
    }
    if (a.z != b.z) {
        return a.z > b.z;
    }
    return a.sequence < b.sequence;
}

} // namespace Engine

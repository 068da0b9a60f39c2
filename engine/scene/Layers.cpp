/*
 * Keeps a fixed table of layer names by number; an empty entry is an unnamed layer, and numbers
 * out of range are ignored.
 */
#include "engine/scene/Layers.h"

namespace Engine {

Layers::Layers() {
    names[0] = "Default";
    names[ui] = "UI";
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < count) {
        names[static_cast<size_t>(layer)] = std::move(name);
    }
}

std::optional<int> Layers::Find(std::string_view name) const {
    for (int layer = 0; layer < count; ++layer) {
        // Without the empty test, an empty name would find the first unnamed layer.
        if (!names[static_cast<size_t>(layer)].empty() && names[static_cast<size_t>(layer)] == name) {
            return layer;
        }
    }
    return std::nullopt;
}

const std::string& Layers::Name(int layer) const {
    // Static, so the returned reference stays valid.
    static const std::string none;
    return layer >= 0 && layer < count ? names[static_cast<size_t>(layer)] : none;
}

} // namespace Engine

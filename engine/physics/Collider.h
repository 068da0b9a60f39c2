#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Physics;

/// Where a collider stands in the physics registry while it is enabled.
struct ColliderSlot {
    std::weak_ptr<Physics> physics;
    size_t index = SIZE_MAX;
    /// The order of enabling: queries break ties by it, and a collider enabled again counts as a new one.
    uint64_t sequence = 0;
};

/// What 2D and 3D colliders share: the trigger flag, the object's layer, and their place in the registry. An
/// enabled collider on an active object takes part in queries, contacts and pointer events.
class Collider : public Component {
public:
    /// A trigger reports what enters and leaves it instead of colliding; queries find triggers too.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }
    /// The object's layer, which layer masks test.
    int Layer() const;
    uint64_t Sequence() const { return slot.sequence; }
    const ColliderSlot& Slot() const { return slot; }
    ColliderSlot& Slot() { return slot; }

    static void Describe(TypeBuilder<Collider>& type);

private:
    ColliderSlot slot;
    bool isTrigger = false;
};

/// True when the mask holds the layer: bit n stands for layer n.
inline bool MaskHolds(uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

inline constexpr uint32_t allLayers = 0xffffffffu;

} // namespace Engine

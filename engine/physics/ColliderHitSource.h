#pragma once

#include "engine/input/PointerEvent.h"

#include <memory>

namespace Engine {

class Physics;

/// Lets the enabled colliders take touches: seen through each camera that draws onto the screen and shows their
/// layer, the highest camera first. A collider whose object has an enabled sprite renderer is ordered as that
/// sprite is drawn; one without is ordered at order 0 of the "Default" sorting layer. The renderer is found in the
/// running application when asked; without one, nothing is hit.
class ColliderHitSource final : public HitSource {
public:
    explicit ColliderHitSource(Physics& physics);

    void HitTest(glm::vec2 screenPoint, std::vector<PointerHit>& hits) override;
    void Targets(std::vector<HitTarget>& targets) override;

private:
    std::weak_ptr<Physics> physics;
};

} // namespace Engine

#pragma once

#include "engine/input/PointerEvent.h"

namespace Engine {

class Interface;

/// Reports the interface's graphics under a screen point to the pointer system: each graphic that takes touches,
/// inside its clips and not behind a canvas group that lets touches through, ordered as its canvas draws it.
class InterfaceHitSource final : public HitSource {
public:
    explicit InterfaceHitSource(Interface& interface) : interface(interface) {}

    void HitTest(glm::vec2 screenPoint, std::vector<PointerHit>& hits) override;
    void Targets(std::vector<HitTarget>& targets) override;

private:
    Interface& interface;
};

} // namespace Engine

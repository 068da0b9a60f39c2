#include "engine/skeleton/CanvasSkeleton.h"

namespace Engine {

void CanvasSkeleton::OnEnable() {
    StartStepping();
}

void CanvasSkeleton::OnDisable() {
    StopStepping();
}

} // namespace Engine

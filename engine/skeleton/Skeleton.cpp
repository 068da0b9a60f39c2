#include "engine/skeleton/Skeleton.h"

namespace Engine {

void Skeleton::OnEnable() {
    StartStepping();
}

void Skeleton::OnDisable() {
    StopStepping();
}

} // namespace Engine

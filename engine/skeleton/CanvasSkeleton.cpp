/*
 * Builds the skeleton's geometry into a kept buffer, appends it to the sink, and steps while
 * enabled.
 */
#include "engine/skeleton/CanvasSkeleton.h"

namespace Engine {

void CanvasSkeleton::Append(DrawSink& sink) {
    BuildGeometry(geometry);
    AppendSkeletonGeometry(geometry, sink);
}

void CanvasSkeleton::OnEnable() {
    StartStepping();
}

void CanvasSkeleton::OnDisable() {
    StopStepping();
}

} // namespace Engine

/*
 * Makes the settings shared by both skeleton components known to the type registry. Each Describe
 * names its own base and passes its builder to the one settings template, so the two kinds have
 * the same fields.
 */
#include "engine/skeleton/SkeletonTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Skeleton.h"

namespace Engine {

// Binds the private members and not the setters; changed `data` is picked up by EnsureBuilt at the
// next use.
template <typename T>
void SkeletonPlayer::DescribeSettings(TypeBuilder<T>& type) {
    type.Field("data", &SkeletonPlayer::data)
        .Field("skin", &SkeletonPlayer::skin)
        .Field("clip", &SkeletonPlayer::clip)
        .Field("loop", &SkeletonPlayer::loop)
        .Field("timeScale", &SkeletonPlayer::timeScale)
        .Field("defaultMix", &SkeletonPlayer::defaultMix)
        .Field("color", &SkeletonPlayer::color);
}

void Skeleton::Describe(TypeBuilder<Skeleton>& type) {
    type.Base<Drawable>();
    DescribeSettings(type);
}

void CanvasSkeleton::Describe(TypeBuilder<CanvasSkeleton>& type) {
    type.Base<Component>();
    DescribeSettings(type);
}

void RegisterSkeletonTypes(TypeRegistry& types) {
    types.Register<Skeleton>("Skeleton");
    types.Register<CanvasSkeleton>("CanvasSkeleton");
}

} // namespace Engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/interaction/skeleton/BaseSkCtl.h"

namespace Engine {
class CanvasSkeleton;
class Drawable;
class Skeleton;
} // namespace Engine

namespace OrlimGame {

/// The controller of a world skeleton. When the component rebuilds, the subscriptions made on its old state count
/// as lost: they are taken off, and made again at the end of the frame by a routine on the frame hub.
class SKAnimCtl : public BaseSkCtl {
public:
    /// Construction in two steps, since the rebuild subscription needs the finished object.
    static std::shared_ptr<SKAnimCtl> Create(Engine::Ref<Engine::Skeleton> skAnim);
    explicit SKAnimCtl(Engine::Ref<Engine::Skeleton> skAnim);

    const Engine::Ref<Engine::Skeleton>& SkAnim() const { return skAnim; }
    /// A different component loses the old one's records and event handler; general listeners stay.
    void SetSkAnim(Engine::Ref<Engine::Skeleton> value);

    void OnPlayAnimation(const std::string& animName, bool isLoop, Action complete) override;
    void OnResetHandle(std::shared_ptr<Engine::SkeletonData> asset) override;
    void OnAddRebuildEvent() override;
    void OnRemoveRebuildEvent() override;

    /// Nothing for the empty name or without a renderer.
    void UpdateSortingLayer(const std::string& sortingLayer);
    void UpdateSortingOrder(int sortingOrder);
    void UpdateSortingLayer(const std::string& sortingLayer, int sortingOrder);

protected:
    Engine::SkeletonPlayer* Player() const override;

private:
    void OnRebuild();
    Engine::Task<> Resubscribe(bool complete, bool events);

    Engine::Ref<Engine::Skeleton> skAnim;
    Engine::Ref<Engine::Drawable> meshRender;
};

/// The controller of a skeleton on an interface canvas.
class SkGraphicCtl : public BaseSkCtl {
public:
    static std::shared_ptr<SkGraphicCtl> Create(Engine::Ref<Engine::CanvasSkeleton> skAnim);
    explicit SkGraphicCtl(Engine::Ref<Engine::CanvasSkeleton> skAnim);

    const Engine::Ref<Engine::CanvasSkeleton>& SkAnim() const { return skAnim; }
    void SetSkAnim(Engine::Ref<Engine::CanvasSkeleton> value);

    /// Shows the clip's first frame at once.
    void OnPlayAnimation(const std::string& animName, bool isLoop, Action complete) override;
    /// Subscribes the handlers again at once.
    void OnResetHandle(std::shared_ptr<Engine::SkeletonData> asset) override;

protected:
    Engine::SkeletonPlayer* Player() const override;

private:
    Engine::Ref<Engine::CanvasSkeleton> skAnim;
};

} // namespace OrlimGame

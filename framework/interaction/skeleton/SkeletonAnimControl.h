#pragma once

#include "engine/scene/Script.h"
#include "framework/interaction/skeleton/SkeletonEntity.h"

#include <optional>
#include <string>
#include <vector>

namespace OrlimGame {

/// The run's registry of skeleton entities, one per skeleton component, made on first use and kept until Remove or
/// Clear (a component destroyed by a scene change keeps its entry until then), with shortcuts that take the
/// component itself and queries on skeleton data.
class SkeletonAnimControl {
public:
    using Skeleton = Engine::Ref<Engine::Component>;
    using Asset = std::shared_ptr<Engine::SkeletonData>;

    /// None for a missing component.
    static std::shared_ptr<SkeletonEntity> GetOrCreateAnimCtl(const Skeleton& skeleton);
    /// False, changing nothing, when `animName` is the clip already current on track 0.
    static bool PlayAnimation(const Skeleton& skeleton, const std::string& animName, bool isLoop,
                              BaseSkCtl::Action complete = {});
    static void ReloadAnimation(const Skeleton& skeleton, Asset asset = nullptr);
    static void UpdateAnimationImmediately(const Skeleton& skeleton);
    static void ClearTrack(const Skeleton& skeleton, int trackIndex);
    static void ClearTracks(const Skeleton& skeleton);
    static void ChangeSkin(const Skeleton& skeleton, const std::string& skinName);
    static void SetMix(const Skeleton& skeleton, const std::string& fromName, const std::string& toName,
                       float duration);
    static void SetDefaultMix(const Skeleton& skeleton, float duration);
    static float GetDefaultMix(const Skeleton& skeleton);
    /// World skeletons only.
    static void UpdateAnimationSorting(const Skeleton& skeleton, const std::string& sortingLayer);
    static void UpdateAnimationSorting(const Skeleton& skeleton, const std::string& sortingLayer, int sortingOrder);
    /// Destroys the entry's controller, with every callback and listener registered through it.
    static void Remove(const Skeleton& skeleton);
    static void Clear();

    /// `owner` is a component that holds skeleton data, a skeleton of either kind.
    static bool HasSkeletonAnimation(const Engine::Ref<Engine::Component>& owner, const std::string& name);
    static bool HasSkeletonAnimation(const Asset& asset, const std::string& name);
    static std::optional<std::vector<std::string>> GetSkeletonAnimations(const Asset& asset);
    static std::optional<std::vector<std::string>> GetSkeletonAnimations(const Engine::Ref<Engine::Component>& owner);
    static std::optional<std::vector<std::string>> GetSkeletonSkinNames(const Asset& asset);
    static std::optional<std::vector<std::string>> GetSkeletonSkinNames(const Engine::Ref<Engine::Component>& owner);
    /// The keyed events of the first clip of that name, as one list a clip; empty when no clip has the name or it
    /// keys no event.
    static std::vector<std::vector<Engine::KeyedEvent>> GetAnimationEvents(const Asset& asset,
                                                                           const std::string& animationName);
    static std::vector<std::vector<Engine::KeyedEvent>> GetAnimationEventTimeLines(const Asset& asset,
                                                                                   const std::string& animationName) {
        return GetAnimationEvents(asset, animationName);
    }
    /// Every keyed event of the clip whose definition is named `eventName`, in stored order.
    static std::vector<Engine::KeyedEvent> GetEventDatas(const Asset& asset, const std::string& animation,
                                                         const std::string& eventName);

private:
    static std::shared_ptr<SkeletonEntity> Find(const Skeleton& skeleton);
};

/// Builds an entity for the skeleton of its target's object, itself by default, when the engine creates it.
class SkeletonController : public Engine::Script {
public:
    Engine::Ref<Engine::Component> controlTarget;

    const std::shared_ptr<SkeletonEntity>& Controller() const { return _skeletonEntity; }

    static void Describe(Engine::TypeBuilder<SkeletonController>& type);

protected:
    void Awake() override;

private:
    std::shared_ptr<SkeletonEntity> _skeletonEntity;
};

/// A field of scene scripts naming a skeleton and some of its clips; its entity is built on first use and kept.
struct SkAnimData {
    /// As older data sets it.
    Engine::Ref<Engine::Component> target;
    Engine::Ref<Engine::Component> skeletonTarget;
    std::vector<std::string> anims;
    std::shared_ptr<SkeletonEntity> _controller;

    /// `target` when only it is set, otherwise `skeletonTarget`.
    Engine::Ref<Engine::Component> SkeletonTarget() const {
        return target && !skeletonTarget ? target : skeletonTarget;
    }
    /// The empty text outside the list.
    std::string GetAnim(int index) const;
    /// None, with an error, while no target is set.
    std::shared_ptr<SkeletonEntity> Controller();

    static void Describe(Engine::TypeBuilder<SkAnimData>& type);
};

} // namespace OrlimGame

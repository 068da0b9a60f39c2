/*
 * Maps each skeleton component to one shared entity for the run, so callers can drive a skeleton
 * by passing only the component. The play, track, skin, mix and sorting shortcuts go through
 * GetOrCreateAnimCtl: a skeleton not met before gets its entry on that call, and a missing
 * component ends in no action or a default result. Remove and Clear take entries out of the table
 * before destroying them. The data queries leave the table alone and read skeleton data directly,
 * with DataOf resolving a component to its data first. The scene types at the end get their entity
 * from SkeletonEntity::Of instead.
 */
#include "framework/interaction/skeleton/SkeletonAnimControl.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "framework/core/RunState.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"

#include <algorithm>
#include <unordered_map>

namespace OrlimGame {
namespace {

/// The run's entries, kept where the registry keeps its single instances.
struct AnimCtlTable {
    // Values are shared, so a caller still holding an entity keeps the object alive after its row
    // is erased; by then Destroy has been called on it.
    std::unordered_map<Engine::Ref<Engine::Component>, std::shared_ptr<SkeletonEntity>,
                       Engine::RefHash<Engine::Component>>
        animCtlTable;
};

// Returns a reference, so callers edit the stored map itself; returning by value would make every
// insert and erase act on a copy.
auto& Table() {
    return RunState::Of().Single<AnimCtlTable>()->animCtlTable;
}

// Null for a missing component, for one that is not a skeleton player, and for a player without
// data. The cast is checked at run time because the reference may name any kind of component.
std::shared_ptr<Engine::SkeletonData> DataOf(const Engine::Ref<Engine::Component>& owner) {
    auto* player = owner ? dynamic_cast<Engine::SkeletonPlayer*>(owner.TryGet()) : nullptr;
    return player ? player->Data() : nullptr;
}

} // namespace

// Looks up without inserting, unlike the subscript in GetOrCreateAnimCtl, so asking about an
// unknown skeleton leaves no empty row behind.
std::shared_ptr<SkeletonEntity> SkeletonAnimControl::Find(const Skeleton& skeleton) {
    auto& table = Table();
    auto found = table.find(skeleton);
    return found == table.end() ? nullptr : found->second;
}

std::shared_ptr<SkeletonEntity> SkeletonAnimControl::GetOrCreateAnimCtl(const Skeleton& skeleton) {
    // Tested before the subscript below, which would otherwise add a row for the missing
    // component.
    if (!skeleton) {
        return nullptr;
    }
    // The subscript inserts an empty pointer for a new key, and holding it by reference lets the
    // new entity be stored without a second lookup.
    auto& slot = Table()[skeleton];
    if (!slot) {
        slot = std::make_shared<SkeletonEntity>(skeleton);
    }
    return slot;
}

bool SkeletonAnimControl::PlayAnimation(const Skeleton& skeleton, const std::string& animName, bool isLoop,
                                        BaseSkCtl::Action complete) {
    auto entity = GetOrCreateAnimCtl(skeleton);
    // Only the name is compared. With "run" playing once, a request for "run" looped returns
    // false, and both the loop flag and the callback are dropped. An empty name is likewise
    // refused while track 0 has no entry, since AnimationName is then empty too.
    if (!entity || !entity->Controller() || entity->Controller()->AnimationName() == animName) {
        return false;
    }
    // True means the request reached the controller; whether a clip starts still depends on the
    // component having data.
    entity->Controller()->OnPlayAnimation(animName, isLoop, std::move(complete));
    return true;
}

void SkeletonAnimControl::ReloadAnimation(const Skeleton& skeleton, Asset asset) {
    if (auto entity = GetOrCreateAnimCtl(skeleton)) {
        entity->Reset(std::move(asset));
    }
}

void SkeletonAnimControl::UpdateAnimationImmediately(const Skeleton& skeleton) {
    if (auto entity = GetOrCreateAnimCtl(skeleton)) {
        entity->UpdateImmediately();
    }
}

void SkeletonAnimControl::ClearTrack(const Skeleton& skeleton, int trackIndex) {
    if (auto entity = GetOrCreateAnimCtl(skeleton)) {
        entity->ClearTrack(trackIndex);
    }
}

void SkeletonAnimControl::ClearTracks(const Skeleton& skeleton) {
    if (auto entity = GetOrCreateAnimCtl(skeleton)) {
        entity->ClearTracks();
    }
}

void SkeletonAnimControl::ChangeSkin(const Skeleton& skeleton, const std::string& skinName) {
    if (auto entity = GetOrCreateAnimCtl(skeleton)) {
        entity->ChangeSkin(skinName);
    }
}

void SkeletonAnimControl::SetMix(const Skeleton& skeleton, const std::string& fromName, const std::string& toName,
                                 float duration) {
    if (auto entity = GetOrCreateAnimCtl(skeleton)) {
        entity->SetMix(fromName, toName, duration);
    }
}

void SkeletonAnimControl::SetDefaultMix(const Skeleton& skeleton, float duration) {
    if (auto entity = GetOrCreateAnimCtl(skeleton)) {
        entity->SetDefaultMix(duration);
    }
}

float SkeletonAnimControl::GetDefaultMix(const Skeleton& skeleton) {
    auto entity = GetOrCreateAnimCtl(skeleton);
    return entity ? entity->DefaultMix() : 0;
}

void SkeletonAnimControl::UpdateAnimationSorting(const Skeleton& skeleton, const std::string& sortingLayer) {
    auto entity = GetOrCreateAnimCtl(skeleton);
    // The cast gives null for a canvas skeleton's controller, so sorting calls on that kind do
    // nothing.
    if (auto world = entity ? std::dynamic_pointer_cast<SKAnimCtl>(entity->Controller()) : nullptr) {
        world->UpdateSortingLayer(sortingLayer);
    }
}

void SkeletonAnimControl::UpdateAnimationSorting(const Skeleton& skeleton, const std::string& sortingLayer,
                                                 int sortingOrder) {
    auto entity = GetOrCreateAnimCtl(skeleton);
    if (auto world = entity ? std::dynamic_pointer_cast<SKAnimCtl>(entity->Controller()) : nullptr) {
        world->UpdateSortingLayer(sortingLayer, sortingOrder);
    }
}

void SkeletonAnimControl::Remove(const Skeleton& skeleton) {
    auto& table = Table();
    auto found = table.find(skeleton);
    if (found == table.end()) {
        return;
    }
    // Moved out and erased first, so code that runs during Destroy and asks the registry for this
    // skeleton no longer finds the entry being torn down.
    auto entity = std::move(found->second);
    table.erase(found);
    entity->Destroy();
}

void SkeletonAnimControl::Clear() {
    // The loop walks a local map, so a callback that adds or removes entries during Destroy cannot
    // invalidate the iteration. A moved-from map is valid but its content is unspecified, hence
    // the explicit clear.
    auto entries = std::move(Table());
    Table().clear();
    for (auto& [skeleton, entity] : entries) {
        entity->Destroy();
    }
}

bool SkeletonAnimControl::HasSkeletonAnimation(const Engine::Ref<Engine::Component>& owner, const std::string& name) {
    return owner && HasSkeletonAnimation(DataOf(owner), name);
}

bool SkeletonAnimControl::HasSkeletonAnimation(const Asset& asset, const std::string& name) {
    // The name is checked before the lookup, so an empty name is never reported as a clip.
    return asset && !name.empty() && asset->FindClip(name) != nullptr;
}

std::optional<std::vector<std::string>> SkeletonAnimControl::GetSkeletonAnimations(const Asset& asset) {
    if (!asset) {
        // No value means there was no data to ask, which callers can tell apart from data that
        // lists no clips.
        return std::nullopt;
    }
    return asset->ClipNames();
}

std::optional<std::vector<std::string>>
SkeletonAnimControl::GetSkeletonAnimations(const Engine::Ref<Engine::Component>& owner) {
    return GetSkeletonAnimations(DataOf(owner));
}

std::optional<std::vector<std::string>> SkeletonAnimControl::GetSkeletonSkinNames(const Asset& asset) {
    if (!asset) {
        return std::nullopt;
    }
    return asset->SkinNames();
}

std::optional<std::vector<std::string>>
SkeletonAnimControl::GetSkeletonSkinNames(const Engine::Ref<Engine::Component>& owner) {
    return GetSkeletonSkinNames(DataOf(owner));
}

std::vector<std::vector<Engine::KeyedEvent>> SkeletonAnimControl::GetAnimationEvents(const Asset& asset,
                                                                                     const std::string& animationName) {
    std::vector<std::vector<Engine::KeyedEvent>> timelines;
    if (!asset) {
        return timelines;
    }
    auto clip = std::find_if(asset->clips.begin(), asset->clips.end(),
                             [&](const auto& candidate) { return candidate->name == animationName; });
    // The outer list therefore holds one timeline or none, and never an empty timeline.
    if (clip != asset->clips.end() && !(*clip)->events.empty()) {
        timelines.push_back((*clip)->events);
    }
    return timelines;
}

std::vector<Engine::KeyedEvent> SkeletonAnimControl::GetEventDatas(const Asset& asset, const std::string& animation,
                                                                   const std::string& eventName) {
    std::vector<Engine::KeyedEvent> found;
    // A null asset yields no timelines, so the loop body, which dereferences the asset, is not
    // reached.
    for (const auto& timeline : GetAnimationEvents(asset, animation)) {
        for (const auto& keyed : timeline) {
            // The keyed event refers to its definition by index. A negative index would turn into
            // a huge unsigned value and fail the bound check, so it is skipped like one past the
            // end.
            const auto index = static_cast<size_t>(keyed.event);
            if (index < asset->events.size() && asset->events[index].name == eventName) {
                found.push_back(keyed);
            }
        }
    }
    return found;
}

void SkeletonController::Awake() {
    // A target set in the scene wins; the fallback must be in place before the entity is built
    // from it.
    if (!controlTarget) {
        controlTarget = Engine::Ref<Engine::Component>(this);
    }
    _skeletonEntity = SkeletonEntity::Of(controlTarget);
}

std::string SkAnimData::GetAnim(int index) const {
    // The sign is tested before the cast to unsigned. With three names, 0 to 2 give a name, while
    // -1 and 3 give the empty text.
    if (index < 0 || static_cast<size_t>(index) >= anims.size()) {
        return {};
    }
    return anims[static_cast<size_t>(index)];
}

std::shared_ptr<SkeletonEntity> SkAnimData::Controller() {
    auto skeleton = SkeletonTarget();
    // Checked ahead of the kept entity, so clearing both targets gives null even after an entity
    // was built.
    if (!skeleton) {
        Engine::Log::Error("未设置target");
        return nullptr;
    }
    if (!_controller) {
        _controller = SkeletonEntity::Of(skeleton);
    }
    return _controller;
}

} // namespace OrlimGame

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/interaction/skeleton/BaseSkCtl.h"

namespace OrlimGame {

/// Picks the controller for a skeleton component of either kind and forwards to it. An entity of another kind of
/// component has no controller: its forwarders do nothing and give 0, false or the empty text.
class SkeletonEntity {
public:
    using Action = BaseSkCtl::Action;

    /// For a world or interface skeleton; any other component, or none, is logged as not supported.
    explicit SkeletonEntity(const Engine::Ref<Engine::Component>& skeleton);
    /// For the skeleton component on the object of `component`.
    static std::shared_ptr<SkeletonEntity> Of(const Engine::Ref<Engine::Component>& component);
    /// The skeleton component of either kind on the object of `component`, or none.
    static Engine::Ref<Engine::Component> SkeletonOf(const Engine::Ref<Engine::Component>& component);

    const std::shared_ptr<BaseSkCtl>& Controller() const { return _skeletonCtl; }

    std::string AnimationName() const { return _skeletonCtl ? _skeletonCtl->AnimationName() : std::string(); }
    /// Plays even the clip that is current.
    void PlayAnimation(const std::string& animName, bool isLoop, Action complete = {});
    void Reset();
    void Reset(std::shared_ptr<Engine::SkeletonData> asset);
    void UpdateImmediately();
    void ClearTrack(int trackIndex);
    void ClearTracks();
    float DefaultMix() const { return _skeletonCtl ? _skeletonCtl->DefaultMix() : 0; }
    void SetDefaultMix(float duration);
    void ChangeSkin(const std::string& skinName);
    void SetMix(const std::string& fromName, const std::string& toName, float duration);
    void ClearTrackMix(int trackIndex);
    void GotoAndPlayFrame(int frame);
    void GotoAndPlayTime(float time);
    void GotoAndStopFrame(int frame);
    void GotoAndStopTime(float time);
    void GotoAndPlayPercent(float percent);
    void GotoAndStopPercent(float percent);
    bool HasSkin(const std::string& skinName) const { return _skeletonCtl && _skeletonCtl->HasSkin(skinName); }
    std::shared_ptr<Engine::TrackEntry> SetAnimation(int trackIndex, const std::string& animName, bool isLoop,
                                                     Action complete);
    std::shared_ptr<Engine::TrackEntry> AddAnimation(int trackIndex, const std::string& animName, bool isLoop,
                                                     float delay);
    void AddCompleteListener(PlayCompleteHandle handle);
    void RemoveCompleteListener(const PlayCompleteHandle& handle);
    void AddAnimationEventListener(SkeletonEventHandle handle);
    void RemoveAnimationEventListener(const SkeletonEventHandle& handle);
    std::string CurrentSkin() const { return _skeletonCtl ? _skeletonCtl->CurrentSkin() : std::string(); }
    float TotalTime() const { return _skeletonCtl ? _skeletonCtl->TotalTime() : 0; }
    float CurrentTime() const { return _skeletonCtl ? _skeletonCtl->CurrentTime() : 0; }
    int CurrentFrame() const { return BaseSkCtl::ToFrame(CurrentTime()); }
    int TotalFrame() const { return BaseSkCtl::ToFrame(TotalTime()); }
    void Destroy();

private:
    std::shared_ptr<BaseSkCtl> _skeletonCtl;
};

} // namespace OrlimGame

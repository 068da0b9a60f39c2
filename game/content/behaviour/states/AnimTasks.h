#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"

#include <memory>
#include <string>

namespace Engine {
class Skeleton;
class TrackEntry;
struct SkeletonEvent;
} // namespace Engine

namespace Quarrow::Nodes {

/// Stops one track of a skeleton at once.
class ClearTrack : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::Skeleton> skAnim;
    int trackIndex = 1;

    static void Describe(Engine::TypeBuilder<ClearTrack>& type);

protected:
    void OnActionStart() override;
};

/// Waits until the clip on a track of a skeleton is the one named.
class UntilAnim : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::Skeleton> animation;
    std::string waitAnimName;
    int track = 0;

    static void Describe(Engine::TypeBuilder<UntilAnim>& type);

protected:
    Engine::TaskStatus OnActionUpdate() override;
};

/// Waits for an animation event of that name on a skeleton; it hears the events only while it runs.
class UntilSkeletonEvent : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::Skeleton> skAnim;
    std::string eventName;

    static void Describe(Engine::TypeBuilder<UntilSkeletonEvent>& type);

protected:
    void OnActionStart() override;
    void OnActionEnd() override;
    std::string OnCheckNodeComment() override { return eventName; }

private:
    using Heard = Engine::Delegate<void(std::shared_ptr<Engine::TrackEntry>, const Engine::SkeletonEvent&)>;
    void OnSkeletonEvent(std::shared_ptr<Engine::TrackEntry> entry, const Engine::SkeletonEvent& event);
    void StopListening();

    Engine::Ref<Engine::Skeleton> heard;
};

/// Whether the chapter's record has the animation as played.
class IsPlayedAnim : public Engine::ConditionTask {
public:
    Engine::Shared<std::string> animID;

    static void Describe(Engine::TypeBuilder<IsPlayedAnim>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

} // namespace Quarrow::Nodes

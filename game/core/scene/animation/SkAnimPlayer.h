#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <memory>
#include <string>

namespace Engine {
class Skeleton;
}

namespace OrlimGame {
class SKAnimCtl;
}

namespace Quarrow {

/// Plays clips of a scene skeleton on track 0 through its controller, made when the object wakes.
class SkAnimPlayerBase : public OrlimGame::BaseObject {
public:
    using Complete = Engine::Delegate<void()>;

    Engine::Ref<Engine::Skeleton> skeleton;

    void Play(const std::string& animName, bool isLoop) { Play(animName, isLoop, {}); }
    /// `onComplete` runs when that clip completes; nothing plays without a skeleton.
    void Play(const std::string& animName, bool isLoop, Complete onComplete);
    const std::shared_ptr<OrlimGame::SKAnimCtl>& Ctl() const { return _ctl; }

    static void Describe(Engine::TypeBuilder<SkAnimPlayerBase>& type);

protected:
    void OnAwake() override;
    void OnDestroy() override;

    std::shared_ptr<OrlimGame::SKAnimCtl> _ctl;
};

/// A player with its own clip, for triggers and trees.
class SkAnimPlayer : public SkAnimPlayerBase {
public:
    using SkAnimPlayerBase::Play;

    std::string animName;
    bool isLoop = false;

    void Play() { Play(Complete()); }
    void Play(Complete onComplete) { SkAnimPlayerBase::Play(animName, isLoop, std::move(onComplete)); }

    static void Describe(Engine::TypeBuilder<SkAnimPlayer>& type);
};

} // namespace Quarrow

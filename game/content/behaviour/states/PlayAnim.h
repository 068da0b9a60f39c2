#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"

#include <memory>
#include <string>

namespace Engine {
class Skeleton;
}

namespace OrlimGame {
class SKAnimCtl;
}

namespace Quarrow::Nodes {

/// Plays one clip of a scene skeleton. A clip played once holds the tree until it completes, under the mask window
/// when `showMask`; a looping one succeeds at once. Ended early, it closes the mask it opened, unless
/// `forceDisplayMask`; without a skeleton it logs and completes at once.
class PlayAnim : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::Skeleton> skAnim;
    std::string animName;
    bool isLoop = false;
    /// The mask stays open after the clip.
    bool forceDisplayMask = false;
    int trackIndex = 0;
    bool _isComplete = false;
    bool showMask = true;

    static void Describe(Engine::TypeBuilder<PlayAnim>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void OnAnimComplete();
    void CloseMask();

    std::shared_ptr<OrlimGame::SKAnimCtl> _ctl;
    bool _maskOpened = false;
};

} // namespace Quarrow::Nodes

#pragma once

#include "engine/input/PointerEvent.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "framework/interaction/skeleton/BaseSkCtl.h"
#include "game/content/behaviour/dialogue/SharedClickable.h"
#include "game/interface/widgets/bubbles/DialogueLogic.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class CanvasSkeleton;
class Skeleton;
} // namespace Engine

namespace OrlimGame {
class SKAnimCtl;
class SkGraphicCtl;
} // namespace OrlimGame

namespace Quarrow::Nodes {

/// One line of dialogue, shown with or after the talker's animation, held until the player taps the clickable
/// (or the animation ends, or the time runs out).
class SingleDialogue : public OrlimGame::BaseBTAction {
public:
    std::string dialogueID;
    Engine::Shared<std::string> talker;
    SharedClickable clickable;
    DialogueLogic::ETalkerDirection direction = DialogueLogic::ETalkerDirection::LeftBottom;
    SharedTransform displayAnchor;
    bool isUIPos = false;
    Engine::Ref<Engine::CanvasSkeleton> skAnim_UI;
    Engine::Ref<Engine::Skeleton> skAnim;
    bool driveByFrameKey = false;
    Engine::Shared<std::string> eventName = std::string("talk");
    std::string animName;
    std::string defaultAnimName;
    bool lastDialogue = false;
    bool failInSeconds = false;
    float failDelay = 5;
    bool showMask = true;

    bool DialogueShowed() const { return _dialogueShowed; }

    static void Describe(Engine::TypeBuilder<SingleDialogue>& type);

protected:
    void OnActionStart() override;
    void OnActionEnd() override;

private:
    void PlayTalkerAnimation();
    void ShowLine();
    void OnAnimationEnd();
    void OnClickDown(const Engine::PointerEvent& eventData);
    void OnSkeletonEvent(const OrlimGame::SkeletonEventData& data);
    void RemoveEventListeners();
    void CloseMask();
    /// The world and interface controllers, either of which may be null.
    std::array<OrlimGame::BaseSkCtl*, 2> Controllers() const;
    Engine::Task<> FailTimer(uint64_t run);

    std::shared_ptr<OrlimGame::SKAnimCtl> _ctl;
    std::shared_ptr<OrlimGame::SkGraphicCtl> _ctl_UI;
    bool _dialogueShowed = false;
    Engine::Ref<Clickable> _listened;
    /// Counts the runs, so that a fail timer acts only on the run that started it.
    uint64_t _run = 0;
    /// This run opened the mask window and has not closed it yet.
    bool _maskOpen = false;
};

} // namespace Quarrow::Nodes

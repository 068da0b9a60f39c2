/*
 * Runs one line of dialogue as a behaviour tree action. The start hook creates a controller for
 * each skeleton that is set, listens for a tap on the clickable and plays the talker's animation,
 * then shows the line at once or leaves that to a skeleton event. A tap ends the run with success,
 * the end of the animation does so only with `lastDialogue`, and the optional timer ends it with
 * failure. The end hook takes back the listeners, the mask and the controllers, whichever way the
 * run ended.
 */
#include "game/content/behaviour/dialogue/SingleDialogue.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/core/DriverManager.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/core/dialogue/DialogueManager.h"
#include "game/core/flow/EventConst.h"
#include "game/interface/windows/MaskWindow.h"

namespace Quarrow::Nodes {

using OrlimGame::Visitor;

// Borrowed pointers for use inside a loop; ownership stays with the two shared pointers. The array
// has both slots at all times, so callers test each entry.
std::array<OrlimGame::BaseSkCtl*, 2> SingleDialogue::Controllers() const {
    return {_ctl.get(), _ctl_UI.get()};
}

void SingleDialogue::OnActionStart() {
    BaseBTAction::OnActionStart();
    // Raised before ShowLine can start a timer, so that a timer left over from an earlier run no
    // longer matches.
    ++_run;
    _maskOpen = false;
    _dialogueShowed = false;
    if (!skAnim && !skAnim_UI) {
        Engine::Log::Info("对话系统没有配置动画");
    }
    _ctl = skAnim ? OrlimGame::SKAnimCtl::Create(skAnim) : nullptr;
    _ctl_UI = skAnim_UI ? OrlimGame::SkGraphicCtl::Create(skAnim_UI) : nullptr;
    // Kept apart from `clickable`, whose value may change while the line is up: OnActionEnd must
    // unsubscribe from the very object subscribed to here.
    _listened = clickable.Value();
    if (_listened) {
        _listened->OnClickDownEvent.Add(Engine::Bind(this, &SingleDialogue::OnClickDown));
    }
    PlayTalkerAnimation();
    // With a frame key the line waits for OnSkeletonEvent, or for a tap that comes sooner.
    if (!driveByFrameKey) {
        ShowLine();
        return;
    }
    for (OrlimGame::BaseSkCtl* ctl : Controllers()) {
        if (ctl) {
            ctl->AddAnimationEventListener(Engine::Bind(this, &SingleDialogue::OnSkeletonEvent));
        }
    }
}

void SingleDialogue::PlayTalkerAnimation() {
    // Without a skeleton there is nothing to wait for: the line goes on as if it had no animation.
    if (animName.empty() || (!_ctl && !_ctl_UI)) {
        OnAnimationEnd();
        return;
    }
    if (showMask) {
        if (const auto& windows = Visitor::Window()) {
            windows->Open(MaskWindow::Instance());
            _maskOpen = true;
        }
    }
    Visitor::EventCenter().PostEvent(EventConst::OnDialogue, true);
    for (OrlimGame::BaseSkCtl* ctl : Controllers()) {
        if (!ctl) {
            continue;
        }
        ctl->SetAnimation(0, animName, false, Engine::Bind(this, &SingleDialogue::OnAnimationEnd));
        // Goes on the same track 0 behind the talking animation, and loops; with an empty name
        // nothing is queued.
        if (!defaultAnimName.empty()) {
            ctl->AddAnimation(0, defaultAnimName, true, 0);
        }
    }
}

void SingleDialogue::ShowLine() {
    // OnClickDown and OnSkeletonEvent both test this flag before they call here, so the line
    // starts once per run whichever comes first.
    _dialogueShowed = true;
    Visitor::Dialogue().StartDialogue(dialogueID, AnchorPosition(displayAnchor), isUIPos, direction, talker.Value());
    // The time limit counts from the showing of the line, not from the start of the task: with a
    // `failDelay` of 5 and a skeleton event after 2 seconds, the task fails 7 seconds after its
    // start.
    if (failInSeconds) {
        if (auto driver = Visitor::Driver()) {
            driver->StartOneRoutine(FailTimer(_run));
        }
    }
}

void SingleDialogue::OnAnimationEnd() {
    Visitor::EventCenter().PostEvent(EventConst::OnDialogue, false);
    CloseMask();
    // Without `lastDialogue` the action stays running and goes on waiting for a tap or the timer.
    if (lastDialogue) {
        TaskSuccess();
    }
}

void SingleDialogue::CloseMask() {
    // Both OnAnimationEnd and OnActionEnd come here in an ordinary run; the flag makes the second
    // call do nothing and leaves alone a mask that this run did not open.
    if (!_maskOpen) {
        return;
    }
    _maskOpen = false;
    if (const auto& windows = Visitor::Window()) {
        windows->Close(MaskWindow::Instance(), true);
    }
}

void SingleDialogue::OnClickDown(const Engine::PointerEvent&) {
    // A tap ahead of the skeleton event still starts the line before the task succeeds.
    if (!_dialogueShowed) {
        ShowLine();
    }
    Visitor::EventCenter().PostEvent(EventConst::OnDialogue, false);
    TaskSuccess();
}

void SingleDialogue::OnSkeletonEvent(const OrlimGame::SkeletonEventData& data) {
    if (data.eventName != eventName.Value()) {
        return;
    }
    // The first match ends the listening, so the same event fired again by a later animation is
    // not handled twice.
    RemoveEventListeners();
    if (!_dialogueShowed) {
        ShowLine();
    }
}

void SingleDialogue::RemoveEventListeners() {
    for (OrlimGame::BaseSkCtl* ctl : Controllers()) {
        if (ctl) {
            // Builds a new delegate from the same object and method, and relies on it to match the
            // one added at the start. After a matching event this runs again from OnActionEnd,
            // with nothing left to remove.
            ctl->RemoveAnimationEventListener(Engine::Bind(this, &SingleDialogue::OnSkeletonEvent));
        }
    }
}

// `run` is the counter's value when the line was shown. If run 1 is tapped after 2 seconds and run
// 2 starts at 3, the first timer wakes at 5, finds 1 against 2 and leaves run 2 its full delay.
Engine::Task<> SingleDialogue::FailTimer(uint64_t run) {
    co_await Engine::Delay(failDelay);
    // Only the tree object's destruction cancels the timer; a later run has a timer of its own.
    if (!TreeRef() || run != _run || Status() != Engine::TaskStatus::Running) {
        co_return;
    }
    TaskFailure();
}

void SingleDialogue::OnActionEnd() {
    BaseBTAction::OnActionEnd();
    if (_listened) {
        _listened->OnClickDownEvent.Remove(Engine::Bind(this, &SingleDialogue::OnClickDown));
        _listened = {};
    }
    if (driveByFrameKey) {
        RemoveEventListeners();
    }
    // Ended before its animation did: the mask it opened must not stay over the scene.
    CloseMask();
    // Comes after RemoveEventListeners, which still works through these controllers. The pointers
    // stay set until the next start replaces them.
    for (OrlimGame::BaseSkCtl* ctl : Controllers()) {
        if (ctl) {
            ctl->Destroy();
        }
    }
}

// Registers the settings only; the private state of a run is left out.
void SingleDialogue::Describe(Engine::TypeBuilder<SingleDialogue>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("dialogueID", &SingleDialogue::dialogueID)
        .Field("talker", &SingleDialogue::talker)
        .Field("clickable", &SingleDialogue::clickable)
        .Field("direction", &SingleDialogue::direction)
        .Field("displayAnchor", &SingleDialogue::displayAnchor)
        .Field("isUIPos", &SingleDialogue::isUIPos)
        .Field("skAnim_UI", &SingleDialogue::skAnim_UI)
        .Field("skAnim", &SingleDialogue::skAnim)
        .Field("driveByFrameKey", &SingleDialogue::driveByFrameKey)
        .Field("eventName", &SingleDialogue::eventName)
        .Field("animName", &SingleDialogue::animName)
        .Field("defaultAnimName", &SingleDialogue::defaultAnimName)
        .Field("lastDialogue", &SingleDialogue::lastDialogue)
        .Field("failInSeconds", &SingleDialogue::failInSeconds)
        .Field("failDelay", &SingleDialogue::failDelay)
        .Field("showMask", &SingleDialogue::showMask);
}

} // namespace Quarrow::Nodes

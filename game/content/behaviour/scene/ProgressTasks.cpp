/*
 * Hands props to the player, and sets or tests story progress, from a behaviour tree. PickUpProp
 * takes the first way that applies: the prop lying in the scene, the pick-up card, or the prop
 * manager directly. The card way falls back to the direct one when the card cannot be shown. The
 * remaining tasks put one question to a manager and turn the answer into success or failure.
 */
#include "game/content/behaviour/scene/ProgressTasks.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/EventArgs.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/PropManager.h"
#include "game/core/scene/props/Prop.h"
#include "game/core/utility/GameAttributes.h"
#include "game/core/utility/GameUtility.h"
#include "game/interface/windows/PropPickEffectHandleWindow.h"

namespace Quarrow::Nodes {

using Engine::TaskStatus;
using OrlimGame::Visitor;

TaskStatus PickUpProp::OnUpdate() {
    Engine::Log::Info("获取{}  {}", propID, Owner().Name());
    // A prop in the scene comes before the other ways, whatever `isCanPlayAnim` says. Its own Prop
    // component does the picking, so the object must carry one, and `propID` is used only for the
    // log line here.
    if (auto lying = scenePropResource.Value()) {
        lying->GetComponent<Prop>()->PickUp();
    } else if (isCanPlayAnim) {
        ShowPickCard();
    } else {
        Visitor::PropMgr().PickUpProp(OrlimGame::PropGetPickedArgs(glm::vec3(0), propID));
    }
    // All three ways end here in the same update; the task does not wait for the card to close.
    TaskSuccess();
    return BaseBTAction::OnUpdate();
}

void PickUpProp::ShowPickCard() {
    auto& props = Visitor::PropMgr();
    const auto& windows = Visitor::Window();
    // The window is asked for only when the window manager and the logic both exist. A null
    // `window` therefore covers a null manager too, and the test below reaches `windows->IsOpened`
    // only with a manager present.
    auto window = windows && Visitor::Logic() ? PropPickEffectHandleWindow::Instance() : nullptr;
    if (!window || windows->IsOpened(window)) {
        // The card shows one pick at a time and would ignore this one: the prop goes to the backpack at once.
        props.PickUpProp(OrlimGame::PropGetPickedArgs(glm::vec3(0), propID));
        return;
    }
    auto args = std::make_shared<PropPickEffectHandleArgs>();
    // The card is placed in screen coordinates, so the anchor's world position goes through the
    // scene camera. Only this way needs the anchor, and it must hold an object by now.
    args->screenPos = GameUtility::WorldToScreenPos(Visitor::SceneCamera(), anchor.Value()->Position());
    args->propId = propID;
    // Saved as picked and pending until the card hands it over, so that a quit meanwhile loses nothing.
    props.RecordPick(propID);
    windows->Open(window, nullptr, args);
}

TaskStatus UnlockGame::OnUpdate() {
    // Succeeds only for the run that sets the flag; a second run with the same id fails, so a tree
    // can use this task to let a branch through once.
    return Visitor::MiniGame().TryUnlock(miniGameID.Value()) ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus IsGameUnlock::OnUpdate() {
    const std::string& id = miniGameID.Value();
    // The empty id is ruled out first, so a task with no flag configured fails without asking the
    // manager.
    return !id.empty() && Visitor::MiniGame().IsUnlock(id) ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus IsGetProp::OnUpdate() {
    return Visitor::PropMgr().HavePickedProp(propID) ? TaskStatus::Success : TaskStatus::Failure;
}

void PickUpProp::Describe(Engine::TypeBuilder<PickUpProp>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("propID", &PickUpProp::propID)
        .Attribute(PropIdAttribute())
        .Field("anchor", &PickUpProp::anchor)
        .Field("isCanPlayAnim", &PickUpProp::isCanPlayAnim)
        .Field("scenePropResource", &PickUpProp::scenePropResource);
}

// Marked as a flag id like `unlockByMiniGame` of JumpScene: both go through the same manager, so a
// flag set by a title card can be tested here.
void UnlockGame::Describe(Engine::TypeBuilder<UnlockGame>& type) {
    type.Base<Engine::ActionTask>().Field("miniGameID", &UnlockGame::miniGameID).Attribute(FlagIdAttribute());
}

void IsGameUnlock::Describe(Engine::TypeBuilder<IsGameUnlock>& type) {
    type.Base<Engine::ConditionTask>().Field("miniGameID", &IsGameUnlock::miniGameID).Attribute(FlagIdAttribute());
}

void IsGetProp::Describe(Engine::TypeBuilder<IsGetProp>& type) {
    type.Base<Engine::ConditionTask>().Field("propID", &IsGetProp::propID).Attribute(PropIdAttribute());
}

} // namespace Quarrow::Nodes

/*
 * Takes a prop from lying in the scene through its pick-up to its removal. Start and later unlocks
 * run Check, which removes, hides or shows the object by what the managers have recorded. A press
 * runs PickUp, which claims the pick, records it, fires sound and triggers, schedules the removal
 * and posts the event last. CanMultipleReceiveProp keeps that path but judges removal by a flag of
 * each object, which its OnPickUp sets.
 */
#include "game/core/scene/props/Prop.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/EventArgs.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/data/save/SaveBatch.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/PropManager.h"
#include "game/core/scene/tweens/TweenBase.h"
#include "game/core/utility/GameAttributes.h"
#include "game/core/utility/GameUtility.h"

#include <any>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

OrlimGame::EventHandle<OrlimGame::AnyValue> UnlockListener(Prop* prop, void (Prop::*method)(OrlimGame::AnyValue)) {
    return OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(prop, method));
}

} // namespace

void Prop::OnAwake() {
    Clickable::OnAwake();
    _icon = Owner().GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (manageSelf) {
        // The listener is removed in OnDestroy and not on hiding, so a prop that Check has hidden
        // still hears the unlock that shows it.
        Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock, UnlockListener(this, &Prop::OnMiniGameUnlock));
        listening = true;
    }
}

void Prop::OnStart() {
    Clickable::OnStart();
    Check();
}

void Prop::OnDestroy() {
    Clickable::OnDestroy();
    // Tests what OnAwake really did, so a later change of manageSelf cannot unbalance the adding
    // and removing.
    if (listening) {
        Visitor::EventCenter().RemoveListener(EventConst::OnMiniGameUnlock,
                                              UnlockListener(this, &Prop::OnMiniGameUnlock));
    }
}

void Prop::OnMiniGameUnlock(OrlimGame::AnyValue) {
    // A prop picked in this visit is already leaving: a flag set meanwhile (its own pick may set one) must not cut
    // its stay short, nor tell its removal twice.
    if (!_picked) {
        Check();
    }
}

void Prop::OnClickDown() {
    Clickable::OnClickDown();
    PickUp();
}

void Prop::Check() {
    // The record comes first: a picked prop is removed even when its required flag is unset. With
    // "None" and no pick recorded, the flags are not asked and the prop shows.
    if (Visitor::PropMgr().HavePickedProp(propID)) {
        DestroyProp(0);
    } else if (requireGameUnlocked != "None" && !Visitor::MiniGame().IsUnlock(requireGameUnlocked)) {
        Hide();
    } else {
        Show();
    }
}

void Prop::PickUp() {
    Engine::Log::Info("获取{}  {}", propID, Owner().Name());
    auto& props = Visitor::PropMgr();
    // _picked stops a second pick of this object, while HasPropPickUp belongs to the prop manager
    // and blocks every other prop as well. This class sets the shared mark but does not clear it.
    if (_picked || props.HasPropPickUp) {
        return;
    }
    // Both marks are set before the record, the triggers and OnPickUp, as any of these may lead
    // back into OnMiniGameUnlock or PickUp.
    _picked = true;
    props.HasPropPickUp = true;
    // The pick, a flag it sets and the hand-over's own saves reach the disk whole, or not at all.
    OrlimGame::SaveBatch batch(Visitor::SaveData()->Default());
    props.RecordPick(propID);
    if (changeIconWhenPickUp && _icon) {
        _icon->SetSprite(pickUpSprite);
        _icon->SetEnabled(true);
    }
    if (!audioId.empty()) {
        if (const auto& audio = Visitor::Audio()) {
            audio->Sound().Play(audioId);
        }
    }
    if (tween) {
        Engine::Log::Info("获取{}", props.HavePickedProp(propID) ? "True" : "False");
        OrlimGame::OrlimTool::TurnTriggers(onPickStartTriggers, true);
    }
    OrlimGame::OrlimTool::TurnTriggers(onPickedTriggers, true);
    // Still inside the batch, so a flag that an override sets here is saved together with the
    // pick.
    OnPickUp();
    DestroyProp(destroyDelay);
    // Owner() is read after DestroyProp, so even with a delay of 0 the object must stay valid
    // until this call is made.
    Visitor::EventCenter().PostEvent(EventConst::PropGetPicked,
                                     OrlimGame::PropGetPickedArgs(Owner().Position(), propID));
}

void Prop::Show() {
    Owner().SetActive(true);
    if (clickHideObj) {
        clickHideObj->SetActive(true);
    }
}

void Prop::Hide() {
    Owner().SetActive(false);
    if (clickHideObj) {
        clickHideObj->SetActive(false);
    }
}

// Only the object itself waits for delayTime. With a delay of 2, the triggers fire and
// clickHideObj goes dark at once, and the object leaves 2 seconds later.
void Prop::DestroyProp(float delayTime) {
    OrlimGame::OrlimTool::TurnTriggers(onDestroyPropTriggers, true);
    if (clickHideObj) {
        clickHideObj->SetActive(false);
    }
    Engine::Application::Current()->GetWorld().Destroy(OwnerRef(), delayTime);
}

void Prop::Describe(Engine::TypeBuilder<Prop>& type) {
    type.Base<Clickable>()
        .Field("propID", &Prop::propID)
        .Attribute(PropIdAttribute())
        .Field("requireGameUnlocked", &Prop::requireGameUnlocked)
        .Attribute(FlagIdAttribute())
        .Field("destroyDelay", &Prop::destroyDelay)
        .Field("manageSelf", &Prop::manageSelf)
        .Field("changeIconWhenPickUp", &Prop::changeIconWhenPickUp)
        .Field("pickUpSprite", &Prop::pickUpSprite)
        .Field("clickHideObj", &Prop::clickHideObj)
        .Field("tween", &Prop::tween)
        .Field("onPickStartTriggers", &Prop::onPickStartTriggers)
        .Field("onPickedTriggers", &Prop::onPickedTriggers)
        .Field("onDestroyPropTriggers", &Prop::onDestroyPropTriggers)
        .Field("audioId", &Prop::audioId)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Method("PickUp", &Prop::PickUp)
        .Method("Check", &Prop::Check)
        .Method("Show", &Prop::Show)
        .Method("Hide", &Prop::Hide)
        .Method("DestroyProp", &Prop::DestroyProp);
}

void CanMultipleReceiveProp::Check() {
    auto& flags = Visitor::MiniGame();
    // Asks the object's own flag instead of the record of propID, so picking one copy leaves the
    // others. Take two objects with the same propID and the flags "A" and "B": picking the first
    // sets "A", and the second, which looks at "B", stays.
    if (selfGameID != "None" && flags.IsUnlock(selfGameID)) {
        DestroyProp(0);
    } else if (GameUtility::IsValidGameID(requireGameUnlocked) && !flags.IsUnlock(requireGameUnlocked)) {
        Hide();
    } else {
        Show();
    }
}

void CanMultipleReceiveProp::OnPickUp() {
    Prop::OnPickUp();
    // PickUp has set _picked by now, so this object ignores the unlock event of its own flag and
    // keeps its destroyDelay.
    Visitor::MiniGame().Unlock(selfGameID);
}

void CanMultipleReceiveProp::Describe(Engine::TypeBuilder<CanMultipleReceiveProp>& type) {
    type.Base<Prop>().Field("selfGameID", &CanMultipleReceiveProp::selfGameID).Attribute(FlagIdAttribute());
}

} // namespace Quarrow

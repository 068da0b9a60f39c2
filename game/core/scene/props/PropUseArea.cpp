/*
 * Turns the use of a held prop on a region of the scene into unlocked flags. The base class runs
 * the virtual Check at start and at every unlock, and the derived classes hide themselves there
 * once their flags are set. TryUseProp asks the prop manager first, then sets a flag and calls the
 * OnUsePropSuccess hook. It does not hide the area itself; that follows from the unlock event and
 * Check.
 */
#include "game/core/scene/props/PropUseArea.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/data/save/SaveBatch.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/PropManager.h"
#include "game/core/utility/GameAttributes.h"
#include "game/core/utility/GameUtility.h"

#include <algorithm>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

OrlimGame::EventHandle<OrlimGame::AnyValue> UnlockListener(PropUseAreaBase* area,
                                                           void (PropUseAreaBase::*method)(OrlimGame::AnyValue)) {
    return OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(area, method));
}

} // namespace

void PropUseAreaBase::Show() {
    Owner().SetActive(true);
}

void PropUseAreaBase::Hide() {
    Owner().SetActive(false);
}

void PropUseAreaBase::OnStart() {
    BaseObject::OnStart();
    // Added whether or not Check then hides the area, and kept until OnDestroy.
    Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock,
                                       UnlockListener(this, &PropUseAreaBase::OnMiniGameUnlock));
    Check();
}

void PropUseAreaBase::OnDestroy() {
    BaseObject::OnDestroy();
    // The listener is added in OnStart, so an area that never started has none to remove.
    if (IsStarted()) {
        Visitor::EventCenter().RemoveListener(EventConst::OnMiniGameUnlock,
                                              UnlockListener(this, &PropUseAreaBase::OnMiniGameUnlock));
    }
}

// The id is not looked at: an area may depend on several flags, so each unlock has it test its own
// again.
void PropUseAreaBase::OnMiniGameUnlock(OrlimGame::AnyValue) {
    Check();
}

void PropUseAreaBase::Describe(Engine::TypeBuilder<PropUseAreaBase>& type) {
    type.Base<BaseObject>()
        .Method("Show", &PropUseAreaBase::Show)
        .Method("Hide", &PropUseAreaBase::Hide)
        .Method("Check", &PropUseAreaBase::Check);
}

void PropUseArea::Check() {
    if (hideIfGameUnlocked && Visitor::MiniGame().IsUnlock(unlockMiniGame)) {
        Hide();
    }
}

bool PropUseArea::TryUseProp() {
    // The use, the flag and what its listeners save (a door, say) go to the disk in one write.
    OrlimGame::SaveBatch batch(Visitor::SaveData()->Default());
    // A prop that is not accepted ends the call before the flag is touched.
    if (!Visitor::PropMgr().TryUseProp(requirePropID)) {
        return false;
    }
    // "None" is caught first, so it is never passed to TryUnlock as a flag. The sound and the hook
    // below run only for a newly set flag.
    if (unlockMiniGame == "None" || !Visitor::MiniGame().TryUnlock(unlockMiniGame)) {
        return false;
    }
    if (!audioId.empty()) {
        // Captures a copy of the id and not the area, which may be gone when the delay ends. The
        // audio system is likewise looked up only then.
        DelayUtility::Run(audioDelay, [id = audioId] {
            if (const auto& audio = Visitor::Audio()) {
                audio->Sound().Play(id);
            }
        });
    }
    OnUsePropSuccess();
    return true;
}

void PropUseArea::Describe(Engine::TypeBuilder<PropUseArea>& type) {
    type.Base<PropUseAreaBase>()
        .Field("requirePropID", &PropUseArea::requirePropID)
        .Attribute(PropIdAttribute())
        .Field("unlockMiniGame", &PropUseArea::unlockMiniGame)
        .Attribute(FlagIdAttribute())
        .Field("hideIfGameUnlocked", &PropUseArea::hideIfGameUnlocked)
        .Field("audioId", &PropUseArea::audioId)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Field("audioDelay", &PropUseArea::audioDelay);
}

void MultiplePropUseArea::PropUseInfo::Describe(Engine::TypeBuilder<PropUseInfo>& type) {
    type.Field("requirePropID", &PropUseInfo::requirePropID)
        .Attribute(PropIdAttribute())
        .Field("unlockMiniGame", &PropUseInfo::unlockMiniGame)
        .Attribute(FlagIdAttribute());
}

void MultiplePropUseArea::Check() {
    const auto& flags = Visitor::MiniGame();
    // With the flags "A" and "B", the area stays after "A" and hides after "B". An empty list also
    // hides it, since all_of is true for no elements.
    if (std::all_of(propInfos.begin(), propInfos.end(),
                    [&flags](const PropUseInfo& info) { return flags.IsUnlock(info.unlockMiniGame); })) {
        Hide();
    }
}

bool MultiplePropUseArea::TryUseProp() {
    OrlimGame::SaveBatch batch(Visitor::SaveData()->Default());
    // The first entry in list order whose prop is accepted ends the loop, so one call uses one
    // prop at most.
    for (const auto& info : propInfos) {
        if (!Visitor::PropMgr().TryUseProp(info.requirePropID)) {
            continue;
        }
        // An entry with "None" takes its prop without setting a flag and still counts as a
        // success. The result of TryUnlock is not tested either, unlike in PropUseArea.
        if (info.unlockMiniGame != "None") {
            Visitor::MiniGame().TryUnlock(info.unlockMiniGame);
        }
        OnUsePropSuccess();
        return true;
    }
    return false;
}

void MultiplePropUseArea::Describe(Engine::TypeBuilder<MultiplePropUseArea>& type) {
    type.Base<PropUseAreaBase>().Field("propInfos", &MultiplePropUseArea::propInfos);
}

// Looks for the first gap and does not count the set flags. With "A", "B" and "C", where "A" and
// "C" are set, it gives 1; once "B" is set too, it gives -1. An empty sequence gives -1 at once.
int SequenceUnlockPropUseArea::GetCurrentGameIndex() const {
    const auto& flags = Visitor::MiniGame();
    for (size_t i = 0; i < unlockMiniGameSequence.size(); ++i) {
        if (!flags.IsUnlock(unlockMiniGameSequence[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SequenceUnlockPropUseArea::Check() {
    if (hideIfGameUnlocked && GetCurrentGameIndex() == -1) {
        Hide();
    }
}

bool SequenceUnlockPropUseArea::TryUseProp() {
    OrlimGame::SaveBatch batch(Visitor::SaveData()->Default());
    // Read once before any prop is used, so the use itself cannot shift which flag is next.
    const int index = GetCurrentGameIndex();
    for (const auto& propID : requirePropID) {
        if (!Visitor::PropMgr().TryUseProp(propID)) {
            continue;
        }
        // Can be reached when hideIfGameUnlocked is false and the area stays after its last flag.
        // The -1 must not get to the cast below, where it would become a huge index.
        if (index == -1) {
            Engine::Log::Error("SequenceUnlockPropUseArea: 游戏都已解锁却还能使用道具{}，检测游戏逻辑", propID);
            return false;
        }
        // The flag depends on the order of uses and not on the prop. With props "p" and "q" and
        // flags "A" and "B", using "q" first sets "A", and "p" then sets "B".
        Visitor::MiniGame().TryUnlock(unlockMiniGameSequence[static_cast<size_t>(index)]);
        OnUsePropSuccess();
        return true;
    }
    return false;
}

void SequenceUnlockPropUseArea::Describe(Engine::TypeBuilder<SequenceUnlockPropUseArea>& type) {
    type.Base<PropUseAreaBase>()
        .Field("requirePropID", &SequenceUnlockPropUseArea::requirePropID)
        .Attribute(PropIdAttribute())
        .Field("unlockMiniGameSequence", &SequenceUnlockPropUseArea::unlockMiniGameSequence)
        .Attribute(FlagIdAttribute())
        .Field("hideIfGameUnlocked", &SequenceUnlockPropUseArea::hideIfGameUnlocked);
}

} // namespace Quarrow

/*
 * Hands out chapter rewards: a note when a scene starts, and a star once five flags are set.
 * Unlock sets one eye's flag and goes on to Check, which can also be called alone. The eyes keep
 * no count of their own; Check asks the managers each time, so whichever eye is set last brings
 * the star.
 */
#include "game/core/scene/props/ChapterGifts.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/EventArgs.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveBatch.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/NoteManager.h"
#include "game/core/progress/PropManager.h"
#include "game/core/utility/GameAttributes.h"

#include <algorithm>
#include <array>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

// The note that the first eye brings, the prop that the eyes take and the star they give.
constexpr const char* EyeNote = "39";
constexpr const char* EyeProp = "66";
constexpr const char* StarProp = "67";
constexpr std::array<const char*, 5> EyeFlags{"B_brightcragEye_B2", "B_brightcragEye_B4", "B_brightcragEye_B6",
                                              "B_brightcragEye_B7", "B_brightcragEye_B9"};

} // namespace

void NewNote::Start() {
    Script::Start();
    if (!Visitor::Note().IsContainsNote(noteID)) {
        Visitor::Note().AddNote(noteID);
    }
}

void NewNote::Describe(Engine::TypeBuilder<NewNote>& type) {
    type.Base<Script>().Field("noteID", &NewNote::noteID);
}

void BrightcragEye::Unlock() {
    // Stays open until Check has returned, so the flag and the exchange fall within one batch.
    OrlimGame::SaveBatch batch(Visitor::SaveData()->Default());
    if (!Visitor::MiniGame().IsUnlock(eyeGameId)) {
        Visitor::MiniGame().TryUnlock(eyeGameId);
    }
    Check();
}

void BrightcragEye::Check() {
    OrlimGame::SaveBatch batch(Visitor::SaveData()->Default());
    // Comes before the test of the flags, so the first eye already triggers the note while four
    // are still unset.
    if (!Visitor::Note().IsTriggered(EyeNote)) {
        Visitor::Note().OnTriggered(EyeNote, false);
    }
    auto& props = Visitor::PropMgr();
    const auto& flags = Visitor::MiniGame();
    // A star already picked ends the check before the eye prop is used again. With four of the
    // five flags set, all_of is false and nothing is exchanged.
    if (props.HavePickedProp(StarProp) ||
        !std::all_of(EyeFlags.begin(), EyeFlags.end(), [&flags](const char* flag) { return flags.IsUnlock(flag); })) {
        return;
    }
    props.UseProp(EyeProp);
    Visitor::EventCenter().PostEvent(EventConst::PropGetPicked, OrlimGame::PropGetPickedArgs(glm::vec3(0), StarProp));
}

void BrightcragEye::Describe(Engine::TypeBuilder<BrightcragEye>& type) {
    type.Base<Script>()
        .Field("eyeGameId", &BrightcragEye::eyeGameId)
        .Attribute(FlagIdAttribute())
        .Method("Unlock", &BrightcragEye::Unlock)
        .Method("Check", &BrightcragEye::Check);
}

} // namespace Quarrow

/*
 * Answers a press in one of three ways: it ignores it during a dialogue, shows the title card
 * once, or loads the target level. The press arrives from Clickable, which has already filtered
 * out the other buttons. The flag in unlockByMiniGame decides between the card and the load, and
 * the card's branch sets it.
 */
#include "game/core/scene/clickables/JumpScene.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/core/level/BaseLevelManager.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/data/localization/LocalizeIdAttribute.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/utility/GameAttributes.h"

namespace Quarrow {

using OrlimGame::Visitor;

void JumpScene::OnAwake() {
    Clickable::OnAwake();
    if (targetLevel.empty()) {
        // An empty level name is only reported; the object still wakes and still answers presses.
        Engine::Log::Error("Target Level Is Invalid!");
    }
}

void JumpScene::OnClickDown() {
    Clickable::OnClickDown();
    Engine::Log::Info("点击切换场景{}", onDialogue ? "True" : "False");
    if (onDialogue) {
        return;
    }
    // With isShowMask set and the flag locked, the first press shows the card and sends
    // targetScene with it. The next press finds the flag unlocked and goes on to load targetLevel.
    // With isShowMask off the flag is neither read nor set.
    if (isShowMask && !Visitor::MiniGame().IsUnlock(unlockByMiniGame)) {
        // The flow changes before the event is posted, so the texts and the scene name are sent
        // with FlowMask already requested.
        Visitor::Flow().Change<FlowMask>();
        Visitor::MiniGame().Unlock(unlockByMiniGame);
        Visitor::EventCenter().PostEvent(EventConst::ShowMaskFlow, texts, targetScene);
        // Leaves before the sound and the load, so a press that shows the card does neither.
        return;
    }
    if (!audioID.empty()) {
        // A missing audio system costs only the sound; the level still loads.
        if (const auto& audio = Visitor::Audio()) {
            audio->Sound().Play(audioID);
        }
    }
    if (const auto& level = Visitor::Level()) {
        level->LoadScene(targetLevel, {}, isLToSLoad);
    }
}

// IsOnDialogue is a setter in spite of its name: callers pass true to block presses and false to
// allow them again.
void JumpScene::Describe(Engine::TypeBuilder<JumpScene>& type) {
    type.Base<Clickable>()
        .Field("targetLevel", &JumpScene::targetLevel)
        .Attribute(LevelNameAttribute())
        .Field("audioID", &JumpScene::audioID)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Field("isLToSLoad", &JumpScene::isLToSLoad)
        .Field("isShowMask", &JumpScene::isShowMask)
        .Field("texts", &JumpScene::texts)
        .Attribute(OrlimGame::LocalizeIdAttribute())
        .Field("targetScene", &JumpScene::targetScene)
        .Attribute(LevelNameAttribute())
        .Field("unlockByMiniGame", &JumpScene::unlockByMiniGame)
        .Attribute(FlagIdAttribute())
        .Field("onDialogue", &JumpScene::onDialogue)
        .Method("IsOnDialogue", &JumpScene::IsOnDialogue);
}

} // namespace Quarrow

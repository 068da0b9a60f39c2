/*
 * Changes the game's top-level flow, or leaves the scene for another, from a behaviour tree. Each
 * task makes its request in a single update and does not wait for the new flow or scene to appear.
 * For a title card the mask flow is chosen first, and an event then hands over the texts and the
 * scene to go to. JumpScene takes one of three ways: it does nothing during a dialogue, shows the
 * title card, or loads the scene directly.
 */
#include "game/content/behaviour/scene/FlowTasks.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/EventCenter.h"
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

namespace Quarrow::Nodes {

using Engine::TaskStatus;
using OrlimGame::Visitor;

TaskStatus ChangeFlow::OnUpdate() {
    auto* app = Engine::Application::Current();
    // The flow class is looked up by name while the game runs, so the compiler does not notice a
    // misspelt `target`; it ends in the error branch, as does a missing application.
    auto type = app ? app->Types().Find(target) : nullptr;
    if (!type) {
        // The flow stays as it is.
        Engine::Log::Error("没有找到流程 {}", target);
    } else {
        Visitor::Flow().Change(*type);
    }
    // Reached after a failed lookup too: the tree goes on, with the log entry as the only sign.
    TaskSuccess();
    return BaseBTAction::OnUpdate();
}

TaskStatus ChangeFlowMask::OnUpdate() {
    Visitor::Flow().Change<FlowMask>();
    // Posted after the change of flow, because the texts and the scene are meant for the mask flow
    // just chosen.
    Visitor::EventCenter().PostEvent(EventConst::ShowMaskFlow, text, targetScene);
    TaskSuccess();
    return BaseBTAction::OnUpdate();
}

TaskStatus GameOver_StartRollingCurtain::OnUpdate() {
    Visitor::EventCenter().PostEvent(EventConst::StartRollingCurtain);
    return TaskStatus::Success;
}

TaskStatus JumpScene::OnUpdate() {
    // Returns before anything is touched. No flag is set, so a later run with `onDialogue` off can
    // still show the title card.
    if (onDialogue) {
        return TaskStatus::Success;
    }
    auto& flags = Visitor::MiniGame();
    // With a flag id the first run finds the flag unset, sets it and shows the card; the second
    // run finds it set and drops through to the direct load.
    if (isShowMask && !flags.IsUnlock(unlockByMiniGame)) {
        Visitor::Flow().Change<FlowMask>();
        if (!unlockByMiniGame.empty()) {
            flags.Unlock(unlockByMiniGame);
        }
        Visitor::EventCenter().PostEvent(EventConst::ShowMaskFlow, texts, targetScene);
        // Returns without loading: the event has carried the target scene along. `audioID` and
        // `isLToSLoad` have no effect on this way.
        return TaskStatus::Success;
    }
    if (!audioID.empty()) {
        // The sound is optional, and a missing audio system does not hold up the load below.
        if (const auto& audio = Visitor::Audio()) {
            audio->Sound().Play(audioID, false);
        }
    }
    if (const auto& level = Visitor::Level()) {
        level->LoadScene(targetScene, {}, isLToSLoad);
    }
    return TaskStatus::Success;
}

void ChangeFlow::Describe(Engine::TypeBuilder<ChangeFlow>& type) {
    type.Base<OrlimGame::BaseBTAction>().Field("target", &ChangeFlow::target);
}

// An attribute belongs to the field named just before it, so a new field must not be put between a
// field and its attribute.
void ChangeFlowMask::Describe(Engine::TypeBuilder<ChangeFlowMask>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("text", &ChangeFlowMask::text)
        .Attribute(OrlimGame::LocalizeIdAttribute())
        .Field("targetScene", &ChangeFlowMask::targetScene)
        .Attribute(LevelNameAttribute());
}

void GameOver_StartRollingCurtain::Describe(Engine::TypeBuilder<GameOver_StartRollingCurtain>& type) {
    type.Base<Engine::ActionTask>();
}

void JumpScene::Describe(Engine::TypeBuilder<JumpScene>& type) {
    type.Base<Engine::ActionTask>()
        .Field("targetScene", &JumpScene::targetScene)
        .Attribute(LevelNameAttribute())
        .Field("audioID", &JumpScene::audioID)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Field("isLToSLoad", &JumpScene::isLToSLoad)
        .Field("isShowMask", &JumpScene::isShowMask)
        .Field("texts", &JumpScene::texts)
        .Attribute(OrlimGame::LocalizeIdAttribute())
        .Field("unlockByMiniGame", &JumpScene::unlockByMiniGame)
        .Attribute(FlagIdAttribute())
        .Field("onDialogue", &JumpScene::onDialogue);
}

} // namespace Quarrow::Nodes

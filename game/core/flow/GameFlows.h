#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/EventCenter.h"
#include "game/core/flow/Flow.h"
#include "game/core/flow/GameArgs.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarrow {

// The game's top-level states. Each scene flow loads its scene through the level service and shows its view once
// the scene is there; a flow's listeners live exactly while it is current.

/// Loads the player's saves and registers the records that live in them.
class FlowLogin : public Flow {
public:
    void OnEnter() override;
    static void Describe(Engine::TypeBuilder<FlowLogin>& type);

private:
    void LoginSuccess();
    void LoginFail(const std::string& reason);
};

/// The chapter cards.
class FlowMenu : public Flow {
public:
    void OnEnter() override;
    static void Describe(Engine::TypeBuilder<FlowMenu>& type);
};

/// The health notice.
class FlowHealth : public Flow {
public:
    void OnEnter() override;
    static void Describe(Engine::TypeBuilder<FlowHealth>& type);
};

/// The strip of jigsaw levels.
class FlowJigsawLevelSelect : public Flow {
public:
    void OnEnter() override;
    static void Describe(Engine::TypeBuilder<FlowJigsawLevelSelect>& type);
};

/// One jigsaw level.
class FlowJigsawGame : public Flow {
public:
    void OnEnter() override;
    static void Describe(Engine::TypeBuilder<FlowJigsawGame>& type);
};

/// A chapter's title before its first scene.
class FlowStartTitle : public Flow {
public:
    void OnEnter() override;
    void OnLeave() override;
    static void Describe(Engine::TypeBuilder<FlowStartTitle>& type);
};

/// A scene's title between two scenes.
class FlowMask : public Flow {
public:
    void OnEnter() override;
    void OnLeave() override;
    static void Describe(Engine::TypeBuilder<FlowMask>& type);

private:
    void OnShowMask(std::vector<std::string> texts, std::string targetScene);
};

/// Play in a chapter's scenes: the feedback of picking and using props.
class FlowMainGame : public Flow {
public:
    FlowMainGame();
    void OnEnter() override;
    void OnLeave() override;
    static void Describe(Engine::TypeBuilder<FlowMainGame>& type);

    std::shared_ptr<PropUseEffectHandleArgs> useArgs;
    std::shared_ptr<PropPickEffectHandleArgs> pickArgs;

private:
    void OnUsePropInput(OrlimGame::AnyValue args);
    void OnPropGetPicked(OrlimGame::PropGetPickedArgs args);
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
};

/// The tutorial, whose view is shown at once over its loading scene.
class FlowTeach : public Flow {
public:
    FlowTeach();
    void OnEnter() override;
    void OnLeave() override;
    static void Describe(Engine::TypeBuilder<FlowTeach>& type);

    std::shared_ptr<PropPickEffectHandleArgs> pickArgs;

private:
    void OnPropGetPicked(OrlimGame::PropGetPickedArgs args);
};

/// The ending, played in the scene that is loaded.
class FlowGameOver : public Flow {
public:
    void OnEnter() override;
    void OnLeave() override;
    static void Describe(Engine::TypeBuilder<FlowGameOver>& type);

private:
    void OnStartRollingCurtain();
};

/// The pick-up feedback that the main game and the tutorial share: the prop's pending pick is handed over when a
/// flow of play begins, and a pick is shown from where it lay.
namespace PropPickFeedback {
/// Clears a pick-up left unfinished when its view closed and hands over what is pending.
void BeginPlay();
/// Opens the pick-up window at the picked object; a pick that finds it open goes straight to the backpack.
void Show(const std::shared_ptr<PropPickEffectHandleArgs>& pickArgs, const OrlimGame::PropGetPickedArgs& args);
} // namespace PropPickFeedback

} // namespace Quarrow

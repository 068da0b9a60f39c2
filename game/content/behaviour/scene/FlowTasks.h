#pragma once

#include "framework/interaction/behaviour/BaseBTTasks.h"

#include <string>
#include <vector>

namespace Quarrow::Nodes {

/// Changes the game's top-level flow to the flow class named in full, such as "Quarrow.FlowHealth".
class ChangeFlow : public OrlimGame::BaseBTAction {
public:
    std::string target;

    static void Describe(Engine::TypeBuilder<ChangeFlow>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Leaves for the title card between two scenes: the mask flow, then its texts and the scene it leads to.
class ChangeFlowMask : public OrlimGame::BaseBTAction {
public:
    std::vector<std::string> text;
    std::string targetScene;

    static void Describe(Engine::TypeBuilder<ChangeFlowMask>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Asks the ending flow to lower its curtain.
class GameOver_StartRollingCurtain : public Engine::ActionTask {
public:
    static void Describe(Engine::TypeBuilder<GameOver_StartRollingCurtain>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Leaves the scene for another, the first time through a title card when the tree asks for one.
class JumpScene : public Engine::ActionTask {
public:
    std::string targetScene;
    /// Played once before the load; empty for none.
    std::string audioID;
    bool isLToSLoad = false;
    bool isShowMask = false;
    /// The title card's lines.
    std::vector<std::string> texts;
    /// The flag that records that the card was shown; empty shows it at every run.
    std::string unlockByMiniGame;
    /// While set the task only succeeds: a dialogue holds the scene.
    bool onDialogue = false;

    static void Describe(Engine::TypeBuilder<JumpScene>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

} // namespace Quarrow::Nodes

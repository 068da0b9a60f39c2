#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/EventArgs.h"
#include "framework/core/screens/IUIParam.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Quarrow {

// The records that the game's events carry and that its flows hand to windows. The framework's event records serve
// the game as they are.
using OrlimGame::PropGetPickedArgs;
using OrlimGame::UsePropInputArgs;

/// A prop was used: which, and whether it is used up.
struct UserPropArgs {
    std::string propID;
    bool isDestroyProp = false;

    static UserPropArgs Create(std::string propID, bool isDestroyProp) { return {std::move(propID), isDestroyProp}; }
    static void Describe(Engine::TypeBuilder<UserPropArgs>& type);
};

/// A scene began: its name, and whether the chapter had never been there.
struct EnterLevelArgs {
    std::string levelName;
    bool isFirstEnter = false;

    static EnterLevelArgs Create(std::string levelName, bool isFirstEnter) {
        return {std::move(levelName), isFirstEnter};
    }
    static void Describe(Engine::TypeBuilder<EnterLevelArgs>& type);
};

/// A flow's wish for a scene load: what to do once the scene is there, before the screen fades back in.
struct LoadSceneArgs {
    Engine::Delegate<void()> onLoadComplete;

    LoadSceneArgs() = default;
    explicit LoadSceneArgs(Engine::Delegate<void()> onLoadComplete) : onLoadComplete(std::move(onLoadComplete)) {}
};

/// What the pick-up effect window shows: where the card starts, in design units, and the prop.
class PropPickEffectHandleArgs : public OrlimGame::IUIParam {
public:
    glm::vec2 screenPos{0};
    std::string propId;

    static std::shared_ptr<PropPickEffectHandleArgs> Create(glm::vec2 screenPos) {
        auto args = std::make_shared<PropPickEffectHandleArgs>();
        args->screenPos = screenPos;
        return args;
    }
};

/// Where the use effect window plays, in design units.
class PropUseEffectHandleArgs : public OrlimGame::IUIParam {
public:
    glm::vec2 screenPos{0};

    static std::shared_ptr<PropUseEffectHandleArgs> Create(glm::vec2 screenPos) {
        auto args = std::make_shared<PropUseEffectHandleArgs>();
        args->screenPos = screenPos;
        return args;
    }
};

/// What the puzzle pop-up shows: how many pieces of the puzzle are found, of how many, and which puzzle.
class PopAchievementPuzzleArgs : public OrlimGame::IUIParam {
public:
    int currentNum = 0;
    int totalNum = 0;
    std::string puzzleID;
};

} // namespace Quarrow

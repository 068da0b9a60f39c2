#pragma once

#include "framework/core/level/BaseLevelManager.h"
#include "game/core/flow/GameArgs.h"

#include <memory>
#include <optional>
#include <string>

namespace OrlimGame {
class SceneLoader;
}

namespace Quarrow {

/// The game's one way to change scenes: a fade to dark, the scene loaded in place of the one before, the caller's
/// action, a fade back and the camera's zoom to its preferred size. Made with Engine::Make.
class LevelManager : public OrlimGame::BaseLevelManager {
public:
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float ZoomSeconds = 0.5f;
    /// The size the camera zooms from after a load from a level into a scene, and after any other load.
    static constexpr float LToSOrthoSize = 12.1f;
    static constexpr float OrthoSize = 7.1f;

    /// Whether the name is that of a scene of the pack: a bare name, never a path.
    static bool HasScene(const std::string& sceneName);

protected:
    /// A `LoadSceneArgs` parameter is kept for the load; no parameter keeps what is kept.
    void OnLoadHandle(const std::string& sceneName, const OrlimGame::AnyValue& levelParam) override;
    /// Loads "Empty" at once, without fades or listeners.
    void OnBackToMenu() override;

private:
    void BeginLoad(const std::string& sceneName);
    void OnLoadComplete();
    void OnLoadFail(std::string reason);
    void ForgetLoader();

    std::shared_ptr<OrlimGame::SceneLoader> _sceneLoader;
    std::optional<LoadSceneArgs> _args;
};

} // namespace Quarrow

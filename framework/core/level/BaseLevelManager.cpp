/*
 * Records each scene request before passing it to the subclass, so a restart can repeat it, and
 * keeps the level service in the run's state, where Visitor reads and replaces it.
 */
#include "framework/core/level/BaseLevelManager.h"

#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"

namespace OrlimGame {

void BaseLevelManager::LoadScene(const std::string& sceneName, const AnyValue& levelParam, bool isLToSLoad) {
    // Both fields are set before the hook, so OnLoadHandle already sees the new SceneName() and
    // IsLToSLoad().
    _sceneName = sceneName;
    _isLToSLoad = isLToSLoad;
    OnLoadHandle(sceneName, levelParam);
}

void BaseLevelManager::RestartScene(const AnyValue& levelParam) {
    if (_sceneName.empty()) {
        return;
    }
    _isLToSLoad = false;
    OnLoadHandle(_sceneName, levelParam);
}

void BaseLevelManager::BackToMenu() {
    OnBackToMenu();
}

const std::shared_ptr<BaseLevelManager>& Visitor::Level() {
    return RunState::Of().Slot<BaseLevelManager>();
}

void Visitor::SetLevel(std::shared_ptr<BaseLevelManager> value) {
    RunState::Of().Slot<BaseLevelManager>() = std::move(value);
}

} // namespace OrlimGame

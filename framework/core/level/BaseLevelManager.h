#pragma once

#include "framework/core/EventCenter.h"
#include "framework/core/EventDispatcher.h"

#include <string>

namespace OrlimGame {

/// The base of the level service, the one place through which the program changes scenes: it remembers the scene
/// asked for and leaves the loading itself (fades, loading screens, the load through the loader service) to its
/// subclass. Made with Engine::Make and stored with Visitor::SetLevel by the launcher.
class BaseLevelManager : public EventDispatcher {
public:
    /// The last scene asked for, also while its load is still running.
    const std::string& SceneName() const { return _sceneName; }
    /// Whether the last load was asked for as one from a level to a scene, for the subclass's choice of fade.
    bool IsLToSLoad() const { return _isLToSLoad; }

    /// Remembers the name and the flag, then hands the load to the subclass. `levelParam` is whatever the subclass
    /// understands.
    void LoadScene(const std::string& sceneName, const AnyValue& levelParam = {}, bool isLToSLoad = false);
    /// Loads the remembered scene again, with the flag cleared; nothing before the first load.
    void RestartScene(const AnyValue& levelParam = {});
    void BackToMenu();

protected:
    virtual void OnLoadHandle(const std::string& sceneName, const AnyValue& levelParam) = 0;
    virtual void OnBackToMenu() = 0;

private:
    std::string _sceneName;
    bool _isLToSLoad = false;
};

} // namespace OrlimGame

/*
 * Makes a loader, starts it and returns it, in the engine's own form or in one built on the
 * application's functions.
 */
#include "framework/core/loading/LoaderEngine.h"

namespace OrlimGame {

std::shared_ptr<SceneObjectLoader> LoaderEngine::LoadUI(const std::string& path) {
    auto loader = Engine::Make<UILoader>(path);
    loader->Start();
    return loader;
}

std::shared_ptr<SceneLoader> LoaderEngine::LoadScene(const std::string& sceneName, Engine::LoadMode loadSceneMode) {
    auto loader = Engine::Make<SceneLoader>(sceneName, loadSceneMode);
    loader->Start();
    return loader;
}

std::shared_ptr<SceneObjectLoader> CustomLoaderEngine::LoadUI(const std::string& path) {
    // The handle is passed without a move, because this object needs it again for the next load.
    auto loader = Engine::Make<CustomUILoader>(uiStartHandle, path);
    loader->Start();
    return loader;
}

std::shared_ptr<SceneLoader> CustomLoaderEngine::LoadScene(const std::string& sceneName,
                                                           Engine::LoadMode loadSceneMode) {
    // This loader still ends in the engine's scene load, once sceneStartHandle has finished.
    auto loader = Engine::Make<CustomSceneLoader>(sceneStartHandle, sceneName, loadSceneMode);
    loader->Start();
    return loader;
}

} // namespace OrlimGame

#pragma once

#include "framework/core/loading/Loaders.h"

#include <memory>
#include <string>

namespace OrlimGame {

/// The one entry for loading interface templates by pack path and scenes by name; each call returns a loader that
/// has already started.
class BaseLoaderEngine {
public:
    virtual ~BaseLoaderEngine() = default;
    virtual std::shared_ptr<SceneObjectLoader> LoadUI(const std::string& path) = 0;
    virtual std::shared_ptr<SceneLoader> LoadScene(const std::string& sceneName, Engine::LoadMode loadSceneMode) = 0;
};

/// Loads through the engine's background loads.
class LoaderEngine : public BaseLoaderEngine {
public:
    std::shared_ptr<SceneObjectLoader> LoadUI(const std::string& path) override;
    std::shared_ptr<SceneLoader> LoadScene(const std::string& sceneName, Engine::LoadMode loadSceneMode) override;
};

/// Loads through functions the application supplies.
class CustomLoaderEngine : public BaseLoaderEngine {
public:
    CustomLoaderEngine(CustomUILoader::StartHandle uiHandle, CustomSceneLoader::StartHandle sceneHandle)
        : uiStartHandle(std::move(uiHandle)), sceneStartHandle(std::move(sceneHandle)) {}
    std::shared_ptr<SceneObjectLoader> LoadUI(const std::string& path) override;
    std::shared_ptr<SceneLoader> LoadScene(const std::string& sceneName, Engine::LoadMode loadSceneMode) override;

private:
    CustomUILoader::StartHandle uiStartHandle;
    CustomSceneLoader::StartHandle sceneStartHandle;
};

} // namespace OrlimGame

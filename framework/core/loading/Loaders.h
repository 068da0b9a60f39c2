#pragma once

#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "engine/resources/SceneLoader.h"
#include "framework/interaction/actions/NodeAction.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class LoadRequest;
class Template;
} // namespace Engine

namespace OrlimGame {

/// The base of every loader: a node action that is started when it is made and completes when its load is done.
class BaseLoader : public NodeAction {};

/// Something that loads, seen by whether it is done.
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual bool IsComplete() const = 0;
};

/// Something that loads a template.
class ISceneObjectLoader {
public:
    virtual ~ISceneObjectLoader() = default;
    /// The loaded template; nothing before completion or when no template is at the path.
    virtual std::shared_ptr<Engine::Template> Asset() const = 0;
};

/// A loader whose result is a template.
class SceneObjectLoader : public BaseLoader, public ISceneObjectLoader, public ILoader {
public:
    bool IsComplete() const override { return NodeAction::IsComplete(); }
};

/// Loads an interface template by pack path in the background, advancing once a frame on the frame hub.
class UILoader : public SceneObjectLoader {
public:
    explicit UILoader(std::string path) : path(std::move(path)) {}
    std::shared_ptr<Engine::Template> Asset() const override;
    const std::string& Path() const { return path; }

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override;

private:
    Engine::Task<> Work();

    std::string path;
    Engine::Routine cacheRoutine;
    std::shared_ptr<Engine::LoadRequest> resourceRequest;
};

/// Loads a scene by name in the background; fails with a reason when there is no such scene.
class SceneLoader : public BaseLoader {
public:
    SceneLoader(std::string sceneName, Engine::LoadMode loadMode)
        : sceneName(std::move(sceneName)), loadMode(loadMode) {}
    const std::string& SceneName() const { return sceneName; }

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override;
    Engine::Task<> Work();

    std::string sceneName;
    Engine::LoadMode loadMode;
    Engine::Routine cacheRoutine;
};

/// A template loader whose work is an application's own function.
class CustomUILoader : public SceneObjectLoader {
public:
    using StartHandle = std::function<Engine::Task<std::shared_ptr<Engine::Template>>(std::string)>;
    CustomUILoader(StartHandle startHandle, std::string path)
        : startHandle(std::move(startHandle)), path(std::move(path)) {}
    std::shared_ptr<Engine::Template> Asset() const override { return asset; }
    const std::string& Path() const { return path; }

protected:
    void OnStartImplement() override;

private:
    Engine::Task<> Work();

    StartHandle startHandle;
    std::string path;
    std::shared_ptr<Engine::Template> asset;
};

/// A scene loader that first awaits an application's own function, then loads as usual.
class CustomSceneLoader : public SceneLoader {
public:
    using StartHandle = std::function<Engine::Task<>(std::string)>;
    CustomSceneLoader(StartHandle startHandle, std::string sceneName, Engine::LoadMode loadMode)
        : SceneLoader(std::move(sceneName), loadMode), startHandle(std::move(startHandle)) {}

protected:
    void OnStartImplement() override;

private:
    Engine::Task<> CustomWork();

    StartHandle startHandle;
};

} // namespace OrlimGame

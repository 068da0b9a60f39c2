#pragma once

#include "engine/core/Completion.h"
#include "engine/core/Ref.h"

#include <deque>
#include <memory>
#include <string>

namespace Engine {

class Resources;
class Scene;
class SceneObject;
class Template;
class TypeRegistry;
class World;

enum class LoadMode { Single, Additive };

/// A scene load in progress: progress from 0 to 1, then the scene, or nothing when it failed. Awaitable.
class SceneLoad {
public:
    const std::string& Name() const { return name; }
    bool IsDone() const { return done.IsDone(); }
    float Progress() const { return progress; }
    Ref<Scene> GetScene() const { return scene; }
    /// Why it failed, when it did.
    const std::string& Failure() const { return failure; }
    Completion<>& Done() { return done; }

private:
    friend class SceneLoader;
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool async = false;
    bool parsed = false;
    float progress = 0;
    Ref<Scene> scene;
    std::string failure;
    std::shared_ptr<void> data;
    Completion<> done;
};

/// Loads scenes by name, single or additive, strictly in request order, even when nobody waits any longer; and makes
/// live copies of templates and objects. Scene names are looked up in the pack's index.
class SceneLoader {
public:
    SceneLoader(World& world, Resources& resources, const TypeRegistry& types);

    /// Completes at the start of the next frame. The file is read on the main thread.
    std::shared_ptr<SceneLoad> Load(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Reads the file in the background; never completes inside the call.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    bool Exists(const std::string& name) const { return Exists(resources, name); }
    /// Whether the pack behind `resources` has a scene of that name.
    static bool Exists(const Resources& resources, const std::string& name);
    /// Runs the loads that are ready, in order; the application calls it at the start of each frame.
    void Step();
    bool Busy() const { return !queue.empty(); }

    /// A live copy of a template or an object, under `parent` or at the roots of the active scene.
    Ref<SceneObject> Instantiate(const Template& original, const Ref<SceneObject>& parent = {});
    Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent = {});

private:
    std::shared_ptr<SceneLoad> Request(const std::string& name, LoadMode mode, bool async);
    void Finish(SceneLoad& load);

    World& world;
    Resources& resources;
    const TypeRegistry& types;
    std::deque<std::shared_ptr<SceneLoad>> queue;
};

} // namespace Engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Layers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class Scene;
class SceneObject;
class TaskScheduler;

/// The live scenes of a run and the life of everything in them: waking, enabling, starting, the per-frame steps
/// and deferred destruction. Owned by the application.
class World {
public:
    World(const Time& time, TaskScheduler& scheduler);
    TaskScheduler& Scheduler() const { return scheduler; }
    const Time& GetTime() const { return time; }
    Layers& GetLayers() { return layers; }
    const Layers& GetLayers() const { return layers; }
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A new scene, empty and made active when no other is.
    Ref<Scene> CreateScene(std::string name);
    Ref<Scene> ActiveScene() const;
    void SetActiveScene(const Ref<Scene>& scene);
    Ref<Scene> FindScene(std::string_view name) const;
    std::vector<Ref<Scene>> Scenes() const;
    /// The scene that holds objects kept across loads; made on first use.
    Ref<Scene> KeptScene();
    /// Moves a root, with its subtree, to the kept scene.
    void KeepAcrossLoads(SceneObject& object);
    /// Disables everything in the scene first, then destroys it.
    void UnloadScene(const Ref<Scene>& scene);

    /// A new active object at the roots of `scene` (the active one by default).
    Ref<SceneObject> CreateObject(std::string name, const Ref<Scene>& scene = {});
    /// Adds an inert object (for instance a fresh copy) to a scene, under a parent or at the roots, then activates it
    /// as its flags say.
    void Place(const std::shared_ptr<SceneObject>& object, const Ref<SceneObject>& parent, const Ref<Scene>& scene);

    /// Adds roots to a scene, all of them first, then activates them in order.
    void AddRoots(const Ref<Scene>& scene, const std::vector<std::shared_ptr<SceneObject>>& roots);

    /// Destroys at the end of the frame in which `delay` seconds of game time have passed; the earliest asked wins.
    void Destroy(const Ref<SceneObject>& object, float delay = 0);
    void Destroy(const Ref<Component>& component, float delay = 0);
    /// Destroys at once: for the run's end and for tests. Hooks run inside the call.
    void DestroyNow(SceneObject& object);

    // Frame steps, called by the application in the order of the frame.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys();
    /// Ends everything: all scenes are unloaded, the kept one too.
    void Clear();

    // Called by scene objects and components.
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void Enable(Component& component);
    void Disable(Component& component);
    void Wake(Component& component);
    void DestroyComponentNow(Component& component);

    /// Runs a hook, catching and logging what it raises with the object's path.
    template <typename F>
    void Guard(Object& object, const char* hook, F&& call);

private:
    /// Queues destruction at the frame's end once `delay` has passed; the earliest request wins.
    template <typename T>
    void AskToDestroy(const Ref<T>& object, float delay);
    void Register(Component& component, int step);
    void Unregister(Component& component, int step);
    void RunStep(int step);
    void CallDestroyHooks(SceneObject& object);
    void MarkDestroyed(SceneObject& object);
    static void ReportError(Object& object, const char* hook, const char* what);

    const Time& time;
    TaskScheduler& scheduler;
    Layers layers;
    std::vector<std::shared_ptr<Scene>> scenes;
    std::weak_ptr<Scene> active;
    std::weak_ptr<Scene> kept;
    std::vector<std::weak_ptr<Component>> startQueue;
    std::vector<std::weak_ptr<Component>> steps[3];
    bool stepping[3] = {false, false, false};
    std::vector<std::weak_ptr<Object>> destroyQueue;
    /// Destroyed objects stay in memory until the next frame's destruction step, past every call running on them.
    std::vector<std::shared_ptr<Object>> graveyard;
};

template <typename F>
void World::Guard(Object& object, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportError(object, hook, error.what());
    } catch (...) {
        ReportError(object, hook, "an unknown error");
    }
}

} // namespace Engine

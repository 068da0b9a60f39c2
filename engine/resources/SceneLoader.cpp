/*
 * Turns a scene name into a live scene in two stages. A request queues a SceneLoad and has its
 * file parsed, at once or in the background; Step later takes parsed loads from the front of the
 * queue and builds them into the world. The parse result travels between the stages in the load's
 * untyped data pointer. Failures take the same route, so a bad name is also reported from Step and
 * not from the request.
 */
#include "engine/resources/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/ObjectReader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

const std::string sceneExtension = ".scene.yaml";

// What reading one scene file gave. An empty node means failure, with the reason in error; early
// carries prefetched assets until they are handed to Resources.
struct Parsed {
    std::optional<Node> node;
    std::string error;
    Resources::Prefetched early;
};

} // namespace

SceneLoader::SceneLoader(World& world, Resources& resources, const TypeRegistry& types)
    : world(world), resources(resources), types(types) {}

bool SceneLoader::Exists(const Resources& resources, const std::string& name) {
    for (const auto& [path, extension] : resources.List()) {
        // A name matches a whole path or its tail after a slash: "Menu" finds "levels/Menu" but
        // not "levels/MainMenu".
        if (extension == sceneExtension && (path == name || path.ends_with("/" + name))) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<SceneLoad> SceneLoader::Load(const std::string& name, LoadMode mode) {
    return Request(name, mode, false);
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name, LoadMode mode) {
    return Request(name, mode, true);
}

std::shared_ptr<SceneLoad> SceneLoader::Request(const std::string& name, LoadMode mode, bool async) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->mode = mode;
    load->async = async;
    // Queued before the file is looked up, so a failing request keeps its place in the order too.
    queue.push_back(load);
    // The scene's file is found by its name in the index: a name from a save never becomes a path.
    std::optional<std::filesystem::path> file;
    for (const auto& [path, extension] : resources.List()) {
        if (extension == sceneExtension && (path == name || path.ends_with("/" + name))) {
            file = resources.Locate(path, {sceneExtension});
            // The first match in the index wins when several folders hold a scene of this name.
            break;
        }
    }
    auto parsed = std::make_shared<Parsed>();
    load->data = parsed;
    if (!file) {
        parsed->error = name.empty() ? "no scene name was given" : "there is no scene \"" + name + "\"";
        // A failed lookup counts as parsed; otherwise it would stay at the front and hold up every
        // load behind it.
        load->parsed = true;
    } else if (async) {
        // The pictures and sounds the scene names are decoded here too, so building it only finishes them.
        Resources& shared = resources;
        // The first function writes only into parsed; the load's own fields change in the second,
        // since Step reads them without a lock.
        resources.RunInBackground(
            [parsed, file = *file, &shared] {
                parsed->node = ReadDataFile(file, parsed->error);
                if (parsed->node) {
                    parsed->early = shared.Prefetch(*parsed->node);
                }
            },
            [load, parsed, &shared] {
                shared.Keep(std::move(parsed->early));
                load->parsed = true;
                load->progress = 0.9f;
            });
    } else {
        parsed->node = ReadDataFile(*file, parsed->error);
        load->parsed = true;
    }
    return load;
}

void SceneLoader::Step() {
    // Loads finish in the order they were asked for: a later one waits for the earlier ones.
    while (!queue.empty() && queue.front()->parsed) {
        auto load = queue.front();
        // Taken off before finishing, so requests made meanwhile join a queue without it; the
        // local pointer keeps the load alive.
        queue.pop_front();
        Finish(*load);
    }
}

void SceneLoader::Finish(SceneLoad& load) {
    auto parsed = std::static_pointer_cast<Parsed>(load.data);
    // The parsed tree is freed when this call ends, even if the caller holds on to the load.
    load.data.reset();
    if (!parsed->node) {
        load.failure = parsed->error;
        Log::Error("scene load failed: {}", load.failure);
        load.progress = 1;
        // Failure completes the load as well, so waiters must look at the scene or the failure
        // text.
        load.done.SetResult();
        return;
    }
    // Old scenes go only after a successful parse: a failed single load leaves them in place.
    if (load.mode == LoadMode::Single) {
        Ref<Scene> keptScene = world.KeptScene();
        for (auto& scene : world.Scenes()) {
            if (!(scene == keptScene)) {
                world.UnloadScene(scene);
            }
        }
    }
    int errors = 0;
    ObjectReader reader(types, resources, world.GetLayers());
    auto roots = reader.Read(*parsed->node, &errors);
    Ref<Scene> scene = world.CreateScene(load.name);
    // Made active before the roots go in, so a lookup of the active scene while they are added
    // finds this one.
    if (load.mode == LoadMode::Single) {
        world.SetActiveScene(scene);
    }
    resources.DropPrefetched();
    world.AddRoots(scene, roots);
    load.scene = scene;
    load.progress = 1;
    load.done.SetResult();
}

Ref<SceneObject> SceneLoader::Instantiate(const Template& original, const Ref<SceneObject>& parent) {
    if (!original.Root()) {
        return {};
    }
    return Instantiate(*original.Root(), parent);
}

Ref<SceneObject> SceneLoader::Instantiate(const SceneObject& original, const Ref<SceneObject>& parent) {
    auto copy = CloneTree(original, types);
    // The clone belongs to no scene until it is placed.
    world.Place(copy, parent, {});
    return Ref<SceneObject>(copy);
}

} // namespace Engine

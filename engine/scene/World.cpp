/*
 * Owns the scenes and drives the life of the objects and components in them. Placing an active
 * object leads to Activate, which wakes and enables components from the top down; Enable lists a
 * component for the steps it uses and queues its first start. The steps pass over a component
 * until RunStarts has started it. Destroy only queues a request, which RunDestroys carries out
 * once it is due, while unloading a scene destroys its objects at once. Hooks may call back into
 * the world, so state flags are set before they run, and activation and deactivation loop over
 * copies.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

World::World(const Time& time, TaskScheduler& scheduler) : time(time), scheduler(scheduler) {}

World::~World() {
    // The hooks that unloading calls can still use the world, since its members are destroyed
    // after this body.
    Clear();
}

void World::ReportError(Object& object, const char* hook, const char* what) {
    Log::Error("{} in {}: {}", object.Label(), hook, what);
}

Ref<Scene> World::CreateScene(std::string name) {
    auto scene = std::make_shared<Scene>(*this, std::move(name));
    scenes.push_back(scene);
    if (active.expired()) {
        active = scene;
    }
    return Ref<Scene>(scene);
}

Ref<Scene> World::ActiveScene() const {
    return Ref<Scene>(active.lock());
}

void World::SetActiveScene(const Ref<Scene>& scene) {
    if (auto pinned = scene.Pin(); pinned && pinned->loaded) {
        active = pinned;
    }
}

Ref<Scene> World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes) {
        if (scene->Name() == name && scene->loaded) {
            return Ref<Scene>(scene);
        }
    }
    return {};
}

std::vector<Ref<Scene>> World::Scenes() const {
    return std::vector<Ref<Scene>>(scenes.begin(), scenes.end());
}

Ref<Scene> World::KeptScene() {
    if (auto scene = kept.lock()) {
        return Ref<Scene>(scene);
    }
    // Made here and not through CreateScene, which could make it the active scene. Only a weak
    // reference is kept, so once the scene is unloaded and let go, the next call makes a new one.
    auto scene = std::make_shared<Scene>(*this, "KeptAcrossLoads");
    scenes.push_back(scene);
    kept = scene;
    return Ref<Scene>(scene);
}

void World::KeepAcrossLoads(SceneObject& object) {
    // Only a whole subtree moves: a child goes with its root.
    SceneObject* root = &object;
    while (auto above = root->parent.lock()) {
        root = above.get();
    }
    auto keptScene = KeptScene().Pin();
    auto from = root->scene.lock();
    if (from == keptScene) {
        return;
    }
    // Holds the root between leaving one list and joining the other, as the list it leaves was its
    // owner.
    auto self = std::static_pointer_cast<SceneObject>(root->shared_from_this());
    if (from) {
        std::erase(from->roots, self);
    }
    keptScene->roots.push_back(self);
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* each = stack.back();
        stack.pop_back();
        each->scene = keptScene;
        for (auto& child : each->children) {
            stack.push_back(child.get());
        }
    }
}

Ref<SceneObject> World::CreateObject(std::string name, const Ref<Scene>& scene) {
    auto object = std::make_shared<SceneObject>(std::move(name));
    Place(object, {}, scene);
    return Ref<SceneObject>(object);
}

// A parent decides the scene; without one the given scene is used, then the active one, then a new
// one named Untitled. Under a parent that is in no scene the object gets none either and, as such
// a parent is never active, stays off. Linking comes before activation, so hooks already see the
// object in its place.
void World::Place(const std::shared_ptr<SceneObject>& object, const Ref<SceneObject>& parent, const Ref<Scene>& scene) {
    std::shared_ptr<Scene> target;
    auto above = parent.Pin();
    if (above) {
        target = above->scene.lock();
    } else {
        target = scene ? scene.Pin() : active.lock();
        if (!target) {
            target = CreateScene("Untitled").Pin();
        }
    }
    object->parent = above;
    std::vector<SceneObject*> stack{object.get()};
    while (!stack.empty()) {
        SceneObject* each = stack.back();
        stack.pop_back();
        each->scene = target;
        for (auto& child : each->children) {
            stack.push_back(child.get());
        }
    }
    if (above) {
        above->children.push_back(object);
    } else if (target) {
        target->roots.push_back(object);
    }
    object->MarkTransformChanged();
    const bool parentOn = above ? above->activeInHierarchy : (target && target->loaded);
    if (parentOn && object->activeSelf) {
        Activate(*object);
    }
}

void World::AddRoots(const Ref<Scene>& scene, const std::vector<std::shared_ptr<SceneObject>>& roots) {
    auto target = scene.Pin();
    if (!target) {
        return;
    }
    // All the roots and their descendants are placed before the first one wakes, so an Awake can
    // reach objects of roots that come later.
    for (const auto& root : roots) {
        std::vector<SceneObject*> stack{root.get()};
        while (!stack.empty()) {
            SceneObject* each = stack.back();
            stack.pop_back();
            each->scene = target;
            for (auto& child : each->children) {
                stack.push_back(child.get());
            }
        }
        target->roots.push_back(root);
    }
    for (const auto& root : roots) {
        // Hooks of earlier roots may have unloaded the scene, or destroyed, switched off or
        // reparented this root, so each is checked when its turn comes.
        if (target->loaded && root->activeSelf && !root->IsDestroyed() && root->parent.expired()) {
            Activate(*root);
        }
    }
}

void World::Wake(Component& component) {
    if (component.awoken || component.IsDestroyed()) {
        return;
    }
    component.awoken = true;
    Guard(component, "Awake", [&] { component.Awake(); });
}

void World::Enable(Component& component) {
    if (component.live || component.IsDestroyed() || component.destroying) {
        return;
    }
    component.live = true;
    // Bit 0 stands for Update, bit 1 for LateUpdate, bit 2 for FixedUpdate: with unusedHooks at 5,
    // binary 101, only step 1 is registered.
    for (int step = 0; step < 3; ++step) {
        if (!(component.unusedHooks & (1u << step))) {
            Register(component, step);
        }
    }
    // Each enable before the start adds an entry; RunStarts skips the extra ones because started
    // is set by then.
    if (!component.started) {
        startQueue.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
    }
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
    if (!component.live) {
        return;
    }
    component.live = false;
    for (int step = 0; step < 3; ++step) {
        Unregister(component, step);
    }
    Guard(component, "OnDisable", [&] { component.OnDisable(); });
    component.Stopped();
}

// Switches on one object and then its children; the caller has to make sure that the parent is on.
// Each component is woken even when disabled, but enabled only when its own flag says so, and one
// component's OnEnable runs before the next one's Awake.
void World::Activate(SceneObject& object) {
    if (!object.activeSelf || object.activeInHierarchy || object.destroying) {
        return;
    }
    auto pin = std::static_pointer_cast<SceneObject>(object.shared_from_this());
    // Set before the hooks so that a script can start routines from its Awake: Script::On tests
    // this flag.
    object.activeInHierarchy = true;
    // Handlers may change the hierarchy, so each step works on a copy and checks again.
    auto components = object.components;
    for (auto& component : components) {
        if (!object.activeInHierarchy) {
            return;
        }
        Wake(*component);
        if (object.activeInHierarchy && component->enabled) {
            Enable(*component);
        }
    }
    auto children = object.children;
    for (auto& child : children) {
        if (!object.activeInHierarchy) {
            return;
        }
        if (child->parent.lock().get() == &object) {
            Activate(*child);
        }
    }
}

// activeSelf is left as it is, so a child that was on by itself comes back when its ancestor is
// activated again, while one switched off stays off.
void World::Deactivate(SceneObject& object) {
    if (!object.activeInHierarchy) {
        return;
    }
    auto pin = std::static_pointer_cast<SceneObject>(object.shared_from_this());
    object.activeInHierarchy = false;
    // A handler may switch the object on again; then its activation has seen to the rest.
    auto components = object.components;
    for (auto& component : components) {
        if (object.activeInHierarchy) {
            return;
        }
        Disable(*component);
    }
    auto children = object.children;
    for (auto& child : children) {
        if (object.activeInHierarchy) {
            return;
        }
        if (child->parent.lock().get() == &object) {
            Deactivate(*child);
        }
    }
}

// slots remembers the component's index in the step's list, with SIZE_MAX for not listed, so
// removal needs no search.
void World::Register(Component& component, int step) {
    if (component.slots[step] != SIZE_MAX) {
        return;
    }
    component.slots[step] = steps[step].size();
    steps[step].push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void World::Unregister(Component& component, int step) {
    size_t slot = component.slots[step];
    if (slot == SIZE_MAX) {
        return;
    }
    component.slots[step] = SIZE_MAX;
    if (slot < steps[step].size()) {
        // The entry is emptied, not erased: erasing would shift the later ones, making their slots
        // wrong and upsetting a pass in progress. RunStep closes the gaps.
        steps[step][slot].reset();
    }
}

void World::RunStep(int step) {
    auto& list = steps[step];
    const unsigned hook = 1u << step;
    {
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{stepping[step] = true};
        // Components enabled during the pass are appended and wait for the next frame.
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            auto component = list[i].lock();
            if (!component || !component->live || !component->started) {
                continue;
            }
            // Held so that the object outlives the hook even if that drops the last other
            // reference to it.
            auto owner = component->owner.lock();
            Guard(*component,
                  step == 0   ? "Update"
                  : step == 1 ? "LateUpdate"
                              : "FixedUpdate",
                  [&] {
                      if (step == 0)
                          component->Update();
                      else if (step == 1)
                          component->LateUpdate();
                      else
                          component->FixedUpdate();
                  });
            // The bit may have been set during the call, in which case the component drops out of
            // this step.
            if (component->unusedHooks & hook) {
                Unregister(*component, step);
            }
        }
    }
    // Compact, keeping the order, and renumber the slots.
    size_t kept = 0;
    // With entries A, empty, C, D, C moves to 1 and D to 2, and the list shrinks to 3. An entry
    // whose component has a different slot is stale and dropped.
    for (size_t i = 0; i < list.size(); ++i) {
        if (auto component = list[i].lock(); component && component->slots[step] == i) {
            component->slots[step] = kept;
            list[kept++] = list[i];
        }
    }
    list.resize(kept);
}

void World::RunStarts() {
    // Starts asked for by starts run in the same pass.
    for (size_t i = 0; i < startQueue.size(); ++i) {
        auto component = startQueue[i].lock();
        if (!component || component->started || !component->live) {
            continue;
        }
        component->started = true;
        auto owner = component->owner.lock();
        Guard(*component, "Start", [&] { component->Start(); });
    }
    // A component that was switched off before its start waits for its next enable.
    startQueue.clear();
}

void World::RunFixedUpdates() {
    RunStep(2);
}
void World::RunUpdates() {
    RunStep(0);
}
void World::RunLateUpdates() {
    RunStep(1);
}

template <typename T>
void World::AskToDestroy(const Ref<T>& object, float delay) {
    auto pinned = object.Pin();
    if (!pinned || pinned->IsDestroyed()) {
        return;
    }
    const double at = time.Now() + std::max(0.0f, delay);
    // A second request can only bring the time forward: asked at 10 with a delay of 5 and at 11
    // with a delay of 2, the object is due at 13. One queue entry is enough, as the time is read
    // from the object.
    if (pinned->destroyQueued) {
        pinned->destroyAt = std::min(pinned->destroyAt, at);
        return;
    }
    pinned->destroyQueued = true;
    pinned->destroyAt = at;
    destroyQueue.push_back(pinned);
}

void World::Destroy(const Ref<SceneObject>& object, float delay) {
    AskToDestroy(object, delay);
}

void World::Destroy(const Ref<Component>& component, float delay) {
    AskToDestroy(component, delay);
}

void World::RunDestroys() {
    // Objects destroyed by the previous call are let go here, so they last until then even with no
    // other holder. The list is moved out first, so graveyard is already empty while their
    // destructors run.
    auto buried = std::move(graveyard);
    graveyard.clear();
    buried.clear();
    // Destroy hooks may ask for more destruction; those wait for the next frame's end unless already due.
    auto queue = std::move(destroyQueue);
    destroyQueue.clear();
    for (auto& weak : queue) {
        auto object = weak.lock();
        if (!object || object->IsDestroyed()) {
            continue;
        }
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object.get())) {
            if (sceneObject->destroyAt > time.Now()) {
                destroyQueue.push_back(weak);
                continue;
            }
            DestroyNow(*sceneObject);
        } else if (auto* component = dynamic_cast<Component*>(object.get())) {
            if (component->destroyAt > time.Now()) {
                destroyQueue.push_back(weak);
                continue;
            }
            DestroyComponentNow(*component);
        }
    }
}

void World::CallDestroyHooks(SceneObject& object) {
    auto components = object.components;
    for (auto& component : components) {
        if (component->awoken && !component->IsDestroyed()) {
            Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
    }
    auto children = object.children;
    for (auto& child : children) {
        CallDestroyHooks(*child);
    }
}

void World::MarkDestroyed(SceneObject& object) {
    auto self = std::static_pointer_cast<SceneObject>(object.shared_from_this());
    for (auto& component : object.components) {
        component->live = false;
        for (int step = 0; step < 3; ++step) {
            Unregister(*component, step);
        }
        component->MarkDestroyed();
        // A destroyed component can still be asked about its object, for as long as anybody holds it.
        component->ownerKept = self;
        component->Stopped();
    }
    object.MarkDestroyed();
    for (auto& child : object.children) {
        MarkDestroyed(*child);
    }
    // The object no longer holds its components, so the two never keep each other alive.
    object.components.clear();
}

void World::DestroyNow(SceneObject& object) {
    if (object.IsDestroyed() || object.destroying) {
        return;
    }
    auto pin = std::static_pointer_cast<SceneObject>(object.shared_from_this());
    std::vector<SceneObject*> stack{&object};
    // The whole subtree is flagged before any hook runs, so Activate refuses every object in it
    // and a hook can't switch one on again.
    while (!stack.empty()) {
        SceneObject* each = stack.back();
        stack.pop_back();
        each->destroying = true;
        for (auto& child : each->children) {
            stack.push_back(child.get());
        }
    }
    // Strong references to the subtree as it was before the hooks, parents ahead of children, so
    // objects that get moved away can be found afterwards.
    std::vector<std::shared_ptr<SceneObject>> subtree;
    std::vector<SceneObject*> walk{&object};
    while (!walk.empty()) {
        SceneObject* each = walk.back();
        walk.pop_back();
        subtree.push_back(std::static_pointer_cast<SceneObject>(each->shared_from_this()));
        for (auto& child : each->children) {
            walk.push_back(child.get());
        }
    }
    Deactivate(object);
    CallDestroyHooks(object);
    MarkDestroyed(object);
    graveyard.push_back(pin);
    // An object that a hook moved out of the subtree escaped: it lives on, as it is where it now is.
    for (auto& each : subtree) {
        if (!each->IsDestroyed()) {
            each->destroying = false;
            auto above = each->parent.lock();
            auto scene = each->scene.lock();
            const bool parentOn = above ? above->activeInHierarchy : (scene && scene->loaded);
            // Activating an escaped parent skips a child that is still flagged; that child's own
            // turn comes later in the list and activates it.
            if (parentOn && each->activeSelf && !each->activeInHierarchy && (!above || !above->destroying)) {
                Activate(*each);
            }
        }
    }
    // The parent is read only now, as a hook may have given the object another one.
    if (auto above = object.parent.lock()) {
        std::erase(above->children, pin);
    } else if (auto scene = object.scene.lock()) {
        std::erase(scene->roots, pin);
    }
}

void World::DestroyComponentNow(Component& component) {
    if (component.IsDestroyed() || component.destroying) {
        return;
    }
    auto pin = std::static_pointer_cast<Component>(component.shared_from_this());
    // Makes Enable refuse the component if a hook tries to switch it back on.
    component.destroying = true;
    Disable(component);
    if (component.awoken) {
        Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    for (int step = 0; step < 3; ++step) {
        Unregister(component, step);
    }
    component.MarkDestroyed();
    // No lasting cycle results, because the owner drops its reference to the component below.
    component.ownerKept = component.owner.lock();
    // Disable returns early for a component that wasn't live, and OnDestroy may start routines, so
    // the stop is repeated here.
    component.Stopped();
    graveyard.push_back(pin);
    if (auto owner = component.owner.lock()) {
        std::erase(owner->components, pin);
    }
}

void World::UnloadScene(const Ref<Scene>& scene) {
    auto pinned = scene.Pin();
    if (!pinned || !pinned->loaded) {
        return;
    }
    // From here on nothing placed in the scene wakes: it would only be dropped with it.
    pinned->loaded = false;
    // Every disable comes before any destroy hook.
    auto roots = pinned->roots;
    for (auto& root : roots) {
        std::vector<SceneObject*> stack{root.get()};
        while (!stack.empty()) {
            SceneObject* each = stack.back();
            stack.pop_back();
            each->destroying = true;
            for (auto& child : each->children) {
                stack.push_back(child.get());
            }
        }
    }
    for (auto& root : roots) {
        Deactivate(*root);
    }
    for (auto& root : roots) {
        CallDestroyHooks(*root);
    }
    // Roots added meanwhile never woke and get no hooks, but go all the same.
    for (auto& root : pinned->roots) {
        MarkDestroyed(*root);
        graveyard.push_back(root);
    }
    pinned->roots.clear();
    pinned->MarkDestroyed();
    std::erase(scenes, pinned);
    if (active.lock() == pinned) {
        active.reset();
        for (auto& other : scenes) {
            // The kept scene is never picked as the replacement; with no other scene left, active
            // stays empty until CreateScene or SetActiveScene fills it.
            if (other != kept.lock()) {
                active = other;
                break;
            }
        }
    }
}

void World::Clear() {
    // A copy, because UnloadScene erases from scenes.
    auto all = scenes;
    for (auto& scene : all) {
        UnloadScene(Ref<Scene>(scene));
    }
    scenes.clear();
    startQueue.clear();
    destroyQueue.clear();
    graveyard.clear();
    for (auto& list : steps) {
        list.clear();
    }
}

} // namespace Engine

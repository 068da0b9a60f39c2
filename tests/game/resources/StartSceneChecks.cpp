/*
 * Checks the launcher of the loaded start scene, and the main camera of every scene in the pack.
 * Each check takes the pack and a list of breaches and appends a line for each fault it finds, so
 * a list left as it was means nothing was found. Four of the five checks begin with FindLauncher
 * and return early when it yields no launcher. StartSceneChecks pairs each check with its title.
 * The checks have internal linkage, so other sources reach them only through that list.
 */
#include "PackCheck.h"
#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/flow/GameLauncher.h"

namespace Quarrow::PackCheck {
namespace {

using namespace Engine;

const char* const startScene = "Scenes/Start";

/// The start scene's launcher, with the file and object it lies in; nothing when the scene was not loaded.
struct Launcher {
    const ObjectFile* file = nullptr;
    const SceneObject* object = nullptr;
    const GameLauncher* launcher = nullptr;
};

// Has three outcomes. If the scene is not loaded, every field is null and no breach is added. If
// the scene has no launcher, the file is set, the launcher is null and one breach is added.
// Otherwise all three are set. Callers need to test only the launcher, because the object is set
// together with it. The pointers are borrowed from the pack and must not outlive it.
Launcher FindLauncher(const LoadedPack& pack, Breaches& breaches) {
    Launcher found;
    found.file = pack.Scene(startScene);
    if (!found.file) {
        return found;
    }
    ForEachObject(found.file->roots, [&found](const SceneObject& object) {
        // The first launcher in visiting order is kept; the walk goes on, but later ones are
        // ignored.
        if (auto launcher = object.GetComponent<GameLauncher>(); launcher && !found.launcher) {
            found.object = &object;
            found.launcher = launcher.TryGet();
        }
    });
    if (!found.launcher) {
        breaches.push_back(found.file->file.Name() + ": has no Quarrow.GameLauncher");
    }
    return found;
}

// Passes null through, so an unset component reference reaches the callers as a null object they
// can report.
const SceneObject* ObjectOf(const Component* component) {
    return component ? &component->Owner() : nullptr;
}

/// The interface the launcher keeps outlives every scene load only below the launcher's object.
void InterfaceUnderLauncher(const LoadedPack& pack, Breaches& breaches) {
    auto [file, object, launcher] = FindLauncher(pack, breaches);
    if (!launcher) {
        return;
    }
    // The two components are turned into their objects here, so all five parts can go through the
    // same IsChildOf test.
    const std::pair<const char*, const SceneObject*> parts[] = {
        {"uiCamera", ObjectOf(launcher->uiCamera.TryGet())}, {"rootCanvas", ObjectOf(launcher->rootCanvas.TryGet())},
        {"viewLayer", launcher->viewLayer.TryGet()},         {"windowLayer", launcher->windowLayer.TryGet()},
        {"topLayer", launcher->topLayer.TryGet()},
    };
    for (const auto& [name, part] : parts) {
        if (!part) {
            // An unset field has no object of its own, so the breach points at the launcher's
            // object; a misplaced part is named itself. The loop goes on either way, so one run
            // lists every bad field.
            breaches.push_back(At(*file, *object, std::string("GameLauncher.") + name + " is not set"));
        } else if (!part->IsChildOf(*object)) {
            breaches.push_back(
                At(*file, *part, std::string("the launcher's ") + name + " is not a child of the launcher's object"));
        }
    }
}

/// The main camera belongs to the start scene alone, and the launcher adapts it as its root camera.
void MainCameraIsRootCamera(const LoadedPack& pack, Breaches& breaches) {
    auto [file, object, launcher] = FindLauncher(pack, breaches);
    if (!launcher) {
        return;
    }
    // The tests below form one chain and yield at most one breach: unset, then wrongly tagged,
    // then wrongly placed.
    const SceneObject* root = ObjectOf(launcher->rootCamera.TryGet());
    if (!root) {
        breaches.push_back(At(*file, *object, "GameLauncher.rootCamera is not set"));
    } else if (root->Tag() != "MainCamera") {
        breaches.push_back(At(*file, *root, "the launcher's rootCamera is not the main camera"));
    } else if (root->IsChildOf(*object)) {
        // What lies below the launcher's object outlives scene loads, so a main camera there would
        // remain beside the one the next scene brings.
        breaches.push_back(At(*file, *root, "the main camera is a child of the launcher's object"));
    }
}

/// The services the launcher's object keeps; those whose classes are still to come are tested once they exist.
void LauncherKeepsServices(const LoadedPack& pack, Breaches& breaches) {
    auto [file, object, launcher] = FindLauncher(pack, breaches);
    if (!launcher) {
        return;
    }
    for (const char* kind : {"Quarrow.HintPool", "Quarrow.PromptManager", "Quarrow.MouseControl", "Quarrow.FPSMgr"}) {
        // A kind without a registered type is skipped silently, so it cannot fail before its class
        // exists.
        if (!HasType(kind)) {
            continue;
        }
        // The launcher's own object is tested first, since the list built below holds only its
        // children. A service counts wherever it lies, on the object or beneath it.
        bool kept = ComponentOf(*object, kind) != nullptr;
        std::vector<std::shared_ptr<SceneObject>> children;
        for (const auto& child : object->Children()) {
            children.push_back(child.Pin());
        }
        ForEachObject(children, [&](const SceneObject& below) { kept = kept || ComponentOf(below, kind); });
        if (!kept) {
            breaches.push_back(At(*file, *object, std::string("the launcher's object keeps no ") + kind));
        }
    }
}

/// The fade and the modal backdrop start clear: an opaque one would hide the first screen.
void FadesStartClear(const LoadedPack& pack, Breaches& breaches) {
    auto [file, object, launcher] = FindLauncher(pack, breaches);
    if (!launcher) {
        return;
    }
    for (const auto& [name, copy] : {std::pair{"darkModalTemplate", launcher->darkModalTemplate},
                                     std::pair{"cameraFacadeTemplate", launcher->cameraFacadeTemplate}}) {
        // A template that is referenced but has no root counts as not set, which also guards the
        // Root() calls below.
        if (!copy || !copy->Root()) {
            breaches.push_back(At(*file, *object, std::string("GameLauncher.") + name + " is not set"));
            continue;
        }
        auto group = copy->Root()->GetComponent<CanvasGroup>();
        // A root without a CanvasGroup is a breach too. The alpha must be exactly 0, so 0.01
        // already fails. The breach names the template's file, because the value is stored there
        // and not in the scene.
        if (!group || group->Alpha() != 0) {
            breaches.push_back(copy->Path() + ".yaml: the root's CanvasGroup alpha is not 0");
        }
    }
}

/// Every scene brings its own main camera, "Empty" too: the start scene's goes with it.
void EverySceneHasMainCamera(const LoadedPack& pack, Breaches& breaches) {
    // The list holds scenes and templates alike. Both are walked, but the test of file.scene lets
    // only scenes be reported.
    for (const auto& file : pack.objects) {
        bool found = false;
        ForEachObject(file.roots, [&found](const SceneObject& object) {
            // Tag and Camera must sit on the same object: a tagged object without a Camera does
            // not count, nor does an untagged camera.
            found = found || (object.Tag() == "MainCamera" && object.GetComponent<Camera>());
        });
        if (file.scene && !found) {
            breaches.push_back(file.file.Name() + ": has no main camera (an object tagged MainCamera with a Camera)");
        }
    }
}

} // namespace

std::vector<Check> StartSceneChecks() {
    return {{"the launcher keeps the interface", InterfaceUnderLauncher},
            {"the main camera is the root camera", MainCameraIsRootCamera},
            {"the launcher keeps its services", LauncherKeepsServices},
            {"the fade and the backdrop start clear", FadesStartClear},
            {"every scene has a main camera", EverySceneHasMainCamera}};
}

} // namespace Quarrow::PackCheck

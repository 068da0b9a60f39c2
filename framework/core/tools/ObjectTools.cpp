/*
 * Switches scene objects on and off, walks their hierarchy, and copies and destroys them.
 * Functions that take a Ref test it first and then work on the object, often through a sibling
 * that takes a plain reference, as SetActive does with Activate and Deactivate. Copying and
 * destroying go through the running application's World, and without an application they do
 * nothing. Destruction is deferred, which is why CleanChildren detaches each child itself.
 */
#include "framework/core/tools/ObjectTools.h"

#include "engine/core/Application.h"
#include "engine/resources/ObjectReader.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace OrlimGame::OrlimTool {
namespace {

Engine::World* RunningWorld() {
    Engine::Application* application = Engine::Application::Current();
    return application ? &application->GetWorld() : nullptr;
}

} // namespace

void Activate(Engine::SceneObject& transform, bool compatibilityMode) {
    transform.SetActive(true);
    if (!compatibilityMode) {
        return;
    }
    auto children = transform.Children();
    // All children are looked at before one is switched on. With A off and B on, a single combined
    // pass would turn A on before meeting B; here both stay as they are.
    for (const auto& child : children) {
        if (child && child->ActiveSelf()) {
            return;
        }
    }
    for (const auto& child : children) {
        if (child) {
            // Each child then judges its own children the same way, so one branch may stop at a
            // level where another goes deeper.
            Activate(*child, true);
        }
    }
}

void Deactivate(Engine::SceneObject& transform) {
    transform.SetActive(false);
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool state, bool compatibilityMode) {
    if (!object) {
        return;
    }
    if (state) {
        Activate(*object, compatibilityMode);
    } else {
        Deactivate(*object);
    }
}

void SetActiveSelf(const Engine::Ref<Engine::SceneObject>& object, bool state) {
    if (object) {
        object->SetActive(state);
    }
}

void SetActiveChildren(const Engine::Ref<Engine::SceneObject>& object, bool state) {
    if (!object) {
        return;
    }
    for (const auto& child : object->Children()) {
        if (child) {
            // Compatibility mode is off, so grandchildren keep their own flags.
            state ? Activate(*child, false) : Deactivate(*child);
        }
    }
}

bool IsActive(const Engine::Ref<Engine::Component>& behaviour) {
    // The reference is tested first because the later tests go through it. An enabled component on
    // an object under a switched-off parent still counts as inactive.
    return behaviour && behaviour->Enabled() && behaviour->Owner().ActiveInHierarchy();
}

bool IsActive(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

bool IsChild(const Engine::Ref<Engine::SceneObject>& parent, const Engine::Ref<Engine::SceneObject>& child) {
    if (!parent || !child) {
        return false;
    }
    // Starts at the child itself, so an object counts as its own child; the walk ends at the top,
    // where Parent() gives an empty reference.
    for (auto current = child; current; current = current->Parent()) {
        if (current == parent) {
            return true;
        }
    }
    return false;
}

std::string GetHierarchy(const Engine::Ref<Engine::SceneObject>& object) {
    if (!object) {
        return "";
    }
    std::string path = object->Name();
    for (auto above = object->Parent(); above; above = above->Parent()) {
        // The walk goes upwards, so each name is put in front: for C under B under A the path
        // grows from C to B\C to A\B\C.
        path = above->Name() + "\\" + path;
    }
    return path;
}

std::string GetUIHierarchy(const Engine::Ref<Engine::SceneObject>& object,
                           const Engine::Ref<Engine::SceneObject>& root) {
    if (!object) {
        return "";
    }
    std::string path = object->Name();
    // Stops before adding the name of `root`: for C under B under A with A as root the result is
    // B/C. If `object` is the root itself, its name is still there and the walk goes on to the
    // top.
    for (auto above = object->Parent(); above && !(above == root); above = above->Parent()) {
        path = above->Name() + "/" + path;
    }
    return path;
}

Engine::Ref<Engine::SceneObject> Instance(const Engine::SceneObject& original,
                                          const Engine::Ref<Engine::SceneObject>& parent) {
    Engine::Application* application = Engine::Application::Current();
    if (!application) {
        return {};
    }
    std::shared_ptr<Engine::SceneObject> copy = Engine::CloneTree(original, application->Types());
    application->GetWorld().Place(copy, parent, {});
    // Comes after Place, so the template's local values are what the copy ends up with under its
    // new parent.
    ResetTransform(*copy, original);
    return Engine::Ref<Engine::SceneObject>(copy);
}

void ResetTransform(Engine::SceneObject& copy, const Engine::SceneObject& original) {
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    auto copyRect = Engine::RectTransform::Of(copy);
    auto originalRect = Engine::RectTransform::Of(original);
    // The rectangle values are copied only when both objects have one; otherwise position,
    // rotation and scale are all that carries over.
    if (copyRect && originalRect) {
        copyRect->SetOffsetMin(originalRect->OffsetMin());
        copyRect->SetOffsetMax(originalRect->OffsetMax());
        copyRect->SetSizeDelta(originalRect->SizeDelta());
    }
}

void ResetRectTransformOffset(Engine::SceneObject& transform) {
    if (auto rect = Engine::RectTransform::Of(transform)) {
        rect->SetOffsetMax({0, 0});
        rect->SetOffsetMin({0, 0});
    }
}

void CleanChildren(const Engine::Ref<Engine::SceneObject>& transform) {
    while (transform && transform->ChildCount() > 0) {
        // Pinned so that the child stays alive between leaving its parent and being handed to
        // DestroyObject.
        std::shared_ptr<Engine::SceneObject> child = transform->Child(0).Pin();
        // This is what ends the loop: destruction waits, so without detaching, the child count
        // would stay above 0 and Child(0) would keep giving the same child.
        child->SetParent({}, true);
        DestroyObject(Engine::Ref<Engine::SceneObject>(child));
    }
}

void DestroyObject(const Engine::Ref<Engine::SceneObject>& object) {
    // With no running application there is no world to ask, and the object is left as it is.
    if (Engine::World* world = RunningWorld(); world && object) {
        world->Destroy(object);
    }
}

void DestroyObject(const Engine::Ref<Engine::Component>& component) {
    if (Engine::World* world = RunningWorld(); world && component) {
        world->Destroy(component);
    }
}

} // namespace OrlimGame::OrlimTool

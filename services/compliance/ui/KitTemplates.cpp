/*
 * Loads templates through the resource service, puts live copies of them under a parent, and holds
 * the per-run state of the kits. LoadInstanceTemplate chains the first two steps and then copies
 * the template root's placement onto the new object. RunSlot hands out slots kept in a service of
 * the current application, and RunState in the header fills a slot with its T the first time it
 * finds it empty.
 */
#include "services/compliance/ui/KitTemplates.h"

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace OrlimGame::WindowKit {
namespace {

/// The kits' state of one run.
struct RunSlots {
    // Each pointer is type-erased so that one map can hold states of unrelated types; a
    // shared_ptr<void> still destroys the T it was made from. References to the values survive a
    // rehash, so RunState can hold its slot while the constructor of T asks for another one.
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots;
};

} // namespace

Engine::Ref<Engine::SceneObject> KitTemplates::Instance(const Engine::SceneObject& original,
                                                        const Engine::Ref<Engine::SceneObject>& parent) {
    return Engine::Service<Engine::SceneLoader>().Instantiate(original, parent);
}

std::shared_ptr<Engine::Template> KitTemplates::LoadTemplate(std::string_view path) {
    return Engine::Service<Engine::Resources>().Load<Engine::Template>(path);
}

Engine::Ref<Engine::SceneObject> KitTemplates::LoadInstanceTemplate(std::string_view path,
                                                                    const Engine::Ref<Engine::SceneObject>& parent) {
    std::shared_ptr<Engine::Template> original = LoadTemplate(path);
    // A missing template and a template without a root end alike, so callers need to test only the
    // returned reference.
    if (!original || !original->Root()) {
        return {};
    }
    Engine::Ref<Engine::SceneObject> copy = Instance(*original->Root(), parent);
    if (copy) {
        ResetTransform(*copy, *original->Root());
    }
    return copy;
}

void KitTemplates::ResetTransform(Engine::SceneObject& current, const Engine::SceneObject& other) {
    current.SetLocalPosition(other.LocalPosition());
    current.SetLocalRotation(other.LocalRotation());
    current.SetLocalScale(other.LocalScale());
    // The rectangle values go on after the plain transform, so they have the last word when both
    // objects are rectangles. If just one of them is, the local values above are all that is
    // copied.
    auto to = Engine::RectTransform::Of(current);
    auto from = Engine::RectTransform::Of(other);
    if (to && from) {
        to->SetAnchors(from->AnchorMin(), from->AnchorMax());
        to->SetPivot(from->Pivot());
        to->SetSizeDelta(from->SizeDelta());
        to->SetAnchoredPosition(from->AnchoredPosition());
    }
}

void KitTemplates::ResetRectTransformOffset(Engine::SceneObject& transform) {
    if (auto rect = Engine::RectTransform::Of(transform)) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    } else {
        ResetPosition(transform);
    }
}

void KitTemplates::ResetPosition(Engine::SceneObject& transform) {
    transform.SetLocalPosition({0, 0, 0});
}

namespace Detail {

// Returned by reference so that the caller can store into the slot. Showable keeps its events here
// too, so even subscribing to one throws when no application is current.
std::shared_ptr<void>& RunSlot(const std::type_info& key) {
    Engine::Application* app = Engine::Application::Current();
    if (!app) {
        throw std::logic_error("a window kit was used while no application runs");
    }
    RunSlots* slots = app->FindService<RunSlots>();
    if (!slots) {
        slots = &app->AddService(std::make_shared<RunSlots>());
    }
    // A key seen for the first time gets a null pointer, which RunState takes as the sign to build
    // the state.
    return slots->slots[std::type_index(key)];
}

bool ScreenIsLandscape() {
    glm::vec2 screen = Engine::Canvas::ScreenSize();
    // A square screen, such as 1000 by 1000, does not count as landscape.
    return screen.x > screen.y;
}

} // namespace Detail
} // namespace OrlimGame::WindowKit

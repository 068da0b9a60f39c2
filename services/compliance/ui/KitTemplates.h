#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace Engine {
class SceneObject;
class Template;
} // namespace Engine

namespace OrlimGame::WindowKit {

/// The template functions a kit's window controller offers: loading templates by path and placing their copies.
struct KitTemplates {
    /// A live copy of `original` under `parent`.
    static Engine::Ref<Engine::SceneObject> Instance(const Engine::SceneObject& original,
                                                     const Engine::Ref<Engine::SceneObject>& parent);
    /// Null for a path with no template.
    static std::shared_ptr<Engine::Template> LoadTemplate(std::string_view path);
    /// A copy of the template at `path` under `parent`, placed as the template is; none when there is no template.
    static Engine::Ref<Engine::SceneObject> LoadInstanceTemplate(std::string_view path,
                                                                 const Engine::Ref<Engine::SceneObject>& parent);
    /// Gives `current` the local position, rotation and scale of `other`, and, when both are interface rectangles,
    /// its anchors, pivot, size and place.
    static void ResetTransform(Engine::SceneObject& current, const Engine::SceneObject& other);
    /// Makes an interface rectangle fill its anchors' span; moves any other object to its parent's origin.
    static void ResetRectTransformOffset(Engine::SceneObject& transform);
    static void ResetPosition(Engine::SceneObject& transform);
};

namespace Detail {
/// A slot of the running application, one per `key`, for the kits' state of the run.
std::shared_ptr<void>& RunSlot(const std::type_info& key);
/// Whether the screen is wider than tall.
bool ScreenIsLandscape();
} // namespace Detail

/// The state of type T of this run, made on first use.
template <typename T>
T& RunState() {
    std::shared_ptr<void>& slot = Detail::RunSlot(typeid(T));
    if (!slot) {
        slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
}

} // namespace OrlimGame::WindowKit

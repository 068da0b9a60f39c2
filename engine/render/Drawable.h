#pragma once

#include "engine/core/Delegate.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawRegistry.h"
#include "engine/render/DrawSink.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace Engine {

/// The box that holds everything a drawer appends, for culling: in its object's space, or in world space.
struct DrawBounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
    bool world = false;
    /// Never culled: for drawers that can't tell.
    bool everywhere = false;
    /// Nothing to draw at all.
    bool empty = false;

    static DrawBounds Everywhere() { return {.everywhere = true}; }
    static DrawBounds Empty() { return {.empty = true}; }
};

/// The base of every component that draws in the world: where it falls in the drawing order, when it last changed,
/// where it lies, and the geometry it appends for each camera that shows its object's layer. It registers with the
/// renderer while it is enabled on an active object, so that drawing never walks the scene.
class Drawable : public Component {
public:
    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string value);
    /// Higher draws on top of lower within a sorting layer.
    int Order() const { return order; }
    void SetOrder(int value);

    /// Moves whenever what it draws may have changed; a frame in which no drawer's version moved is not drawn.
    /// Subclasses that draw shared data (a mesh) fold its changes in.
    virtual uint64_t Version() { return version; }
    /// Where its geometry lies; a drawer whose box falls outside a camera's view isn't asked for it.
    virtual DrawBounds Bounds() { return DrawBounds::Everywhere(); }
    /// Appends what it shows to `sink` for one camera. The sink's transform starts as the object's matrix.
    virtual void Append(DrawSink& sink) = 0;

    /// The place of its sorting layer among `layers`, cached until either changes. An unknown name is logged and
    /// drawn in the first layer.
    int SortingLayerIndex(const SortingLayers& layers);
    const DrawSlot& Slot() const { return slot; }
    DrawSlot& Slot() { return slot; }

    /// True while the last frame drawn showed it through some camera: on a layer that camera shows, inside its view.
    bool IsVisible() const { return visible; }
    /// Told true when a drawn frame shows it and the one before did not, false when a drawn frame no longer shows it
    /// or it is switched off. Runs after the drawing, so its handlers may change the scene.
    Chain<bool> onVisibilityChanged;

    static void Describe(TypeBuilder<Drawable>& type);

protected:
    /// A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;
    /// Call after every change that shows.
    void Changed() { ++version; }

private:
    friend class Renderer;
    void SetVisible(bool value);

    std::string sortingLayer = "Default";
    int order = 0;
    uint64_t version = 1;
    bool visible = false;
    DrawSlot slot;
    SortingLayerCache layerCache;
};

} // namespace Engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ScreenLayer.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine {

class Component;
class Graphic;
class RectTransform;
class SceneObject;

/// One step of a canvas's walk over its objects, in drawing order. The pointers last for the call only.
struct CanvasStep {
    enum Kind {
        /// A graphic to draw, or to test for a touch.
        Draw,
        /// What follows, up to the matching end, is cut to the clip's rectangle or picture.
        Clip,
        EndClip,
    };
    Kind kind = Draw;
    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    /// The mask of a clip.
    Component* clip = nullptr;
    /// The canvas groups' alpha, interactable and blocks-touches above and on the object.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// The root of a tree of interface objects, drawn in screen units over everything (an overlay) or through a camera,
/// ordered among the others by its sort order. It places its own object at the screen's middle, scaled by its
/// scaler, so that the world positions of its objects are screen units (design pixels from the lower left); its
/// rect transform spans the screen in canvas units. Its graphics are drawn, and take touches, in the order of the
/// hierarchy: parents before children, siblings in order. A canvas inside another's tree is placed by its rect
/// transform there and draws that part of the tree by its own sort order.
class Canvas : public ScreenLayer {
public:
    enum class RenderMode { Overlay, Camera };

    /// Through a camera when one is set.
    RenderMode Mode() const;
    /// Screen units per canvas unit.
    float ScaleFactor() const { return scaleFactor; }
    /// The canvas's size in canvas units.
    glm::vec2 Size() const;
    /// The size of the game's screen in design pixels.
    static glm::vec2 ScreenSize();

    /// A screen point (design pixels from the lower left) in the world space of this canvas's objects; nothing
    /// when it falls outside the camera's viewport that shows it.
    std::optional<glm::vec2> ScreenToCanvas(glm::vec2 screenPoint) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
    /// A screen point in the space of `object`'s rectangle (below this canvas); nothing when the object is flat
    /// on the screen or the point is outside the camera's view.
    std::optional<glm::vec2> ScreenToLocal(const SceneObject& object, glm::vec2 screenPoint) const;

    /// Visits its objects in drawing order; inactive ones and nested canvases' trees are left out.
    void Walk(const std::function<void(const CanvasStep&)>& visit) const;
    /// Places its root, refreshes the rectangles, runs the layouts and tells the renderer when anything it draws
    /// changed. The interface runs it at each frame's end; call it for an immediate result.
    void LayOut();
    /// The canvas group values at `object`, from the groups on it and above it.
    static CanvasStep GroupsAt(const SceneObject& object);

    void Append(DrawSink& sink) override;

    /// The nearest canvas on `object` or above it.
    static Ref<Canvas> Of(const SceneObject& object);

    static void Describe(TypeBuilder<Canvas>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceRoot();
    uint64_t Signature() const;

    float scaleFactor = 1;
    uint64_t shownSignature = 0;
};

} // namespace Engine

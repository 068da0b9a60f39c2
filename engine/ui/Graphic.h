#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {

class Canvas;
class DrawSink;
class RectTransform;

/// The base of what a canvas draws: a colour, whether it takes touches, and the geometry it appends in its own
/// rectangle's space. Its canvas draws the graphics in the order of the hierarchy, parents before children and
/// siblings in order, and that is also the order in which they take touches.
class Graphic : public Component {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    /// A second colour that multiplies the first, for the transitions of controls, so that they leave the authored
    /// colour alone.
    const Color& Tint() const { return tint; }
    void SetTint(const Color& value);
    /// Takes touches where it is drawn; one that doesn't lets them through to what lies beneath.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Moves whenever what it draws may have changed.
    uint64_t Version() const { return version; }
    /// Appends its geometry with the sink's transform at its object. `rect` is its rectangle in its object's space and
    /// `alpha` multiplies its colour (the canvas groups above it).
    virtual void Append(DrawSink& sink, const glm::vec4& rect, float alpha) = 0;
    /// Whether a touch at `local` (a point of its rectangle `rect`, in its object's space) lands on it: anywhere in
    /// the rectangle unless a graphic says otherwise.
    virtual bool Hits(glm::vec2 local, const glm::vec4& rect) {
        (void)local;
        (void)rect;
        return true;
    }
    /// Its preferred size for layouts, or a negative value on an axis where it has none.
    virtual glm::vec2 PreferredSize() { return glm::vec2(-1); }

    /// The rect transform of its object; none when the object has none, which draws nothing.
    Ref<RectTransform> Rect() const;
    /// The canvas that draws it: the nearest above it or on its object.
    Ref<Canvas> GetCanvas() const;

    static void Describe(TypeBuilder<Graphic>& type);

protected:
    /// Call after every change that shows.
    void Changed() { ++version; }
    /// The colour it draws with: its colour, its tint and `alpha`.
    Color DrawColor(float alpha) const;
    void OnEnable() override { Changed(); }

private:
    Color color;
    Color tint;
    bool raycastTarget = true;
    uint64_t version = 1;
};

} // namespace Engine

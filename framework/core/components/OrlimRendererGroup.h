#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/tools/BoundsTools.h"

#include <string>
#include <vector>

namespace Engine {
class Drawable;
}

namespace OrlimGame {

/// Drawers changed together: colour, alpha, sorting layer and order, their common box and whether any shows.
/// Empty entries of the list are skipped.
class OrlimRendererGroup : public BaseObject {
public:
    /// Set in the scene; when left empty, the drawers of the object and its active children when it wakes.
    std::vector<Engine::Ref<Engine::Drawable>> rendererList;
    /// Set in the scene; the operations don't read these two.
    Engine::Color colour{1, 1, 1, 1};
    bool updateColour = false;

    /// A sprite's colour; else the colour of the skeleton on the group's object; else white.
    Engine::Color GetColor(const Engine::Ref<Engine::Drawable>& renderer) const;
    /// A sprite's colour, and the colour of the skeleton on the group's object when there is one.
    void SetColour(const Engine::Ref<Engine::Drawable>& renderer, const Engine::Color& value);
    void SetColour(const Engine::Color& value);
    void SetSortingLayer(const std::string& name);
    void SetSortingOrder(int order);
    /// Each drawer keeps its own red, green and blue.
    void SetAlpha(float alpha);
    /// The first drawer's alpha; 0 without drawers.
    float Alpha() const;
    /// The first drawer's box grown over the others'; the empty box when the first entry is missing.
    Bounds RenderBound() const;
    /// Whether some camera showed any of them in the last frame drawn; true without drawers.
    bool IsVisible() const;

    static void Describe(Engine::TypeBuilder<OrlimRendererGroup>& type);

protected:
    void OnAwake() override;
};

} // namespace OrlimGame

#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/LineGeometry.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

/// Draws a line through a list of points, in its object's space or in world space: widths and colours run from its
/// start to its end, and a texture, when given, stretches along it.
class LineRenderer : public Drawable {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Drops points from the end, or adds points at the origin; a count below 0 counts as 0.
    void SetPositionCount(int count);
    /// The point at `index`; the origin, with a log line, for an index out of range.
    glm::vec3 Position(int index) const;
    /// An index out of range is logged and changes nothing.
    void SetPosition(int index, const glm::vec3& value);
    const std::vector<glm::vec3>& Positions() const { return positions; }
    void SetPositions(std::vector<glm::vec3> value);
    /// Points in world units, placed by nothing, rather than in the object's space.
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value);
    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value);
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value);
    const Color& StartColor() const { return startColor; }
    void SetStartColor(const Color& value);
    const Color& EndColor() const { return endColor; }
    void SetEndColor(const Color& value);
    /// Stretched along the line, u from start to end; none draws plain colour.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value);
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode value);

    DrawBounds Bounds() override;
    void Append(DrawSink& sink) override;

    static void Describe(TypeBuilder<LineRenderer>& type);

private:
    void Build();

    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    std::shared_ptr<Texture> texture;
    BlendMode blend = BlendMode::Alpha;
    LineGeometry geometry;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    uint64_t builtAt = 0;
};

} // namespace Engine

#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {

/// Draws a mesh in its object's space with a texture (or plain white) and a colour that multiplies the mesh's own.
class MeshRenderer : public Drawable {
public:
    /// Set in code; changes to the mesh itself show without setting it again.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value);
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value);
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode value);

    uint64_t Version() override;
    DrawBounds Bounds() override;
    void Append(DrawSink& sink) override;

    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    void Build();

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture> texture;
    Color color;
    BlendMode blend = BlendMode::Alpha;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    /// The mesh and its version when last looked at, so that a change to it moves this renderer's version.
    std::shared_ptr<Mesh> seen;
    uint64_t seenVersion = 0;
    uint64_t builtAt = 0;
    uint64_t ownChanges = 0;
};

} // namespace Engine

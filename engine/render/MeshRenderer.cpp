#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> value) {
    mesh = std::move(value);
    Changed();
}

void MeshRenderer::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    Changed();
}

void MeshRenderer::SetColor(const Color& value) {
    color = value;
    Changed();
}

void MeshRenderer::SetBlend(BlendMode value) {
    blend = value;
    Changed();
}

uint64_t MeshRenderer::Version() {
    // Only ever grows: a change of the mesh, or a switch to another, counts as one more change here.
    if (seen != mesh || (mesh && mesh->Version() != seenVersion)) {
        seen = mesh;
        seenVersion = mesh ? mesh->Version() : 0;
        ++ownChanges;
    }
    return Drawable::Version() + ownChanges;
}

void MeshRenderer::Build() {
    const uint64_t now = Version();
    if (builtAt == now) {
        return;
    }
    builtAt = now;
    vertices.clear();
    indices.clear();
    if (!mesh) {
        return;
    }
    const auto& places = mesh->Vertices();
    const bool withUvs = mesh->Uvs().size() == places.size();
    const bool withColors = mesh->Colors().size() == places.size();
    for (size_t i = 0; i < places.size(); ++i) {
        vertices.push_back(
            {places[i], withUvs ? mesh->Uvs()[i] : glm::vec2(0), withColors ? mesh->Colors()[i] * color : color});
    }
    const auto& triangles = mesh->Triangles();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A negative index becomes one far out of range, and its triangle is left out when drawn.
        for (size_t k = 0; k < 3; ++k) {
            const int index = triangles[i + k];
            indices.push_back(index < 0 ? UINT32_MAX : static_cast<uint32_t>(index));
        }
    }
}

DrawBounds MeshRenderer::Bounds() {
    if (!mesh || mesh->Vertices().empty() || mesh->Triangles().size() < 3) {
        return DrawBounds::Empty();
    }
    return {mesh->BoundsMin(), mesh->BoundsMax()};
}

void MeshRenderer::Append(DrawSink& sink) {
    Build();
    sink.SetTexture(texture, blend);
    sink.AddTriangles(vertices, indices);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Drawable>()
        .Field("texture", &MeshRenderer::texture)
        .Field("color", &MeshRenderer::color)
        .Field("blend", &MeshRenderer::blend);
}

} // namespace Engine

#include "engine/render/SpriteRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> value) {
    sprite = std::move(value);
    Changed();
}

void SpriteRenderer::SetColor(const Color& value) {
    color = value;
    Changed();
}

void SpriteRenderer::SetMaterialColor(const Color& value) {
    materialColor = value;
    Changed();
}

void SpriteRenderer::SetDrawMode(DrawMode value) {
    drawMode = value;
    Changed();
}

void SpriteRenderer::SetSize(glm::vec2 value) {
    size = value;
    Changed();
}

void SpriteRenderer::SetFlipX(bool value) {
    flipX = value;
    Changed();
}

void SpriteRenderer::SetFlipY(bool value) {
    flipY = value;
    Changed();
}

void SpriteRenderer::SetSortingLayer(std::string value) {
    sortingLayer = std::move(value);
    Changed();
}

void SpriteRenderer::SetOrder(int value) {
    order = value;
    Changed();
}

void SpriteRenderer::SetBlend(BlendMode value) {
    blend = value;
    Changed();
}

int SpriteRenderer::SortingLayerIndex(const SortingLayers& layers) {
    if (layersCheckedAt != layers.Version() || layerChecked != sortingLayer) {
        layerChecked = sortingLayer;
        layersCheckedAt = layers.Version();
        layerIndex = layers.Find(sortingLayer);
        if (layerIndex < 0) {
            Log::Error("{}: there is no sorting layer \"{}\"", Label(), sortingLayer);
            layerIndex = 0;
        }
    }
    return layerIndex;
}

void SpriteRenderer::ReportTooManyTiles() {
    if (tilesReportedAt != version) {
        tilesReportedAt = version;
        Log::Error("{}: tiling {}x{} units would take more than {} tiles; it is not drawn", Label(), size.x, size.y,
                   maximumTiles);
    }
}

void SpriteRenderer::OnEnable() {
    if (auto registry = DrawRegistry::OfRunningApplication()) {
        registry->Add(*this);
    }
}

void SpriteRenderer::OnDisable() {
    if (auto registry = slot.registry.lock()) {
        registry->Remove(*this);
    }
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Component>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("materialColor", &SpriteRenderer::materialColor)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("order", &SpriteRenderer::order)
        .Field("blend", &SpriteRenderer::blend);
}

} // namespace Engine

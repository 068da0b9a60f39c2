#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class LineRenderer;
}

namespace OrlimGame {

/// One straight segment to draw.
struct DrawLineVO {
    glm::vec3 from{0};
    glm::vec3 to{0};
    Engine::Color color;
};

/// Draws straight single-segment lines, reusing their renderers: cleaning switches them off and drawing switches a
/// free one on before it makes a new one, so that a path can be redrawn whole whenever it changes.
class DrawLine : public BaseObject {
public:
    /// A segment's template; its line renderer has two points.
    Engine::Ref<Engine::SceneObject> lineInstance;
    /// Where segments are made and looked for.
    Engine::Ref<Engine::SceneObject> parent;
    bool useWorldSpace = false;
    float thick = 0.1f;
    std::string sortLayerName;
    int32_t sortOrder = 0;
    /// Every segment renderer known here, in use (switched on) or free; it only grows.
    std::vector<Engine::Ref<Engine::LineRenderer>> cacheLines;

    void DrawLineBy(const DrawLineVO& vo);
    void DrawByPoints(const std::vector<DrawLineVO>& lines);
    /// Switches every segment off; nothing is destroyed.
    void Clean();

    static void Describe(Engine::TypeBuilder<DrawLine>& type);

protected:
    void OnAwake() override;

private:
    Engine::Ref<Engine::LineRenderer> FreeLine() const;
};

/// Describes the line drawing component; after the engine's render types.
void RegisterDrawingTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame

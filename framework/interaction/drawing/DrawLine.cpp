/*
 * Draws segments from a pool of line renderers. Waking fills the pool from the parent's children,
 * drawing takes a switched-off renderer or copies the template, and cleaning switches all of them
 * off for reuse. A renderer's active switch is the only mark of whether it is in use.
 */
#include "framework/interaction/drawing/DrawLine.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/ObjectTools.h"

namespace OrlimGame {

void DrawLine::OnAwake() {
    BaseObject::OnAwake();
    if (!parent) {
        return;
    }
    // Only direct children are looked at; those already switched on count as in use until Clean.
    for (const auto& child : parent->Children()) {
        if (auto line = child->GetComponent<Engine::LineRenderer>()) {
            cacheLines.push_back(line);
        }
    }
}

Engine::Ref<Engine::LineRenderer> DrawLine::FreeLine() const {
    for (const auto& line : cacheLines) {
        // Asks for the segment's own switch, so hiding the parent doesn't make its drawn lines
        // look free. Empty references are passed over.
        if (line && !line->Owner().ActiveSelf()) {
            return line;
        }
    }
    return {};
}

void DrawLine::DrawLineBy(const DrawLineVO& vo) {
    auto line = FreeLine();
    if (line) {
        line->Owner().SetActive(true);
    } else if (lineInstance) {
        auto copy = OrlimTool::Instance(*lineInstance, parent);
        line = copy ? copy->GetComponent<Engine::LineRenderer>() : Engine::Ref<Engine::LineRenderer>();
        if (line) {
            cacheLines.push_back(line);
        }
    }
    // Nothing is drawn when no line is free and there is no template, or its copy has no line
    // renderer.
    if (!line) {
        return;
    }
    // Everything is set again on each draw, as a reused renderer still carries the look of its
    // last segment.
    line->SetUseWorldSpace(useWorldSpace);
    // An empty name means the default layer, which the engine names.
    line->SetSortingLayer(sortLayerName.empty() ? "Default" : sortLayerName);
    line->SetOrder(sortOrder);
    line->SetEndWidth(thick);
    line->SetStartWidth(thick);
    line->SetEndColor(vo.color);
    line->SetStartColor(vo.color);
    if (line->PositionCount() < 2) {
        line->SetPositionCount(2);
    }
    line->SetPosition(0, vo.from);
    line->SetPosition(1, vo.to);
}

void DrawLine::DrawByPoints(const std::vector<DrawLineVO>& lines) {
    // Adds to what is already drawn; call Clean first to redraw. After cleaning 3 lines, drawing 5
    // reuses the 3 and copies the template twice.
    for (const DrawLineVO& vo : lines) {
        DrawLineBy(vo);
    }
}

void DrawLine::Clean() {
    for (const auto& line : cacheLines) {
        if (line) {
            line->Owner().SetActive(false);
        }
    }
}

void DrawLine::Describe(Engine::TypeBuilder<DrawLine>& type) {
    type.Base<BaseObject>()
        .Field("lineInstance", &DrawLine::lineInstance)
        .Field("parent", &DrawLine::parent)
        .Field("useWorldSpace", &DrawLine::useWorldSpace)
        .Field("thick", &DrawLine::thick)
        .Field("sortLayerName", &DrawLine::sortLayerName)
        .Field("sortOrder", &DrawLine::sortOrder)
        .Method("Clean", &DrawLine::Clean);
}

void RegisterDrawingTypes(Engine::TypeRegistry& types) {
    types.Register<DrawLine>("DrawLine");
}

} // namespace OrlimGame

/*
 * Applies one change to a list of drawers and answers questions about them as a whole. The list is
 * settled when the component wakes, and the other methods walk it. Colour goes through GetColor
 * and SetColour, which treat sprites directly and otherwise turn to a skeleton on the group's own
 * object; SetAlpha is built on both.
 */
#include "framework/core/components/OrlimRendererGroup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"

namespace OrlimGame {

void OrlimRendererGroup::OnAwake() {
    BaseObject::OnAwake();
    // A list set in the scene wins. A gathered list is filled once, so drawers added below the
    // object later are not in it.
    if (rendererList.empty()) {
        rendererList = Owner().GetComponentsInChildren<Engine::Drawable>();
    }
}

Engine::Color OrlimRendererGroup::GetColor(const Engine::Ref<Engine::Drawable>& renderer) const {
    if (auto sprite = renderer.As<Engine::SpriteRenderer>()) {
        return sprite->GetColor();
    }
    // The skeleton is looked for on the group's object, not on the drawer's.
    if (auto skeleton = Owner().GetComponent<Engine::Skeleton>()) {
        return skeleton->GetColor();
    }
    return {1, 1, 1, 1};
}

void OrlimRendererGroup::SetColour(const Engine::Ref<Engine::Drawable>& renderer, const Engine::Color& value) {
    if (auto sprite = renderer.As<Engine::SpriteRenderer>()) {
        sprite->SetColor(value);
    }
    if (auto skeleton = Owner().GetComponent<Engine::Skeleton>()) {
        skeleton->SetColor(value);
    }
}

void OrlimRendererGroup::SetColour(const Engine::Color& value) {
    for (const auto& renderer : rendererList) {
        if (renderer) {
            SetColour(renderer, value);
        }
    }
}

void OrlimRendererGroup::SetSortingLayer(const std::string& name) {
    for (const auto& renderer : rendererList) {
        if (renderer) {
            renderer->SetSortingLayer(name);
        }
    }
}

void OrlimRendererGroup::SetSortingOrder(int order) {
    for (const auto& renderer : rendererList) {
        if (renderer) {
            renderer->SetOrder(order);
        }
    }
}

void OrlimRendererGroup::SetAlpha(float alpha) {
    for (const auto& renderer : rendererList) {
        if (renderer) {
            // Reads each colour back before writing it: a red (1, 0, 0, 1) with alpha 0.5 becomes
            // (1, 0, 0, 0.5).
            SetColour(renderer, GetColor(renderer).WithAlpha(alpha));
        }
    }
}

float OrlimRendererGroup::Alpha() const {
    for (const auto& renderer : rendererList) {
        // Skips to the first entry that is set, unlike RenderBound, which looks only at the front
        // one.
        if (renderer) {
            return GetColor(renderer).a;
        }
    }
    return 0;
}

Bounds OrlimRendererGroup::RenderBound() const {
    if (rendererList.empty() || !rendererList.front()) {
        return {};
    }
    // The front entry's box is the seed that the others enlarge, so no default box gets mixed into
    // the result.
    Bounds bounds = OrlimTool::WorldBounds(*rendererList.front());
    for (size_t i = 1; i < rendererList.size(); ++i) {
        if (rendererList[i]) {
            bounds.Encapsulate(OrlimTool::WorldBounds(*rendererList[i]));
        }
    }
    return bounds;
}

bool OrlimRendererGroup::IsVisible() const {
    // Only a list with no entries counts as visible; a list whose entries are all empty falls
    // through to false.
    if (rendererList.empty()) {
        return true;
    }
    for (const auto& renderer : rendererList) {
        if (renderer && renderer->IsVisible()) {
            return true;
        }
    }
    return false;
}

void OrlimRendererGroup::Describe(Engine::TypeBuilder<OrlimRendererGroup>& type) {
    type.Base<BaseObject>()
        .Field("rendererList", &OrlimRendererGroup::rendererList)
        .Field("colour", &OrlimRendererGroup::colour)
        .Field("updateColour", &OrlimRendererGroup::updateColour);
}

} // namespace OrlimGame

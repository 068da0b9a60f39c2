/*
 * Fades an object by two routes: skeletons through their colour, the rest through a canvas group.
 */
#include "framework/core/components/OrlimCanvasGroup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/ui/CanvasGroup.h"

namespace OrlimGame {

void OrlimCanvasGroup::SetAlpha(float value) {
    currentAlpha = value;
    for (const auto& skeleton : Owner().GetComponentsInChildren<Engine::CanvasSkeleton>()) {
        Engine::SceneObject& holder = skeleton->Owner();
        // A group added by an earlier call is found again here, so repeated calls don't pile up
        // groups.
        auto group = holder.GetComponent<Engine::CanvasGroup>();
        if (!group) {
            group = holder.AddComponent<Engine::CanvasGroup>();
        }
        // The skeleton already carries the alpha in its colour; a group above it would fade it a
        // second time.
        group->SetIgnoreParentGroups(true);
        group->SetInteractable(true);
        skeleton->SetColor(skeleton->GetColor().WithAlpha(value));
    }
    if (auto group = Owner().GetComponentInChildren<Engine::CanvasGroup>()) {
        group->SetAlpha(value);
    }
}

void OrlimCanvasGroup::Describe(Engine::TypeBuilder<OrlimCanvasGroup>& type) {
    type.Base<BaseObject>()
        .Field("alpha", &OrlimCanvasGroup::alpha)
        .Field("currentAlpha", &OrlimCanvasGroup::currentAlpha)
        .Method("SetAlpha", &OrlimCanvasGroup::SetAlpha);
}

} // namespace OrlimGame

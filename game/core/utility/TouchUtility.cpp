/*
 * Forwards screen-point picking to the framework's tools, so that the typed templates in the
 * header and other game code share one entry point.
 */
#include "game/core/utility/TouchUtility.h"

#include "engine/input/PointerEvent.h"
#include "framework/core/tools/PickTools.h"

namespace Quarrow {

TouchUtility::Objects TouchUtility::PickObjects(glm::vec2 screenPos, const Engine::Ref<Engine::Camera>& camera,
                                                int32_t layerMask) {
    return OrlimGame::OrlimTool::PickObjects2D(screenPos, camera, layerMask);
}

TouchUtility::Objects TouchUtility::PickObjectUIs(glm::vec2 screenPos) {
    return OrlimGame::OrlimTool::PickObjectUIs(screenPos);
}

bool TouchUtility::IsTouchedUI(glm::vec2 screenPos) {
    return OrlimGame::OrlimTool::IsTouchedUI(screenPos);
}

bool TouchUtility::IsLeftMouseClick(const Engine::PointerEvent& pointerEvent) {
    // Tests only which button the event carries, not whether it was pressed, released or clicked.
    return pointerEvent.button == 0;
}

} // namespace Quarrow

/*
 * Turns the back key and a touch on the backdrop into a close request to the owning view, and maps
 * depth to sibling order.
 */
#include "framework/core/screens/OrlimWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/screens/View.h"

namespace OrlimGame {

void OrlimWindow::Close(bool useEffect) {
    if (auto owner = Owner().Pin(); owner && !owner->IsDestroyed()) {
        owner->Close(useEffect);
    }
}

void OrlimWindow::OnBack() {
    OrlimScreen::OnBack();
    Close(true);
}

// With the default closeIfTouchOutside of false the touch does nothing.
void OrlimWindow::OnClickModalHandle() {
    if (CloseIfTouchOutside()) {
        Close(true);
    }
}

int OrlimWindow::Depth() const {
    return GetComponent<Engine::RectTransform>() ? Asset()->SiblingIndex() : 0;
}

void OrlimWindow::SetDepth(int depth) {
    if (GetComponent<Engine::RectTransform>()) {
        Asset()->SetSiblingIndex(depth);
    }
}

} // namespace OrlimGame

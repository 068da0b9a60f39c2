/*
 * Opens and closes the one shared mask window through the window service, doing nothing unless
 * both the window and logic services are present.
 */
#include "game/content/behaviour/states/SceneMask.h"

#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "game/interface/windows/MaskWindow.h"

namespace Quarrow::Nodes {

using OrlimGame::Visitor;

bool SceneMask::Open() {
    if (!Visitor::Window() || !Visitor::Logic()) {
        return false;
    }
    Visitor::Window()->Open(MaskWindow::Instance());
    // PlayAnim keeps this result to know whether it has a mask to close.
    return true;
}

void SceneMask::Close() {
    if (Visitor::Window() && Visitor::Logic()) {
        Visitor::Window()->Close(MaskWindow::Instance(), true);
    }
}

} // namespace Quarrow::Nodes

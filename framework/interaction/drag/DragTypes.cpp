/*
 * Gives the drag components and their members the names under which the engine's type registry
 * knows them. Each Describe names the class's base and adds only its own members, so what the drag
 * inputs share is listed once, under OrlimDragInput. The names are plain strings, separate from
 * the C++ identifiers: renaming a member leaves its described name as it was.
 */
#include "framework/interaction/drag/DragTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/interaction/drag/OrlimDragAndDrop.h"
#include "framework/interaction/drag/OrlimDragArea.h"
#include "framework/interaction/drag/OrlimDragAround.h"
#include "framework/interaction/drag/OrlimDragScrollView.h"

namespace OrlimGame {

void OrlimDragInput::Describe(Engine::TypeBuilder<OrlimDragInput>& type) {
    type.Base<OrlimUIInput>()
        .Field("autoFindCanvas", &OrlimDragInput::autoFindCanvas)
        .Field("renderCanvas", &OrlimDragInput::renderCanvas)
        .Field("allowMultiDrag", &OrlimDragInput::allowMultiDrag)
        .Field("controlEnable", &OrlimDragInput::controlEnable)
        .Field("dragFingerId", &OrlimDragInput::dragFingerId)
        .Field("canvasRect", &OrlimDragInput::canvasRect);
}

// Lists settings, events and the methods made available by name. mTransform, originalPos and
// offset are left out: OrlimDragAndDrop works them out itself, at awake and during a drag.
void OrlimDragAndDrop::Describe(Engine::TypeBuilder<OrlimDragAndDrop>& type) {
    type.Base<OrlimDragInput>()
        .Field("cloneOnDrag", &OrlimDragAndDrop::cloneOnDrag)
        .Field("useOffset", &OrlimDragAndDrop::useOffset)
        .Field("dropLayerMask", &OrlimDragAndDrop::dropLayerMask)
        .Field("checkAnchor", &OrlimDragAndDrop::checkAnchor)
        .Field("dragTarget", &OrlimDragAndDrop::dragTarget)
        .Field("onDragBegin", &OrlimDragAndDrop::onDragBegin)
        .Field("onDrag", &OrlimDragAndDrop::onDrag)
        .Field("onDragEnd", &OrlimDragAndDrop::onDragEnd)
        .Field("dragColl", &OrlimDragAndDrop::dragColl)
        .Method("ResetToOriginalPos", &OrlimDragAndDrop::ResetToOriginalPos)
        .Method("OnDragStart", &OrlimDragAndDrop::OnDragStart)
        .Method("OnDragMove", &OrlimDragAndDrop::OnDragMove)
        .Method("OnDragEnd", &OrlimDragAndDrop::OnDragEnd);
}

void OrlimDragAround::Describe(Engine::TypeBuilder<OrlimDragAround>& type) {
    type.Base<OrlimDragInput>()
        .Field("offsetAngleZ", &OrlimDragAround::offsetAngleZ)
        .Field("aroundAnchor", &OrlimDragAround::aroundAnchor)
        .Field("fixAngle", &OrlimDragAround::fixAngle);
}

void OrlimDragArea::Describe(Engine::TypeBuilder<OrlimDragArea>& type) {
    type.Base<OrlimDragInput>().Field("offset", &OrlimDragArea::offset).Field("size", &OrlimDragArea::size);
}

// Built on BaseObject rather than OrlimDragInput, so the canvas, multi-drag and finger fields
// described above are not part of this description.
void OrlimDragScrollView::Describe(Engine::TypeBuilder<OrlimDragScrollView>& type) {
    type.Base<BaseObject>().Field("scrollView", &OrlimDragScrollView::scrollView);
}

void RegisterDragTypes(Engine::TypeRegistry& types) {
    // OrlimDragInput goes in ahead of the three classes whose Describe names it as their base.
    types.Register<OrlimDragInput>("OrlimDragInput");
    types.Register<OrlimDragAndDrop>("OrlimDragAndDrop");
    types.Register<OrlimDragAround>("OrlimDragAround");
    types.Register<OrlimDragArea>("OrlimDragArea");
    types.Register<OrlimDragScrollView>("OrlimDragScrollView");
}

} // namespace OrlimGame

/*
 * Moves a message box to either end of its siblings and registers its members by name with the
 * engine's type description.
 */
#include "services/account/ALMessageBox.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace FennicGameService::UserLogin {

void ALMessageBox::SetTopDepth() {
    Owner().SetAsLastSibling();
}

void ALMessageBox::SetBottomDepth() {
    Owner().SetSiblingIndex(0);
}

void ALMessageBox::Describe(Engine::TypeBuilder<ALMessageBox>& type) {
    // `target` is not declared in ALMessageBox itself but inherited; it is registered here along
    // with the box's own fields.
    type.Base<ALBaseObject>()
        .Field("target", &ALMessageBox::target)
        .Field("boxName", &ALMessageBox::boxName)
        .Field("boxInfo", &ALMessageBox::boxInfo)
        .Field("messageInfo", &ALMessageBox::messageInfo)
        .Method("OpenMessageBox", &ALMessageBox::OpenMessageBox)
        .Method("CloseMessageBox", &ALMessageBox::CloseMessageBox);
}

} // namespace FennicGameService::UserLogin

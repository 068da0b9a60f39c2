#include "services/compliance/ui/AntiUIAutoFix.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace OrlimGame::AntiAddiction {

void AntiUIAutoFix::UpdateSize() {
    // The game is always running here, so the screen's shape is always taken, for a hidden panel too.
    isHorizontal = WindowKit::Detail::ScreenIsLandscape();
    auto rect = Engine::RectTransform::Of(Owner());
    if (!rect) {
        return;
    }
    const AnchorData& anchors = isHorizontal ? horizontalData : verticalData;
    rect->SetAnchors(anchors.anchorMin, anchors.anchorMax);
}

void AntiUIAutoFix::Describe(Engine::TypeBuilder<AntiUIAutoFix>& type) {
    type.Base<AntiBaseObject>()
        .Field("horizontalData", &AntiUIAutoFix::horizontalData)
        .Field("verticalData", &AntiUIAutoFix::verticalData)
        .Field("isHorizontal", &AntiUIAutoFix::isHorizontal)
        .Method("UpdateSize", &AntiUIAutoFix::UpdateSize);
}

} // namespace OrlimGame::AntiAddiction

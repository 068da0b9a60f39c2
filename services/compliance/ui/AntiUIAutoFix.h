#pragma once

#include "services/compliance/ui/AntiKit.h"

#include <glm/glm.hpp>

namespace OrlimGame::AntiAddiction {

/// The anchors of a rectangle for one shape of the screen.
struct AnchorData {
    glm::vec2 anchorMin{0};
    glm::vec2 anchorMax{1};

    static void Describe(Engine::TypeBuilder<AnchorData>& type) {
        type.Field("anchorMin", &AnchorData::anchorMin).Field("anchorMax", &AnchorData::anchorMax);
    }
};

/// Switches its rectangle's anchors between a landscape and a portrait set, by the screen's shape.
class AntiUIAutoFix : public AntiBaseObject {
public:
    AnchorData horizontalData;
    AnchorData verticalData;
    bool isHorizontal = true;

    /// Takes the screen's shape, then its anchors.
    void UpdateSize();

    static void Describe(Engine::TypeBuilder<AntiUIAutoFix>& type);

protected:
    void OnStart() override { UpdateSize(); }
};

} // namespace OrlimGame::AntiAddiction

#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Cuts what its object's children draw to its rectangle; touches outside it miss them too. For scroll views.
class RectMask : public Component {
public:
    static void Describe(TypeBuilder<RectMask>& type);
};

/// Cuts what its object's children draw to where the picture of the image on its object is at least half opaque;
/// touches are cut to its rectangle. The image itself may be hidden.
class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

    static void Describe(TypeBuilder<Mask>& type);

private:
    bool showMaskGraphic = true;
};

} // namespace Engine

#pragma once

#include "game/core/scene/clickables/Clickable.h"

#include <string>
#include <vector>

namespace Quarrow {

/// A way out of the scene: a press loads another scene, the first time in a chapter through the title card.
class JumpScene : public Clickable {
public:
    std::string targetLevel;
    /// Played before the load; empty for none.
    std::string audioID;
    /// Lets the load start the camera at its larger zoom.
    bool isLToSLoad = false;
    bool isShowMask = false;
    /// The title card's three texts.
    std::vector<std::string> texts{"", "", ""};
    /// The scene that the title card leads to.
    std::string targetScene;
    /// The flag that records that the card was shown.
    std::string unlockByMiniGame;
    /// While set, a press does nothing: a dialogue must end first.
    bool onDialogue = false;

    void IsOnDialogue(bool value) { onDialogue = value; }

    static void Describe(Engine::TypeBuilder<JumpScene>& type);

protected:
    void OnAwake() override;
    void OnClickDown() override;
};

} // namespace Quarrow

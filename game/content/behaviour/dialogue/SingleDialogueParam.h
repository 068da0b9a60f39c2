#pragma once

#include "game/content/behaviour/dialogue/SharedClickable.h"
#include "game/interface/widgets/bubbles/DialogueLogic.h"

#include <string>

namespace Quarrow::Nodes {

/// One line of a dialogue with several talkers: its id, whose group it joins, its side and its anchor.
struct SingleDialogueParam {
    std::string dialogue;
    std::string talker;
    DialogueLogic::ETalkerDirection direction = DialogueLogic::ETalkerDirection::LeftBottom;
    SharedTransform displayAnchor;
    bool isUIPos = false;

    static void Describe(Engine::TypeBuilder<SingleDialogueParam>& type);
};

} // namespace Quarrow::Nodes

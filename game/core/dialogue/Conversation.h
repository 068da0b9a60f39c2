#pragma once

#include "game/core/dialogue/DialogueCfg.h"
#include "game/interface/widgets/bubbles/DialogueLogic.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Quarrow {

/// One queued line of a dialogue: its row, where and on which side its bubble opens, and whose group it joins.
struct Conversation {
    DialogueVO dialogueVo;
    /// A screen point, or an interface world position when `isUIPos`.
    glm::vec3 screenPos{0};
    DialogueLogic::ETalkerDirection direction = DialogueLogic::ETalkerDirection::LeftBottom;
    std::string talker;
    bool isUIPos = false;
};

/// What a dialogue event carries: a line's text id, where it shows and on which side.
struct DialogueArgs {
    std::string localizationKey;
    glm::vec2 displayPos{0};
    DialogueLogic::ETalkerDirection direction = DialogueLogic::ETalkerDirection::LeftBottom;

    static std::shared_ptr<DialogueArgs> Create(std::string localizationKey, glm::vec2 displayPos,
                                                DialogueLogic::ETalkerDirection direction) {
        return std::make_shared<DialogueArgs>(DialogueArgs{std::move(localizationKey), displayPos, direction});
    }
};

} // namespace Quarrow

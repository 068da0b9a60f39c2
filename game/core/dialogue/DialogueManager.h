#pragma once

#include "engine/core/Object.h"
#include "game/core/dialogue/Conversation.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace OrlimGame {
class NodeAction;
}

namespace Quarrow {

namespace Nodes {
struct SingleDialogueParam;
}

/// Plays dialogues: turns dialogue ids into a queue of lines, shows the first at once and the next at each Next,
/// from a tap or after a delay, as bubbles of the dialogue window. One per run, through `Visitor::Dialogue()`.
class DialogueManager : public Engine::Object {
public:
    using ETalkerDirection = DialogueLogic::ETalkerDirection;
    static constexpr float AutoNextDialogueInterval = 2.0f;
    /// The delay between lines of the form with several anchors.
    static constexpr float MultiAnchorInterval = 1.0f;

    /// Clears the dialogue and every bubble whenever a level load is requested; once, at start-up.
    void Init();

    /// Line k at anchor k modulo the anchors' count, opening to the right of an anchor right of the world's
    /// centre and to the left otherwise; `direction` does not apply.
    void StartDialogue(const std::vector<std::string>& dialogueIDs, const std::vector<glm::vec3>& positionAnchors,
                       bool isUIPos, ETalkerDirection direction, const std::string& talker, bool autoDialogue);
    /// Every line at one world anchor.
    void StartDialogue(const std::vector<std::string>& dialogueIDs, const glm::vec3& positionAnchor, bool isUIPos,
                       ETalkerDirection direction, const std::string& talker, bool autoDialogue);
    /// One line for each entry, with its own talker, side and anchor.
    void StartDialogue(const std::vector<Nodes::SingleDialogueParam>& param, bool autoDialogue);
    /// A single line, never advanced by itself; the anchor is a world point unless `isUIPos`.
    void StartDialogue(const std::string& dialogueID, const glm::vec3& anchor, bool isUIPos, ETalkerDirection direction,
                       const std::string& talker);

    /// Shows the next line, first re-arming the automatic advance of `value` seconds when it is on; true when a
    /// line was shown.
    bool Next(float value);
    bool HasNextDialogue() const;
    /// Empties the queue and stops the automatic advance.
    void ClearDialogue();
    void ShowDialogue(const std::string& key, const glm::vec3& pos, bool isUIPos, ETalkerDirection direction,
                      const std::string& talker);

    const std::vector<Conversation>& Conversations() const { return _conversations; }
    int Index() const { return _index; }

private:
    void Begin(bool autoDialogue, float interval);
    void OnChangeLevel();
    void StopAutoTask();

    std::vector<Conversation> _conversations;
    std::vector<DialogueVO> _cacheVos;
    int _index = -1;
    Conversation _tmpConversation;
    std::shared_ptr<OrlimGame::NodeAction> _autoTask;
    bool _autoDialogue = false;
    bool inited = false;
};

} // namespace Quarrow

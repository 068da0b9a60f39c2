#pragma once

#include <memory>
#include <vector>

namespace Quarrow {

class DialogueLogic;

/// The bubbles of one talker, newest first: the newest stays still for a while, then they all float up and
/// sideways and fade, an older one hurrying when the one below comes too close.
class DialogueGroup {
public:
    static constexpr float PopOutSpeedY = 200.0f;
    static constexpr float PopOutSpeedX = 20.0f;
    static constexpr float PopOutAlphaSpeed = 0.2f;
    static constexpr float DialogueDisplayTime = 2.2f;
    /// Closer than this, in interface units, an older bubble rises three times as fast.
    static constexpr float MinGap = 20.0f;

    int DialogueCount() const { return static_cast<int>(_dialogueLogics.size()); }
    const std::vector<std::shared_ptr<DialogueLogic>>& Dialogues() const { return _dialogueLogics; }

    /// The bubble becomes the newest; it pops up from nothing and the group's waiting time starts again.
    void AddDialogue(std::shared_ptr<DialogueLogic> logic);
    /// Sends every bubble back to its pool.
    void ClearDialogues();
    /// One step, once a frame after the frame's updates; bubbles that have faded go back to their pool.
    void OnUpdate();

private:
    void Move(size_t index, float smoothDelta, float delta);

    std::vector<std::shared_ptr<DialogueLogic>> _dialogueLogics;
    std::vector<std::shared_ptr<DialogueLogic>> _deleteLogics;
    float _stayTime = 0;
};

} // namespace Quarrow

#pragma once

#include "engine/behaviour/BehaviourTask.h"
#include "engine/input/PointerEvent.h"
#include "game/content/behaviour/dialogue/SharedClickable.h"
#include "game/content/behaviour/dialogue/SingleDialogueParam.h"

#include <string>
#include <vector>

namespace Quarrow::Nodes {

/// The base of the tasks that play a queue of lines through the dialogue service: each click-down on the
/// clickable advances, and the task succeeds once the last line is on screen.
class BaseDialogueTask : public Engine::ActionTask {
public:
    SharedClickable clickable;
    Engine::Shared<bool> autoDialogue = false;

    bool IsStart() const { return _isStart; }
    bool IsComplete() const { return _isComplete; }

    static void Describe(Engine::TypeBuilder<BaseDialogueTask>& type);

protected:
    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    /// Hands this task's lines to the dialogue service.
    virtual void OnStartDialogue() = 0;

private:
    void StartDialogue();
    void CheckComplete();
    void OnClickDown(const Engine::PointerEvent& eventData);

    Engine::Ref<Clickable> _listened;
    bool _isStart = false;
    bool _isComplete = false;
};

/// Every line at one anchor, on one side.
class Dialogue : public BaseDialogueTask {
public:
    std::vector<std::string> dialogues;
    std::string talker;
    DialogueLogic::ETalkerDirection direction = DialogueLogic::ETalkerDirection::LeftBottom;
    SharedTransform displayAnchor;
    bool isUIPos = false;

    static void Describe(Engine::TypeBuilder<Dialogue>& type);

protected:
    void OnStartDialogue() override;
};

/// The lines at the anchors in turn, each opening away from the middle of the world.
class DialogRandom : public BaseDialogueTask {
public:
    std::vector<std::string> dialogues;
    std::string talker;
    DialogueLogic::ETalkerDirection direction = DialogueLogic::ETalkerDirection::LeftBottom;
    std::vector<SharedTransform> displayAnchor;
    bool isUIPos = false;

    static void Describe(Engine::TypeBuilder<DialogRandom>& type);

protected:
    void OnStartDialogue() override;
};

/// Lines of several talkers, each with its own side and anchor.
class MultipleDialogue : public BaseDialogueTask {
public:
    using SingleDialogueParam = Nodes::SingleDialogueParam;

    std::vector<SingleDialogueParam> param;

    static void Describe(Engine::TypeBuilder<MultipleDialogue>& type);

protected:
    void OnStartDialogue() override;
};

} // namespace Quarrow::Nodes

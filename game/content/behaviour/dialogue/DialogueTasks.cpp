/*
 * Plays dialogue lines from a behaviour tree through the shared dialogue service. The base task
 * listens for clicks from OnStart to OnEnd, starts the dialogue on the first update or click, and
 * reports success once the service has no next line. The derived tasks differ only in how they
 * hand over their lines, anchors and talkers. The queue itself lives in the service, so the base
 * keeps just two flags and the clickable it listens to.
 */
#include "game/content/behaviour/dialogue/DialogueTasks.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "game/core/dialogue/DialogueManager.h"

namespace Quarrow::Nodes {

using OrlimGame::Visitor;

namespace {
/// The delay before the service's next automatic advance, after a click has advanced.
constexpr float ClickNextInterval = 2.0f;
} // namespace

void BaseDialogueTask::OnStart() {
    ActionTask::OnStart();
    // The clickable is a shared tree value that may change while the task runs, so the one
    // subscribed to is kept for OnEnd to unsubscribe from.
    _listened = clickable.Value();
    if (_listened) {
        _listened->OnClickDownEvent.Add(Engine::Bind(this, &BaseDialogueTask::OnClickDown));
    }
    // The task object is reused when the tree runs it again, so both flags are cleared for each
    // run.
    _isStart = false;
    _isComplete = false;
}

Engine::TaskStatus BaseDialogueTask::OnUpdate() {
    if (!_isStart) {
        StartDialogue();
    }
    // In automatic mode the service advances without a click, so completion has to be polled here.
    if (autoDialogue.Value()) {
        CheckComplete();
    }
    return _isComplete ? Engine::TaskStatus::Success : Engine::TaskStatus::Running;
}

void BaseDialogueTask::OnEnd() {
    ActionTask::OnEnd();
    if (_listened) {
        // Removal works by an equal binding, so the object and method must match those added in
        // OnStart.
        _listened->OnClickDownEvent.Remove(Engine::Bind(this, &BaseDialogueTask::OnClickDown));
        _listened = {};
    }
}

void BaseDialogueTask::StartDialogue() {
    // Setting the flag first keeps the dialogue from being started twice in one run.
    _isStart = true;
    OnStartDialogue();
    CheckComplete();
}

void BaseDialogueTask::CheckComplete() {
    // Complete means nothing is left to advance to, not that the last line has closed: with three
    // lines, two advances complete the task.
    _isComplete = !Visitor::Dialogue().HasNextDialogue();
}

void BaseDialogueTask::OnClickDown(const Engine::PointerEvent&) {
    // Further clicks are ignored between completion and the update that reports it.
    if (_isComplete) {
        return;
    }
    // A click that comes before the first update only starts the dialogue, so it does not skip the
    // first line.
    if (!_isStart) {
        StartDialogue();
        return;
    }
    Visitor::Dialogue().Next(ClickNextInterval);
    CheckComplete();
}

void Dialogue::OnStartDialogue() {
    Visitor::Dialogue().StartDialogue(dialogues, AnchorPosition(displayAnchor), isUIPos, direction, talker,
                                      autoDialogue.Value());
}

void DialogRandom::OnStartDialogue() {
    std::vector<glm::vec3> anchors;
    anchors.reserve(displayAnchor.size());
    for (const auto& anchor : displayAnchor) {
        // Anchors are resolved to positions once, at the start, so moving an anchor later does not
        // change what was handed over.
        anchors.push_back(AnchorPosition(anchor));
    }
    Visitor::Dialogue().StartDialogue(dialogues, anchors, isUIPos, direction, talker, autoDialogue.Value());
}

void MultipleDialogue::OnStartDialogue() {
    Visitor::Dialogue().StartDialogue(param, autoDialogue.Value());
}

void BaseDialogueTask::Describe(Engine::TypeBuilder<BaseDialogueTask>& type) {
    type.Base<Engine::ActionTask>();
}

void SingleDialogueParam::Describe(Engine::TypeBuilder<SingleDialogueParam>& type) {
    type.Field("dialogue", &SingleDialogueParam::dialogue)
        .Field("talker", &SingleDialogueParam::talker)
        .Field("direction", &SingleDialogueParam::direction)
        .Field("displayAnchor", &SingleDialogueParam::displayAnchor)
        .Field("isUIPos", &SingleDialogueParam::isUIPos);
}

void Dialogue::Describe(Engine::TypeBuilder<Dialogue>& type) {
    // The clickable and the automatic flag are inherited, but the base describes no fields, so
    // each derived task has to list them itself.
    type.Base<BaseDialogueTask>()
        .Field("clickable", &Dialogue::clickable)
        .Field("dialogues", &Dialogue::dialogues)
        .Field("talker", &Dialogue::talker)
        .Field("direction", &Dialogue::direction)
        .Field("displayAnchor", &Dialogue::displayAnchor)
        .Field("isUIPos", &Dialogue::isUIPos)
        .Field("autoDialogue", &Dialogue::autoDialogue);
}

void DialogRandom::Describe(Engine::TypeBuilder<DialogRandom>& type) {
    type.Base<BaseDialogueTask>()
        .Field("clickable", &DialogRandom::clickable)
        .Field("dialogues", &DialogRandom::dialogues)
        .Field("talker", &DialogRandom::talker)
        .Field("direction", &DialogRandom::direction)
        .Field("displayAnchor", &DialogRandom::displayAnchor)
        .Field("isUIPos", &DialogRandom::isUIPos)
        .Field("autoDialogue", &DialogRandom::autoDialogue);
}

void MultipleDialogue::Describe(Engine::TypeBuilder<MultipleDialogue>& type) {
    type.Base<BaseDialogueTask>()
        .Field("clickable", &MultipleDialogue::clickable)
        .Field("param", &MultipleDialogue::param)
        .Field("autoDialogue", &MultipleDialogue::autoDialogue);
}

} // namespace Quarrow::Nodes

/*
 * Every StartDialogue form takes the same path: ClearDialogue drops the old queue and timer, table
 * rows become entries of `_conversations`, and Begin calls Next to show the first. Next moves
 * `_index` forward and passes that entry to the dialogue window; in automatic play it also starts
 * a delay whose completion calls Next again. A level load request clears both the queue and the
 * window's bubbles.
 */
#include "game/core/dialogue/DialogueManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/EventName.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/level/BaseLevelManager.h"
#include "framework/core/tools/ScreenTools.h"
#include "framework/interaction/actions/DelayAction.h"
#include "game/content/behaviour/dialogue/SingleDialogueParam.h"
#include "game/core/flow/EventConst.h"
#include "game/interface/widgets/bubbles/DialogueWindow.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

glm::vec3 ToScreen(const glm::vec3& world) {
    return OrlimGame::OrlimTool::WorldToScreenPos(world, Visitor::SceneCamera());
}

} // namespace

void DialogueManager::Init() {
    if (inited) {
        return;
    }
    if (const auto& level = Visitor::Level()) {
        // Set only once the level service was there, so a call that came too early can be
        // repeated.
        inited = true;
        level->AddListener(EventConst::LoadLevelRequest,
                           OrlimGame::EventHandle<>::Bind(this, &DialogueManager::OnChangeLevel));
    } else {
        Engine::Log::Error("the dialogues start before the level service: a scene change will not clear them");
    }
}

void DialogueManager::OnChangeLevel() {
    ClearDialogue();
    // ClearDialogue empties only the queue; bubbles already open are the window's to remove.
    if (auto window = DialogueWindow::instance()) {
        window->ClearDialogues();
    }
}

void DialogueManager::Begin(bool autoDialogue, float interval) {
    // Must come before Next, which reads it to decide whether to start the delay.
    _autoDialogue = autoDialogue;
    Next(interval);
}

void DialogueManager::StartDialogue(const std::vector<std::string>& dialogueIDs,
                                    const std::vector<glm::vec3>& positionAnchors, bool isUIPos,
                                    ETalkerDirection /*direction*/, const std::string& talker, bool autoDialogue) {
    ClearDialogue();
    DialogueCfg::Instance().GetDialogues(dialogueIDs, _cacheVos);
    if (!positionAnchors.empty()) {
        for (size_t k = 0; k < _cacheVos.size(); ++k) {
            // Two anchors and five lines give anchors 0, 1, 0, 1, 0. The check for an empty list
            // above also keeps the modulo from dividing by zero.
            const glm::vec3& anchor = positionAnchors[k % positionAnchors.size()];
            // The side comes from the world x, before projection; an x of exactly 0 opens to the
            // left.
            const auto side = anchor.x > 0 ? ETalkerDirection::RightBottom : ETalkerDirection::LeftBottom;
            _conversations.push_back({_cacheVos[k], ToScreen(anchor), side, talker, isUIPos});
        }
    } else if (!_cacheVos.empty()) {
        Engine::Log::Error("对话没有位置锚点: {}", _cacheVos.front().id);
    }
    Begin(autoDialogue, MultiAnchorInterval);
}

void DialogueManager::StartDialogue(const std::vector<std::string>& dialogueIDs, const glm::vec3& positionAnchor,
                                    bool isUIPos, ETalkerDirection direction, const std::string& talker,
                                    bool autoDialogue) {
    ClearDialogue();
    DialogueCfg::Instance().GetDialogues(dialogueIDs, _cacheVos);
    // Projected once, when the lines are queued: a camera that moves later does not shift them.
    const glm::vec3 screen = ToScreen(positionAnchor);
    for (const DialogueVO& vo : _cacheVos) {
        _conversations.push_back({vo, screen, direction, talker, isUIPos});
    }
    Begin(autoDialogue, AutoNextDialogueInterval);
}

void DialogueManager::StartDialogue(const std::vector<Nodes::SingleDialogueParam>& param, bool autoDialogue) {
    ClearDialogue();
    for (const auto& entry : param) {
        const DialogueVO* row = DialogueCfg::Instance().Find(entry.dialogue);
        if (!row) {
            continue;
        }
        _cacheVos.push_back(*row);
        auto anchor = entry.displayAnchor.Value();
        // An entry without an anchor is projected from the world's origin.
        const glm::vec3 world = anchor ? anchor->Position() : glm::vec3(0);
        _conversations.push_back({*row, ToScreen(world), entry.direction, entry.talker, entry.isUIPos});
    }
    Begin(autoDialogue, AutoNextDialogueInterval);
}

void DialogueManager::StartDialogue(const std::string& dialogueID, const glm::vec3& anchor, bool isUIPos,
                                    ETalkerDirection direction, const std::string& talker) {
    ClearDialogue();
    // An unknown id shows nothing, but the previous dialogue has been cleared by then.
    if (const DialogueVO* row = DialogueCfg::Instance().Find(dialogueID)) {
        _cacheVos.push_back(*row);
        _conversations.push_back({*row, isUIPos ? anchor : ToScreen(anchor), direction, talker, isUIPos});
    }
    Begin(false, AutoNextDialogueInterval);
}

bool DialogueManager::Next(float value) {
    // Drops the pending delay, so a tap restarts the count: tapped 1.5 seconds into a delay of 2,
    // the following line waits a full 2 seconds again.
    StopAutoTask();
    if (_autoDialogue) {
        auto task = Engine::Make<OrlimGame::DelayAction>(value);
        _autoTask = task;
        task->AddListener(OrlimGame::EventName::COMPLETE,
                          OrlimGame::EventHandle<>::Bind(this, [value](DialogueManager& self) {
                              // The finished task is released before Next, whose StopAutoTask
                              // would otherwise call Stop on the very task that is reporting its
                              // completion.
                              self._autoTask = nullptr;
                              self.Next(value);
                          }));
        // Started only after the listener is in place, so that no completion goes unheard.
        task->Start();
    }
    // The cast keeps the comparison signed; against an unsigned size, an `_index` of -1 would
    // become huge and the first line would never show. With three lines, Next shows 0, 1 and 2,
    // then returns false and leaves `_index` at 2.
    if (_conversations.empty() || _index >= static_cast<int>(_conversations.size()) - 1) {
        return false;
    }
    ++_index;
    // A copy, because ShowDialogue takes its texts by reference: they stay valid even if the queue
    // is cleared during the call.
    _tmpConversation = _conversations[static_cast<size_t>(_index)];
    ShowDialogue(_tmpConversation.dialogueVo.localizationKey, _tmpConversation.screenPos, _tmpConversation.isUIPos,
                 _tmpConversation.direction, _tmpConversation.talker);
    return true;
}

bool DialogueManager::HasNextDialogue() const {
    return !_conversations.empty() && _index < static_cast<int>(_conversations.size()) - 1;
}

void DialogueManager::ClearDialogue() {
    _conversations.clear();
    _cacheVos.clear();
    // One before the first entry, so that the next advance lands on 0.
    _index = -1;
    StopAutoTask();
}

void DialogueManager::StopAutoTask() {
    // Moved into a local first: the task stays alive through Stop, and a call that comes back here
    // meanwhile finds nothing left to stop.
    if (auto task = std::move(_autoTask)) {
        _autoTask = nullptr;
        task->Stop();
    }
}

void DialogueManager::ShowDialogue(const std::string& key, const glm::vec3& pos, bool isUIPos,
                                   ETalkerDirection direction, const std::string& talker) {
    if (auto window = DialogueWindow::instance()) {
        window->ShowDialogue(pos, key, isUIPos, direction, talker);
    }
}

} // namespace Quarrow

namespace OrlimGame {

Quarrow::DialogueManager& Visitor::Dialogue() {
    // Dereferenced without a check, so the run state must be able to supply the manager.
    return *RunState::Of().Single<Quarrow::DialogueManager>();
}

} // namespace OrlimGame

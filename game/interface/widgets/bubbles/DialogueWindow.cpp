/*
 * Turns requests for dialogue lines into pooled bubbles, sorted by talker. ShowDialogue starts a
 * routine that waits for Init, spawns a bubble, starts its layout and hands it to the talker's
 * group, which is taken from a second pool if the talker has none. While the window is enabled,
 * the driver's late update steps the groups and returns the empty ones to their pool. The window
 * itself is held in the run state and made on the first call of instance.
 */
#include "game/interface/widgets/bubbles/DialogueWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "framework/core/DriverManager.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/pools/ClassPool.h"
#include "framework/core/pools/ComponentPool.h"
#include "framework/core/tools/ObjectTools.h"
#include "game/interface/widgets/bubbles/DialogueGroup.h"

namespace Quarrow {
namespace {

// Gives the run state a type of its own under which to keep the window.
struct TheDialogueWindow {
    Engine::Ref<DialogueWindow> window;
};

} // namespace

Engine::Ref<DialogueWindow> DialogueWindow::instance() {
    // This is a reference into the run state, so the assignment below is what later calls find.
    // When loading fails it stays empty, and the next call tries again.
    auto& held = OrlimGame::RunState::Of().Single<TheDialogueWindow>()->window;
    if (held) {
        return held;
    }
    auto asset = Engine::Service<Engine::Resources>().Load<Engine::Template>(TemplatePath);
    if (!asset || !asset->Root()) {
        Engine::Log::Error("the dialogue bubbles have no template {}", TemplatePath);
        return {};
    }
    held = OrlimGame::OrlimTool::Instance<DialogueWindow>(*asset->Root(), OrlimGame::Visitor::PopUiLayer());
    if (!held) {
        Engine::Log::Error("the template {} has no DialogueWindow", TemplatePath);
        return {};
    }
    held->Init();
    return held;
}

void DialogueWindow::Init() {
    // A second pass would replace the pools while bubbles from the first ones may still be on
    // screen.
    if (_initialized) {
        return;
    }
    if (auto parts = Owner().GetComponent<OrlimGame::ReferenceCollector>()) {
        dialogueTemplate = parts->Get<Engine::SceneObject>("DialogueBar");
    }
    if (!dialogueTemplate) {
        Engine::Log::Error("{} has no part DialogueBar", TemplatePath);
        return;
    }
    _dialoguePool = Engine::Make<OrlimGame::ComponentPool<DialogueLogic>>(dialogueTemplate, OwnerRef());
    _groupPool = Engine::Make<OrlimGame::ClassPool<DialogueGroup>>();
    _activedGroups.clear();
    _tmpDeleteGroup.clear();
    _dialoguePool->OnObjectSpawn.Add(Engine::Bind(this, &DialogueWindow::OnDialogueSpan));
    // Set last, since Show takes it as the sign that both pools exist; a return above leaves it
    // false, so Init can be called again.
    _initialized = true;
}

void DialogueWindow::OnEnable() {
    Script::OnEnable();
    if (auto driver = OrlimGame::Visitor::Driver()) {
        driver->AddLateUpdate(Engine::Bind(this, &DialogueWindow::OnUpdate));
    }
}

void DialogueWindow::OnDisable() {
    Script::OnDisable();
    if (auto driver = OrlimGame::Visitor::Driver()) {
        // Names the same object and method as the handler added in OnEnable.
        driver->RemoveLateUpdate(Engine::Bind(this, &DialogueWindow::OnUpdate));
    }
}

void DialogueWindow::OnDestroy() {
    Script::OnDestroy();
    if (_dialoguePool) {
        _dialoguePool->Release();
    }
}

// Bound to the pool's spawn event; it undoes what the last use left behind, such as a shrunken
// scale or a faded tail. Alpha starts at 0 because the bubble must stay hidden until its layout
// ends.
void DialogueWindow::OnDialogueSpan(std::shared_ptr<DialogueLogic> logic,
                                    OrlimGame::TemplatePool<std::shared_ptr<DialogueLogic>>&) {
    if (auto object = logic->Asset()) {
        object->SetLocalScale(glm::vec3(1));
    }
    if (const auto& group = logic->CanvasGroup()) {
        group->SetAlpha(0);
    }
    if (const auto& arrow = logic->ArrowImg()) {
        arrow->SetColor(arrow->GetColor().WithAlpha(1));
    }
}

void DialogueWindow::ShowDialogue(glm::vec3 pos, std::string key, bool isUIPos,
                                  DialogueLogic::ETalkerDirection direction, std::string talker) {
    StartRoutine(Show(pos, std::move(key), isUIPos, direction, std::move(talker)));
}

// The parameters are taken by value because the routine can outlive the caller's frame while it
// waits.
Engine::Task<> DialogueWindow::Show(glm::vec3 pos, std::string key, bool isUIPos,
                                    DialogueLogic::ETalkerDirection direction, std::string talker) {
    while (!_initialized) {
        co_await Engine::NextFrame();
    }
    auto logic = _dialoguePool->Spawn();
    // Comes before AddDialogue: it marks the bubble as not laid out, which keeps the group from
    // moving it too early.
    logic->ShowDialogue(key, pos, isUIPos, direction);
    if (auto object = logic->Asset()) {
        object->SetAsLastSibling();
    }
    // For a new talker this inserts a null entry, which is filled at once, so the loops elsewhere
    // can use each group without a test.
    auto& group = _activedGroups[talker];
    if (!group) {
        group = _groupPool->Spawn();
    }
    group->AddDialogue(std::move(logic));
}

void DialogueWindow::ClearDialogues() {
    for (auto& [talker, group] : _activedGroups) {
        // The group is emptied before it goes back to its pool, so its next talker doesn't inherit
        // old bubbles.
        group->ClearDialogues();
        _groupPool->Despawn(group);
    }
    _activedGroups.clear();
}

std::shared_ptr<DialogueGroup> DialogueWindow::FindGroup(const std::string& talker) const {
    auto found = _activedGroups.find(talker);
    return found == _activedGroups.end() ? nullptr : found->second;
}

void DialogueWindow::OnUpdate() {
    if (_activedGroups.empty()) {
        return;
    }
    for (auto& [talker, group] : _activedGroups) {
        group->OnUpdate();
        if (group->DialogueCount() == 0) {
            // Only the name is noted here, because erasing the entry now would invalidate the
            // iterator of the running loop.
            _tmpDeleteGroup.push_back(talker);
            _groupPool->Despawn(group);
        }
    }
    for (const auto& talker : _tmpDeleteGroup) {
        _activedGroups.erase(talker);
    }
    _tmpDeleteGroup.clear();
}

void DialogueWindow::Describe(Engine::TypeBuilder<DialogueWindow>& type) {
    type.Base<Engine::Script>().Field("dialogueTemplate", &DialogueWindow::dialogueTemplate);
}

} // namespace Quarrow

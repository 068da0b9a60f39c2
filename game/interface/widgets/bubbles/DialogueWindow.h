#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Script.h"
#include "game/interface/widgets/bubbles/DialogueGroup.h"
#include "game/interface/widgets/bubbles/DialogueLogic.h"

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OrlimGame {
template <typename T>
    requires std::derived_from<T, OrlimComponent>
class ComponentPool;
template <typename T>
    requires std::default_initializable<T>
class ClassPool;
template <typename T>
class TemplatePool;
} // namespace OrlimGame

namespace Quarrow {

/// The speech bubbles of every dialogue, on the interface's pop-up layer for the whole run: it draws each line as a
/// pooled bubble in the group of its talker and moves the groups after every frame.
class DialogueWindow : public Engine::Script {
public:
    static constexpr const char* TemplatePath = "UI/DialogueWindow";

    /// The one window, made from its template under the pop-up layer on first use; nothing while the template is
    /// missing.
    static Engine::Ref<DialogueWindow> instance();

    Engine::Ref<Engine::SceneObject> dialogueTemplate;

    /// Takes the bubble template from the reference table and makes the pools; once.
    void Init();
    /// Shows one line as the newest bubble of the talker's group, once the window is initialised.
    void ShowDialogue(glm::vec3 pos, std::string key, bool isUIPos, DialogueLogic::ETalkerDirection direction,
                      std::string talker);
    /// Sends every bubble back to the pool at once.
    void ClearDialogues();
    bool IsInitialized() const { return _initialized; }
    /// The group of a talker with bubbles on screen, or null.
    std::shared_ptr<DialogueGroup> FindGroup(const std::string& talker) const;
    size_t GroupCount() const { return _activedGroups.size(); }

    static void Describe(Engine::TypeBuilder<DialogueWindow>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<> Show(glm::vec3 pos, std::string key, bool isUIPos, DialogueLogic::ETalkerDirection direction,
                        std::string talker);
    void OnDialogueSpan(std::shared_ptr<DialogueLogic> logic, OrlimGame::TemplatePool<std::shared_ptr<DialogueLogic>>&);
    void OnUpdate();

    std::shared_ptr<OrlimGame::ComponentPool<DialogueLogic>> _dialoguePool;
    std::map<std::string, std::shared_ptr<DialogueGroup>> _activedGroups;
    std::shared_ptr<OrlimGame::ClassPool<DialogueGroup>> _groupPool;
    std::vector<std::string> _tmpDeleteGroup;
    bool _initialized = false;
};

} // namespace Quarrow

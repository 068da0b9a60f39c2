/*
 * Connects a LanguageItem to the player's language setting. Initialization finds the widget,
 * listens for its click and fills in name and mark; a click writes the language to the user data.
 * The click does not touch the mark itself: Refresh has to be called for it to follow the setting.
 */
#include "game/interface/widgets/LanguageItemLogic.h"

#include "engine/core/Log.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/UserData.h"
#include "game/interface/widgets/LanguageItem.h"

#include <exception>

namespace Quarrow {

void LanguageItemLogic::OnInitialize() {
    OrlimComponent::OnInitialize();
    _target = GetComponent<LanguageItem>();
    if (!_target) {
        return;
    }
    _target->AddClickListener(Engine::Delegate<void()>::Bind(this, &LanguageItemLogic::OnItemClick));
    _target->SetDisplayName(_vo.displayName);
    Refresh();
}

void LanguageItemLogic::Refresh() {
    const auto& user = OrlimGame::Visitor::UserData();
    if (_target && user) {
        _target->SetSelected(user->LanguageId() == _languageId);
    }
}

void LanguageItemLogic::OnItemClick() {
    const auto& user = OrlimGame::Visitor::UserData();
    if (!user) {
        return;
    }
    try {
        // If setting the language throws, the failure is logged and Chinese is set in its place,
        // so the player still ends up with a definite choice.
        user->SetLanguageId(_languageId);
    } catch (const std::exception& error) {
        Engine::Log::Error("the language {} could not be chosen: {}", _vo.id, error.what());
        user->SetLanguageId(OrlimGame::LanguageId::Chinese);
    }
}

} // namespace Quarrow

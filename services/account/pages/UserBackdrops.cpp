/*
 * Drives a set of account pages that share one action button. Start initialises the pages and
 * shows the first; every Update then asks the shown page whether the button may be clicked, and a
 * click hands the page the success and failure callbacks. The current index selects the page for
 * all of this. The login and registration backdrops add a way to swap places with each other.
 */
#include "services/account/pages/UserBackdrops.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace FennicGameService {

void UI_UserBackBase::Init() {
    // Starts on the last page so that the advance in SwitchMode wraps to the first: with three
    // pages, (2 + 1) % 3 = 0. With no pages this is -1, which Current() rejects.
    currentLoginIndex = static_cast<int>(modeArr.size()) - 1;
    SwitchMode(true);
}

void UI_UserBackBase::SwitchMode(bool needInit) {
    // Also keeps the modulo below from dividing by zero.
    if (modeArr.empty()) {
        return;
    }
    currentLoginIndex = (currentLoginIndex + 1) % static_cast<int>(modeArr.size());
    // Hides every page before one is shown, so two are never left active together. An empty slot
    // is skipped here but keeps its place in the turn; landing on it shows no page and leaves the
    // switch label as it was.
    for (const auto& page : modeArr) {
        if (!page) {
            continue;
        }
        if (needInit) {
            page->Init();
        }
        page->Owner().SetActive(false);
    }
    auto shown = Current();
    if (!shown) {
        return;
    }
    shown->Owner().SetActive(true);
    if (text_Switch) {
        text_Switch->SetText(shown->switchStr);
    }
    shown->CheckInputToAction();
}

// Returns an empty reference for an index out of range, so callers test the result instead of the
// index.
Engine::Ref<UI_UserModeBase> UI_UserBackBase::Current() const {
    if (currentLoginIndex < 0 || currentLoginIndex >= static_cast<int>(modeArr.size())) {
        return {};
    }
    return modeArr[static_cast<size_t>(currentLoginIndex)];
}

// Polls the shown page on each update, so the button follows the inputs without any change events.
// With no page shown the button keeps its last state.
void UI_UserBackBase::UpdateAction() {
    auto shown = Current();
    if (!shown) {
        return;
    }
    shown->CheckInputToAction();
    SetActionButton(shown->CheckAction());
}

void UI_UserBackBase::SetActionButton(bool active) {
    if (button_Action) {
        button_Action->SetInteractable(active);
    }
}

// Both callbacks are virtual, so the reply reaches the overrides of the concrete backdrop.
void UI_UserBackBase::ActionToUrl() {
    if (auto shown = Current()) {
        shown->UserUrl(Engine::Bind(this, &UI_UserBackBase::UrlSuccess), Engine::Bind(this, &UI_UserBackBase::UrlFail));
    }
}

// The name "SwitchMode" is bound to SwitchModeAgain, the form without a parameter, so a switch
// made through it does not initialise the pages again.
void UI_UserBackBase::Describe(Engine::TypeBuilder<UI_UserBackBase>& type) {
    type.Base<Engine::Script>()
        .Field("button_Action", &UI_UserBackBase::button_Action)
        .Field("modeArr", &UI_UserBackBase::modeArr)
        .Field("text_Switch", &UI_UserBackBase::text_Switch)
        .Method("SwitchMode", &UI_UserBackBase::SwitchModeAgain)
        .Method("ActionToUrl", &UI_UserBackBase::ActionToUrl);
}

// Activates the other backdrop before hiding its own object; UI_RegisterBack::ReturnToLoginBack is
// the way back. Neither calls Init, so the page index of each backdrop is left alone by the swap.
void UI_LoginBack::ToRegisterBack() {
    if (registerBack) {
        registerBack->Owner().SetActive(true);
    }
    Owner().SetActive(false);
}

void UI_LoginBack::Describe(Engine::TypeBuilder<UI_LoginBack>& type) {
    type.Base<UI_UserBackBase>()
        .Field("registerBack", &UI_LoginBack::registerBack)
        .Field("button_ToRegister", &UI_LoginBack::button_ToRegister)
        .Method("ToRegisterBack", &UI_LoginBack::ToRegisterBack);
}

void UI_RegisterBack::ReturnToLoginBack() {
    if (loginBack) {
        loginBack->Owner().SetActive(true);
    }
    Owner().SetActive(false);
}

void UI_RegisterBack::Describe(Engine::TypeBuilder<UI_RegisterBack>& type) {
    type.Base<UI_UserBackBase>()
        .Field("loginBack", &UI_RegisterBack::loginBack)
        .Method("ReturnToLoginBack", &UI_RegisterBack::ReturnToLoginBack);
}

} // namespace FennicGameService

#pragma once

#include "services/account/pages/UserPages.h"

#include <vector>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace FennicGameService {

/// A backdrop of account pages: one page shown at a time, switched in turn, and the action button, which is
/// clickable while the shown page's inputs pass.
class UI_UserBackBase : public Engine::Script {
public:
    Engine::Ref<Engine::Button> button_Action;
    std::vector<Engine::Ref<UI_UserModeBase>> modeArr;
    Engine::Ref<Engine::Label> text_Switch;
    int currentLoginIndex = 0;

    virtual void Init();
    /// Moves to the next page, wrapping; with `needInit` every page is initialised first.
    void SwitchMode(bool needInit);
    virtual void UpdateAction();
    void SetActionButton(bool active);
    void ActionToUrl();
    virtual void UrlSuccess(const BaseResponse& form) = 0;
    virtual void UrlFail(const FailResponse& form) = 0;
    void SwitchModeAgain() { SwitchMode(false); }

    static void Describe(Engine::TypeBuilder<UI_UserBackBase>& type);

protected:
    void Start() override { Init(); }
    void Update() override { UpdateAction(); }

private:
    Engine::Ref<UI_UserModeBase> Current() const;
};

class UI_RegisterBack;

/// The backdrop of the login pages.
class UI_LoginBack : public UI_UserBackBase {
public:
    Engine::Ref<UI_RegisterBack> registerBack;
    Engine::Ref<Engine::Button> button_ToRegister;

    void UrlSuccess(const BaseResponse& /*form*/) override {}
    void UrlFail(const FailResponse& /*form*/) override {}
    void ToRegisterBack();

    static void Describe(Engine::TypeBuilder<UI_LoginBack>& type);
};

/// The backdrop of the registration pages.
class UI_RegisterBack : public UI_UserBackBase {
public:
    Engine::Ref<UI_LoginBack> loginBack;

    void UrlSuccess(const BaseResponse& /*form*/) override {}
    void UrlFail(const FailResponse& /*form*/) override {}
    void ReturnToLoginBack();

    static void Describe(Engine::TypeBuilder<UI_RegisterBack>& type);
};

} // namespace FennicGameService

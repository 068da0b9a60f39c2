#include "services/account/AccountTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "services/account/AccountLoginSettings.h"
#include "services/account/InformationWindow.h"
#include "services/account/InputTextItem.h"
#include "services/account/LoginConfig.h"
#include "services/account/TipMessageBox.h"
#include "services/account/UserLoginWindow.h"
#include "services/account/UserRegisterWindow.h"
#include "services/account/forms/CaptchaButtonForm.h"
#include "services/account/forms/InputForms.h"
#include "services/account/pages/UserBackdrops.h"

namespace FennicGameService::UserLogin {

void RegisterAccountTypes(Engine::TypeRegistry& types) {
    types.Register<AccountLoginSettings>("AccountLoginSettings");
    types.Register<InputTextItem>("InputTextItem");
    types.Register<UserLoginWindow>("UserLoginWindow");
    types.Register<InformationWindow>("InformationWindow");
    types.Register<TipMessageBox>("TipMessageBox");
    types.Register<UsersAndPrivacy>("UsersAndPrivacy");
    types.Register<UserRegisterWindow>("UserRegisterWindow");
    types.Register<InputFormBase>("InputFormBase");
    types.Register<FieldInputForm>("FieldInputForm");
    types.Register<AccountInputForm>("AccountInputForm");
    types.Register<AccountLoginInputForm>("AccountLoginInputForm");
    types.Register<PasswordInputForm>("PasswordInputForm");
    types.Register<ConfirmPasswordInputForm>("ConfirmPasswordInputForm");
    types.Register<PhoneInputForm>("PhoneInputForm");
    types.Register<CaptchaInputForm>("CaptchaInputForm");
    types.Register<CaptchaButtonForm>("CaptchaButtonForm");
    types.Register<UI_UserModeBase>("UI_UserModeBase");
    types.Register<UI_AccountLogin>("UI_AccountLogin");
    types.Register<UI_PhoneLogin>("UI_PhoneLogin");
    types.Register<UI_AccountRegister>("UI_AccountRegister");
    types.Register<UI_PhoneRegister>("UI_PhoneRegister");
    types.Register<UI_UserBackBase>("UI_UserBackBase");
    types.Register<UI_LoginBack>("UI_LoginBack");
    types.Register<UI_RegisterBack>("UI_RegisterBack");
}

void RegisterAccountLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    Engine::RegisterDataAssetLoader<AccountLoginSettings>(resources, types);
}

void RegisterAccountWindows() {
    UserLoginWindow::RegisterWindow();
    InformationWindow::RegisterWindow();
    UserRegisterWindow::RegisterWindow();
}

} // namespace FennicGameService::UserLogin

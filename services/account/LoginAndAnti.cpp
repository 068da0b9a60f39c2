#include "services/account/LoginAndAnti.h"

#include "engine/core/Log.h"
#include "framework/core/Visitor.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/online/modules/UserModule.h"

namespace FennicGameService::UserLogin {
namespace {

/// The caller's callbacks of the current login.
struct KeptCallbacks {
    LoginSuccessHandle loginSuccess;
    FailHandle loginFailed;
};

KeptCallbacks& Kept() {
    return OrlimGame::WindowKit::RunState<KeptCallbacks>();
}

} // namespace

void LoginAndAnti::OpenLoginWindow(LoginSuccessHandle success, FailHandle failed) {
    Kept() = {std::move(success), std::move(failed)};
    OpenKindTipsWindow();
}

void LoginAndAnti::OpenKindTipsWindow() {
    OrlimGame::AntiAddiction::AntiAddictionSystem::Instance().OpenKindTipsWindow([] {
        UserLoginWindow::Open(LoginSuccessHandle(&LoginAndAnti::LoginSuccess), FailHandle(&LoginAndAnti::LoginFailed),
                              true);
    });
}

void LoginAndAnti::LoginSuccess(const LoginSuccessResponse& reply) {
    ResaveBirthDayEvent(reply);
    StartAnti(OrlimGame::Visitor::user().UserId());
    if (LoginSuccessHandle success = Kept().loginSuccess) {
        success(reply);
    }
}

void LoginAndAnti::LoginFailed(const FailResponse& fail) {
    if (FailHandle failed = Kept().loginFailed) {
        failed(fail);
    }
}

void LoginAndAnti::ResaveBirthDayEvent(const LoginSuccessResponse& /*reply*/) {
    UserModule& user = OrlimGame::Visitor::user();
    if (user.IsUserRegistration()) {
        ResaveBirthDay(user.BirthDay());
    }
}

void LoginAndAnti::ResaveBirthDay(const std::string& birthday) {
    Engine::Log::Info("Birthday{}", birthday);
    OrlimGame::AntiAddiction::AntiSaveDB::SetBirthDay(birthday);
}

void LoginAndAnti::StartAnti(const std::string& userId) {
    OrlimGame::AntiAddiction::AntiAddictionSystem::Instance().StartSystem(userId);
}

} // namespace FennicGameService::UserLogin

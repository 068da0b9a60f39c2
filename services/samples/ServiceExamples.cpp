#include "services/samples/ServiceExamples.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "framework/core/Visitor.h"
#include "services/account/AccountLoginSettings.h"
#include "services/account/AccountLoginSystem.h"
#include "services/account/LoginAndAnti.h"
#include "services/account/TipMessageBox.h"
#include "services/account/UserRegisterWindow.h"
#include "services/online/client/StoredValues.h"
#include "services/online/modules/MessageModules.h"
#include "services/online/modules/TrackingPointModule.h"
#include "services/online/modules/UserModule.h"

#include <fmt/core.h>

namespace FennicGameService {

using UserLogin::AccountLoginSettings;
using UserLogin::AccountLoginSystem;
using UserLogin::LoginAndAnti;

void AccountLoginSystemExample::ClickStartSystem() {
    auto settings = AccountLoginSettings::Instance();
    AccountLoginSystem::Instance().StartSystem(settings ? settings->projectName : std::string(), true, false);
}

void AccountLoginSystemExample::ClickUserLogin() {
    LoginAndAnti::OpenLoginWindow({}, {});
}

void AccountLoginSystemExample::ClickUserLoginAndAnti() {
    LoginAndAnti::OpenLoginWindow({}, {});
}

void AccountLoginSystemExample::ClickUserRegister() {
    UserRegisterWindow::Open(true);
}

void AccountLoginSystemExample::ClickQuit() {
    LogOut();
}

void AccountLoginSystemExample::LogOut() {
    OrlimGame::Visitor::user().Logout();
    LoginAndAnti::OpenLoginWindow({}, {});
}

void AccountLoginSystemExample::TestOpenTipMessageBOX() {
    TipMessageBox::Open(false, {});
}

void AccountLoginSystemExample::Update() {
    if (!playerInfoText) {
        return;
    }
    const UserModule& user = OrlimGame::Visitor::user();
    playerInfoText->SetText(user.CurrentUserInfo()
                                ? fmt::format("已登录 · Signed in: {} ({})", user.NickName(), user.UserId())
                                : std::string("未登录 · Not signed in"));
}

void AccountLoginSystemExample::Describe(Engine::TypeBuilder<AccountLoginSystemExample>& type) {
    type.Base<Engine::Script>()
        .Field("playerInfoText", &AccountLoginSystemExample::playerInfoText)
        .Method("ClickStartSystem", &AccountLoginSystemExample::ClickStartSystem)
        .Method("ClickUserLogin", &AccountLoginSystemExample::ClickUserLogin)
        .Method("ClickUserLoginAndAnti", &AccountLoginSystemExample::ClickUserLoginAndAnti)
        .Method("ClickUserRegister", &AccountLoginSystemExample::ClickUserRegister)
        .Method("ClickQuit", &AccountLoginSystemExample::ClickQuit)
        .Method("LogOut", &AccountLoginSystemExample::LogOut)
        .Method("TestOpenTipMessageBOX", &AccountLoginSystemExample::TestOpenTipMessageBOX);
}

void TrackingExample::ClickInitBtn() {
    OrlimGame::Visitor::trackingPoint().SetProjectName("TESTPRONAME");
}

void TrackingExample::ClickTestBtn() {
    OrlimGame::Visitor::trackingPoint().PostChannel(ChannelName::TEST, Engine::Bind(this, &TrackingExample::Posted),
                                                    Engine::Bind(this, &TrackingExample::NotPosted));
}

void TrackingExample::Posted(const TrackingPointResponse& reply) {
    Engine::Log::Info("baseResponse:{}", reply.message);
    if (StoredValues::ClientTag().empty() && reply.data && !reply.data->clientTag.empty()) {
        StoredValues::SetClientTag(reply.data->clientTag);
    }
}

void TrackingExample::NotPosted(const FailResponse& fail) {
    Engine::Log::Info("failHandle:{}", fail.message);
}

void TrackingExample::Describe(Engine::TypeBuilder<TrackingExample>& type) {
    type.Base<Engine::Script>()
        .Method("ClickInitBtn", &TrackingExample::ClickInitBtn)
        .Method("ClickTestBtn", &TrackingExample::ClickTestBtn);
}

void SensitiveExample::Start() {
    SensitiveWordPostForm form;
    form.content = TestSentence;
    SensitiveModule& sensitive = OrlimGame::Visitor::sensitive();
    sensitive.ReplaceSensitiveWords(form, Engine::Bind(this, &SensitiveExample::Replaced),
                                    Engine::Bind(this, &SensitiveExample::Failed));
    sensitive.CheckSensitiveWords(form, Engine::Bind(this, &SensitiveExample::Checked),
                                  Engine::Bind(this, &SensitiveExample::Failed));
}

void SensitiveExample::Replaced(const ReplaceSensitiveResponse& reply) {
    Engine::Log::Info("当前是否有敏感词：{0} 替换后的语句是：{1}", reply.data.isDirty ? "True" : "False",
                      reply.data.content);
}

void SensitiveExample::Checked(const CheckSensitiveResponse& reply) {
    Engine::Log::Info("当前是否有敏感词：{}", reply.data.isDirty ? "True" : "False");
}

void SensitiveExample::Failed(const FailResponse& fail) {
    Engine::Log::Info("请求失败：{}", fail.message);
}

void SensitiveExample::Describe(Engine::TypeBuilder<SensitiveExample>& type) {
    type.Base<Engine::Script>();
}

} // namespace FennicGameService

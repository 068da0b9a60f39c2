// The developer commands of the settings asset: shortcuts to the system's states, for trying the module by hand.

#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/windows/AddictionRegisterWindow.h"
#include "services/compliance/windows/AddictionWarningWindow.h"

namespace OrlimGame::AntiAddiction {
namespace {

// Made-up identities that pass the number checks: a name and numbers of no real person.
constexpr const char* testName = "测试玩家";
constexpr const char* testPendingId = "440306198001011231";
constexpr const char* testVerifiedId = "110105200808080074";
constexpr const char* testAdultId = "110101199003070011";
constexpr const char* testMinorId = "110101201506150021";

void FakeRequest(const char* id) {
    AntiAddictionSystem& system = AntiAddictionSystem::Instance();
    AddictionRegisterWindow::Internal_RequestRegister(testName, id, id, system.UserId());
}

} // namespace

void AntiSetting::StartAntiSystem() {
    AntiAddictionSystem::Instance().StartSystem("");
}

void AntiSetting::CleanPlayInfo() {
    AntiSaveDB::CleanPlayInfo();
}

void AntiSetting::CleanRegisterInfo() {
    AntiAddictionSystem::CleanRegisterInfo();
}

void AntiSetting::SetPlayEnd() {
    AntiAddictionSystem& system = AntiAddictionSystem::Instance();
    system.SetPlayedSeconds(system.AllowPlaySeconds());
    system.CheckTimeEnd();
}

void AntiSetting::FakeRequestInAuthentication() {
    FakeRequest(testPendingId);
}

void AntiSetting::FakeRequestAuthentication() {
    FakeRequest(testVerifiedId);
}

void AntiSetting::SetAdult() {
    AntiAddictionSystem::Instance().Internal_RegisterSuccess(testAdultId);
}

void AntiSetting::SetNoAdult() {
    AntiAddictionSystem::Instance().Internal_RegisterSuccess(testMinorId);
}

void AntiSetting::OpenRegisterWindow() {
    AddictionRegisterWindow::Open();
}

void AntiSetting::OpenLimitHourWindow() {
    AddictionWarningWindow::Open(WarningType::limitTime);
}

void AntiSetting::ShowPrivacy() {
    AntiAddictionSystem::Instance().ShowPrivacy();
}

void AntiSetting::CleanPayInfo() {
    AntiAddictionSystem::CleanPayInfo();
}

void AntiSetting::TestPay(int yuan) {
    AntiAddictionSystem& system = AntiAddictionSystem::Instance();
    const int amount = yuan * 100;
    if (system.CheckPayAvailable(amount)) {
        system.RecordPayAmount(amount);
    }
}

} // namespace OrlimGame::AntiAddiction

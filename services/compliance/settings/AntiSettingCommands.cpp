// The developer commands of the settings asset: shortcuts to the system's states, for trying the module by hand.

#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/windows/AddictionRegisterWindow.h"
#include "services/compliance/windows/AddictionWarningWindow.h"

namespace OrlimGame::AntiAddiction {
namespace {

// Made-up identities that pass the number checks: a name and numbers of no real person. The stand-in service holds a
// number whose sequence digits are 000 as a verification still under way.
constexpr const char* testName = "测试玩家";
constexpr const char* testPendingId = "440306198001010001";
constexpr const char* testVerifiedId = "110105200808080074";
constexpr const char* testAdultId = "110101199003070011";
constexpr const char* testMinorId = "110101201506150021";

void FakeRequest(const char* id) {
    AntiAddictionSystem& system = AntiAddictionSystem::Instance();
    AddictionRegisterWindow::Internal_RequestRegister(testName, id, id, system.UserId());
}

} // namespace

const std::vector<std::pair<std::string, std::string>>& AntiSetting::DeveloperCommands() {
    static const std::vector<std::pair<std::string, std::string>> commands = {
        {"开启防沉迷系统", "StartAntiSystem"},
        {"清除游玩信息", "CleanPlayInfo"},
        {"清除实名制信息", "CleanRegisterInfo"},
        {"设置游玩结束", "SetPlayEnd"},
        {"请求认证中", "FakeRequestInAuthentication"},
        {"请求认证成功", "FakeRequestAuthentication"},
        {"设置成年人", "SetAdult"},
        {"设置未成年人", "SetNoAdult"},
        {"打开实名制窗口", "OpenRegisterWindow"},
        {"打开每日限时窗口", "OpenLimitHourWindow"},
        {"打开隐私政策", "ShowPrivacy"},
        {"测试充值1元", "TestPay1"},
        {"测试充值10元", "TestPay10"},
        {"测试充值50元", "TestPay50"},
        {"测试充值60元", "TestPay60"},
        {"测试充值100元", "TestPay100"},
        {"测试充值110元", "TestPay110"},
        {"清空充值信息", "CleanPayInfo"},
    };
    return commands;
}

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

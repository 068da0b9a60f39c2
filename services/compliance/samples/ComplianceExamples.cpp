#include "services/compliance/samples/ComplianceExamples.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiSaveSystem.h"
#include "services/compliance/requests/AntiJson.h"
#include "services/compliance/widgets/AntiMessageBoard.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <memory>
#include <vector>

namespace OrlimGame::AntiAddiction {
namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// Fen as yuan, without a trailing fraction for whole amounts.
std::string Yuan(int fen) {
    return fmt::format("{}", fen / 100.0);
}

/// The periods with a running total, and their lines.
constexpr std::array<std::pair<PayLimitType, const char*>, 5> totalPeriods = {{
    {PayLimitType::Day, "每日消费限制（可消费/总限额）：{0}元 / {1}元"},
    {PayLimitType::Week, "每周消费限制（可消费/总限额）：{0}元 / {1}元"},
    {PayLimitType::Month, "每月消费限制（可消费/总限额）：{0}元 / {1}元"},
    {PayLimitType::Year, "每年消费限制（可消费/总限额）：{0}元 / {1}元"},
    {PayLimitType::Permanent, "永久消费限制（可消费/总限额）：{0}元 / {1}元"},
}};

} // namespace

std::string AntiAdictionExample::PlayerInfo() {
    AntiAddictionSystem& system = AntiAddictionSystem::Instance();
    if (!system.SettingData()) {
        return "尚未获取到AntiSettingData数据";
    }
    std::vector<std::string> lines;
    lines.push_back(fmt::format("防沉迷系统是否初始化：{0}", BoolText(system.HasInit())));
    lines.push_back(fmt::format("当前是否实名制：{0}", BoolText(system.IsRegistered())));
    lines.push_back(fmt::format("当前是否游客模式：{0}", BoolText(system.IsGuest())));
    lines.push_back(
        fmt::format("当前年龄是{0}周岁  是否是成年人：{1}", system.CurrentAge(), BoolText(system.IsAdult())));
    lines.push_back(fmt::format("当前是否是法定节假日：{0}", BoolText(system.IsHoliday())));
    lines.push_back(fmt::format("当前是否是宵禁时间：{0}", BoolText(system.IsInLimitTime())));
    if (system.IsAdult()) {
        lines.emplace_back("当前实名身份为成年人");
    } else if (const auto& rule = system.TimeLimitData()) {
        if (rule->isLimitAccumulative) {
            lines.push_back(
                fmt::format("今日剩余可游玩时间：{0}分/{1}分", system.PlayedMinutes(), system.AllowPlayMinutes()));
        }
        if (rule->isLimitTimePeriod) {
            lines.push_back(fmt::format("今日可游玩时间段：{0}:{1}:{2} / {3}:{4}:{5}分", rule->startTime.hour,
                                        rule->startTime.minute, rule->startTime.second, rule->endTime.hour,
                                        rule->endTime.minute, rule->endTime.second));
        }
    } else {
        lines.emplace_back("今天不可游玩");
    }
    if (const int once = system.CurrentLimitPayAmount(PayLimitType::Once); once >= 0) {
        lines.push_back(fmt::format("单次消费限制：{0}元", Yuan(once)));
    }
    for (const auto& [period, line] : totalPeriods) {
        if (const int limit = system.CurrentLimitPayAmount(period); limit >= 0) {
            lines.push_back(fmt::format(fmt::runtime(line), Yuan(system.RemainPayAmount(period)), Yuan(limit)));
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        text += text.empty() ? line : "\n\n" + line;
    }
    return text;
}

void AntiAdictionExample::Refresh() {
    if (playerInfoText) {
        playerInfoText->SetText(PlayerInfo());
    }
}

void AntiAdictionExample::Start() {
    Refresh();
}

void AntiAdictionExample::Update() {
    const Engine::Application* application = Engine::Application::Current();
    if (application && application->FrameCount() % 100 == 0) {
        Refresh();
    }
}

void AntiAdictionExample::ClickInitSystem() {
    AntiSaveSystem::SetCustomSaveFile(nullptr);
    AntiAddictionSystem::Instance().InitSystem("");
}

void AntiAdictionExample::ClickStartSystem() {
    AntiAddictionSystem::Instance().StartSystem("");
}

void AntiAdictionExample::ClickPay() {
    int amount = 0;
    if (payAmountText) {
        const std::string& text = payAmountText->Text();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
        // A negative amount would take money off the totals.
        if (error != std::errc() || end != text.data() + text.size() || amount < 0) {
            amount = 0;
        }
    }
    AntiAddictionSystem& system = AntiAddictionSystem::Instance();
    if (system.CheckPayAvailable(amount)) {
        system.RecordPayAmount(amount);
        AntiMessageBoard::ShowMessage(fmt::format("充值成功，充值金额{0}分", amount), MessageBoardType::Normal);
        Refresh();
    }
}

void AntiAdictionExample::ClickClean() {
    AntiAddictionSystem::CleanAllInfo();
    Refresh();
}

void AntiAdictionExample::LoginA() {
    LoginAs("user1");
}

void AntiAdictionExample::LoginB() {
    LoginAs("user2");
}

void AntiAdictionExample::LoginAs(const std::string& account) {
    AntiSaveSystem::SetCustomSaveFile(std::make_shared<AntiSaveFileForPreferences>(account));
    AntiAddictionSystem::Instance().StartSystem("");
}

void AntiAdictionExample::Describe(Engine::TypeBuilder<AntiAdictionExample>& type) {
    type.Base<Engine::Script>()
        .Field("payAmountText", &AntiAdictionExample::payAmountText)
        .Field("playerInfoText", &AntiAdictionExample::playerInfoText)
        .Method("ClickInitSystem", &AntiAdictionExample::ClickInitSystem)
        .Method("ClickStartSystem", &AntiAdictionExample::ClickStartSystem)
        .Method("ClickPay", &AntiAdictionExample::ClickPay)
        .Method("ClickClean", &AntiAdictionExample::ClickClean)
        .Method("LoginA", &AntiAdictionExample::LoginA)
        .Method("LoginB", &AntiAdictionExample::LoginB);
}

void Anti2Json::CopyProjectSettingData() {
    Copy(AntiJson::ToJson(projectSettingData));
}

void Anti2Json::CopyGeneralSettingData() {
    Copy(AntiJson::ToJson(generalSettingData));
}

void Anti2Json::CopySettingData() {
    Copy(AntiJson::ToJson(AntiSettingJsonData{projectSettingData, generalSettingData}));
}

void Anti2Json::Copy(const std::string& json) {
    Engine::Application* application = Engine::Application::Current();
    auto* renderer = application ? application->FindService<Engine::Renderer>() : nullptr;
    if (!renderer || !renderer->GetWindow().SetClipboardText(json)) {
        Engine::Log::Error("Anti2Json: the clipboard is out of reach");
        return;
    }
    Engine::Log::Info("已将数据复制到剪贴板");
}

void Anti2Json::Describe(Engine::TypeBuilder<Anti2Json>& type) {
    type.Base<Engine::Script>()
        .Field("projectSettingData", &Anti2Json::projectSettingData)
        .Field("generalSettingData", &Anti2Json::generalSettingData)
        .Method("CopyProjectSettingData", &Anti2Json::CopyProjectSettingData)
        .Method("CopyGeneralSettingData", &Anti2Json::CopyGeneralSettingData)
        .Method("CopySettingData", &Anti2Json::CopySettingData);
}

} // namespace OrlimGame::AntiAddiction

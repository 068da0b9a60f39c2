// The play-time rules of the compliance system: the choice of today's rule, its checks, the accounting of play
// time and the values derived from the rule and the store.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiClock.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/widgets/AntiTimeUI.h"
#include "services/compliance/windows/AddictionPrivacyWindow.h"
#include "services/compliance/windows/AddictionRegisterWindow.h"
#include "services/compliance/windows/AddictionWarningWindow.h"

#include <algorithm>

namespace OrlimGame::AntiAddiction {
namespace {

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int CeilDiv60(int seconds) {
    return seconds <= 0 ? 0 : (seconds + 59) / 60;
}

} // namespace

void AntiAddictionSystem::CheckTimeLimit(int holidayMode) {
    std::shared_ptr<AntiTimeLimitData> rules;
    if (settingData) {
        // Shares the settings' ownership, so that the chosen rule is the one inside them.
        rules = std::shared_ptr<AntiTimeLimitData>(settingData->generalSettingData,
                                                   &settingData->generalSettingData->timeLimitSetting);
    }
    timeLimitData = GetTimeLimitData(rules, holidayMode);
    periodStopped = false;
    if (IsRegistered()) {
        CheckTimeLimitState();
        return;
    }
    std::shared_ptr<AntiSetting> setting = AntiSetting::Instance();
    if (setting && setting->IsApplyAuditMode()) {
        CheckRegister();
    } else {
        AddictionWarningWindow::Open(WarningType::warning);
    }
}

std::shared_ptr<AntiTimeLimitSetting>
AntiAddictionSystem::GetTimeLimitData(const std::shared_ptr<AntiTimeLimitData>& limitData, int holidayMode) {
    if (!limitData) {
        return nullptr;
    }
    const int weekday = AntiClock::Now().weekday;
    for (SingleTimeLimitData& rule : limitData->settings) {
        if (!Holds(rule.limitMode, holidayMode)) {
            continue;
        }
        if (rule.limitCondition == 0) {
            return std::shared_ptr<AntiTimeLimitSetting>(limitData, &rule.dayLimitData.setting);
        }
        if (rule.limitCondition == 1) {
            for (AntiTimeLimitData_WeekData& day : rule.weekLimitData.weekDataList) {
                if (Holds(day.week, weekday)) {
                    return std::shared_ptr<AntiTimeLimitSetting>(limitData, &day.setting);
                }
            }
        }
    }
    return nullptr;
}

void AntiAddictionSystem::CheckRegister() {
    if (IsAdult() || (IsRegistered() && !IsGuest())) {
        return;
    }
    AddictionRegisterWindow::Open();
}

void AntiAddictionSystem::CheckTimeLimitState() {
    if (!timeLimitData) {
        AddictionWarningWindow::Open(WarningType::noData);
        return;
    }
    // A new day first, so that a label made now shows today's minutes rather than yesterday's.
    CheckDay();
    CheckShowTime();
    CheckTimeEnd();
    CheckTimeLimitQuantum();
}

void AntiAddictionSystem::InvokeCheckTimeLimitState(float time) {
    Invoke("CheckTimeLimitState", time);
}

void AntiAddictionSystem::CheckShowTime() {
    if (timeLimitData && IsTimeLimit()) {
        AntiTimeUI::Create(AntiUILayer());
    }
}

void AntiAddictionSystem::CheckTimeEnd() {
    if (!timeLimitData || !timeLimitData->isLimitAccumulative) {
        return;
    }
    CheckDay();
    if (IsTimeLimit() && RemainSeconds() <= 0 && !AddictionRegisterWindow::IsOpen() &&
        AddictionWarningWindow::Open(WarningType::timeEnd)) {
        isTimeEnd = true;
    }
}

bool AntiAddictionSystem::CheckTimeLimitQuantum() {
    if (timeLimitData && timeLimitData->isLimitTimePeriod && !IsAdult() && IsInLimitTime() &&
        !AddictionRegisterWindow::IsOpen()) {
        AddictionWarningWindow::Open(WarningType::limitTime);
        return true;
    }
    return false;
}

void AntiAddictionSystem::CheckShowPrivacy() {
    if (AntiSetting::showPrivacy() && !AntiSaveDB::HasAgreePrivacy()) {
        AddictionPrivacyWindow::Open();
    }
}

void AntiAddictionSystem::CheckDay() {
    const std::string today = AntiClock::DateText(AntiClock::Today());
    const std::string stored = AntiSaveDB::PlayDay();
    if (!stored.empty() && stored == today) {
        return;
    }
    AntiSaveDB::SetPlayDay(today);
    Engine::Log::Info("保存游玩天数：{}", today);
    AntiSaveDB::SetPlaySeconds(0);
    AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::StopLimitTimePeriod() {
    if (timeLimitData && timeLimitData->isLimitTimePeriod) {
        timeLimitData->isLimitTimePeriod = false;
        periodStopped = true;
    }
}

void AntiAddictionSystem::RestoreLimitTimePeriod() {
    // Only a test that was switched off comes back: a rule the service sent without allowed hours stays without.
    if (IsRegistered() && timeLimitData && periodStopped) {
        timeLimitData->isLimitTimePeriod = true;
        periodStopped = false;
    }
}

void AntiAddictionSystem::Update() {
    if (!timeLimitData || !IsTimeLimit() || isTimeEnd || !IsRegistered()) {
        return;
    }
    const double now = Engine::Application::Current()->GetTime().Now();
    if (lastTime <= 0) {
        lastTime = now;
    }
    const double elapsed = now - lastTime;
    if (elapsed <= 15) {
        return;
    }
    lastTime = now;
    CheckDay();
    SetPlayedSeconds(PlayedSeconds() + static_cast<int>(elapsed));
    AntiSaveDB::SaveNow();
    TimeChanged();
}

void AntiAddictionSystem::TimeChanged() {
    OnPlayTimeChanged().CallEach(
        [](const std::exception& error) { Engine::Log::Error("a play-time listener failed: {}", error.what()); });
    CheckTimeEnd();
    CheckTimeLimitQuantum();
    CheckPayDate();
}

int AntiAddictionSystem::PlayedSeconds() const {
    return IsGuest() ? AntiSaveDB::GuestPlaySeconds() : AntiSaveDB::PlaySeconds();
}

void AntiAddictionSystem::SetPlayedSeconds(int seconds) {
    if (IsGuest()) {
        AntiSaveDB::SetGuestPlaySeconds(seconds);
    } else {
        AntiSaveDB::SetPlaySeconds(seconds);
    }
}

int AntiAddictionSystem::PlayedMinutes() const {
    return PlayedSeconds() / 60;
}

bool AntiAddictionSystem::IsTimeLimit() const {
    return IsGuest() || !IsAdult();
}

int AntiAddictionSystem::AllowPlaySeconds() const {
    if (IsAdult() || !timeLimitData || !timeLimitData->isLimitAccumulative) {
        return 0;
    }
    return timeLimitData->limitAccumulativeValue;
}

int AntiAddictionSystem::AllowPlayMinutes() const {
    return CeilDiv60(AllowPlaySeconds());
}

int AntiAddictionSystem::RemainSeconds() const {
    return std::max(0, AllowPlaySeconds() - PlayedSeconds());
}

int AntiAddictionSystem::RemainMinutes() const {
    return CeilDiv60(RemainSeconds());
}

bool AntiAddictionSystem::IsInLimitTime() const {
    if (IsGuest() || !timeLimitData) {
        return false;
    }
    const int now = AntiClock::Now().SecondsOfDay();
    return now < timeLimitData->startTime.Seconds() || now > timeLimitData->endTime.Seconds();
}

bool AntiAddictionSystem::IsCanShowTimeUI() const {
    return IsRegistered() && !IsAdult() && timeLimitData && timeLimitData->isLimitAccumulative;
}

} // namespace OrlimGame::AntiAddiction

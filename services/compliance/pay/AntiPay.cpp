// The spending limits of the compliance system: limits by age band, the checks before a payment, the running totals
// and their calendar.

#include "engine/core/Log.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiClock.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/windows/AddictionWarningWindow.h"

#include <algorithm>
#include <array>

namespace OrlimGame::AntiAddiction {
namespace {

/// The periods in the order a payment is checked, with their warnings.
constexpr std::array<std::pair<PayLimitType, WarningType>, 6> checkedPeriods = {{
    {PayLimitType::Once, WarningType::limitPayOnce},
    {PayLimitType::Day, WarningType::limitPayDay},
    {PayLimitType::Week, WarningType::limitPayWeek},
    {PayLimitType::Month, WarningType::limitPayMonth},
    {PayLimitType::Year, WarningType::limitPayYear},
    {PayLimitType::Permanent, WarningType::limitPayPermanent},
}};

} // namespace

// The first band that holds the age wins. The pointer leads into the settings' own list, so it
// must not be kept beyond the life of that list.
const AntiPayRange* AntiAddictionSystem::GetLimitPaySetting(int age) const {
    const AntiPaySetting* setting = AntiSetting::paySetting();
    if (!setting) {
        return nullptr;
    }
    for (const AntiPayRange& band : setting->limitSettings) {
        // The lower bound belongs to the band and the upper one does not: with bands 8 to 16 and
        // 16 to 18, age 16 falls in the second.
        if (band.minAge <= age && age < band.maxAge) {
            return &band;
        }
    }
    return nullptr;
}

// A result of -1 means "no limit" and stands for missing settings, an age outside the bands and a
// period without an entry. A limit of 0 is a real one.
int AntiAddictionSystem::GetLimitPayAmount(int age, PayLimitType type) const {
    const AntiPayRange* band = GetLimitPaySetting(age);
    if (!band) {
        return -1;
    }
    const AntiPayData* data = band->payDatas.GetData(AntiSetting::GetPayLimitType(type));
    return data ? data->limitValue : -1;
}

// For an unregistered player `CurrentAge` gives -1, and that value goes into the band search like
// an age.
int AntiAddictionSystem::CurrentLimitPayAmount(PayLimitType limitType) const {
    return IsAdult() ? -1 : GetLimitPayAmount(CurrentAge(), limitType);
}

// `Once` and `None` have no running total and give -1, so a caller must not add that result to an
// amount.
int AntiAddictionSystem::PayAmount(PayLimitType limitType) {
    switch (limitType) {
    case PayLimitType::Day: return AntiSaveDB::PayAmount_Day();
    case PayLimitType::Week: return AntiSaveDB::PayAmount_Week();
    case PayLimitType::Month: return AntiSaveDB::PayAmount_Month();
    case PayLimitType::Year: return AntiSaveDB::PayAmount_Year();
    case PayLimitType::Permanent: return AntiSaveDB::PayAmount_Permanent();
    case PayLimitType::None:
    case PayLimitType::Once: break;
    }
    return -1;
}

// The order of the tests matters. A guest counts as registered and may still have an adult's
// birthday stored, so the guest test has to come first. Before initialisation every payment
// passes. Only a refusal by a limit opens a warning here; the other refusals are silent.
bool AntiAddictionSystem::CheckPayAvailable(int amount) {
    if (!_hasInit) {
        return true;
    }
    if (IsGuest()) {
        return false;
    }
    if (IsAdult()) {
        return true;
    }
    if (!IsRegistered()) {
        return false;
    }
    for (const auto& [period, warning] : checkedPeriods) {
        const int limit = CurrentLimitPayAmount(period);
        const int total = period == PayLimitType::Once ? 0 : PayAmount(period);
        // In 64 bits, so that a huge amount can't wrap round below the limit.
        if (limit >= 0 && static_cast<long long>(limit) < static_cast<long long>(amount) + total) {
            AddictionWarningWindow::Open(warning);
            return false;
        }
    }
    return true;
}

// Adds without testing any limit or the calendar. `CheckPayDate` has to run first on a new day, or
// the amount lands on top of the earlier day's total.
void AntiAddictionSystem::RecordPayAmount(int amount) {
    if (IsAdult()) {
        return;
    }
    AddPayAmount(amount);
    AntiSaveDB::SaveNow();
    Engine::Log::Info("当日充值金额：{}", AntiSaveDB::PayAmount_Day());
    Engine::Log::Info("当周充值金额：{}", AntiSaveDB::PayAmount_Week());
    Engine::Log::Info("当月充值金额：{}", AntiSaveDB::PayAmount_Month());
    Engine::Log::Info("当年充值金额：{}", AntiSaveDB::PayAmount_Year());
    Engine::Log::Info("永久充值金额：{}", AntiSaveDB::PayAmount_Permanent());
}

int AntiAddictionSystem::RemainPayAmount(PayLimitType limitType) const {
    const int limit = CurrentLimitPayAmount(limitType);
    if (limit < 0) {
        return -1;
    }
    if (limitType == PayLimitType::Once) {
        return limit;
    }
    // The floor of 0 keeps an overspent period apart from -1: a limit of 20000 with 25000 spent
    // leaves 0, not a negative number that reads as "no limit".
    return std::max(0, limit - PayAmount(limitType));
}

void AntiAddictionSystem::AddPayAmount(int amount) {
    AntiSaveDB::SetPayAmount_Day(AntiSaveDB::PayAmount_Day() + amount);
    AntiSaveDB::SetPayAmount_Week(AntiSaveDB::PayAmount_Week() + amount);
    AntiSaveDB::SetPayAmount_Month(AntiSaveDB::PayAmount_Month() + amount);
    AntiSaveDB::SetPayAmount_Year(AntiSaveDB::PayAmount_Year() + amount);
    AntiSaveDB::SetPayAmount_Permanent(AntiSaveDB::PayAmount_Permanent() + amount);
}

// Clears the totals whose period has ended and moves the stored calendar to today. The permanent
// total is never touched.
void AntiAddictionSystem::CheckPayDate() {
    if (IsAdult()) {
        return;
    }
    const AntiMoment now = AntiClock::Now();
    const AntiDate today = now.date;
    // The calendar of the totals as it stood, for the week test below.
    const AntiDate stored{AntiSaveDB::PayYear(), AntiSaveDB::PayMonth(), AntiSaveDB::PayDay()};
    const int storedWeekday = AntiSaveDB::PayWeek();

    // A new month clears the day as well, since the day number alone can't show the change: from 5
    // May to 5 June it stays 5. A new year runs this step for the same reason.
    auto monthStep = [&] {
        AntiSaveDB::SetPayMonth(today.month);
        AntiSaveDB::SetPayAmount_Month(0);
        AntiSaveDB::SetPayDay(today.day);
        AntiSaveDB::SetPayAmount_Day(0);
    };
    if (today.year != stored.year) {
        AntiSaveDB::SetPayYear(today.year);
        AntiSaveDB::SetPayAmount_Year(0);
        monthStep();
    } else if (today.month != stored.month) {
        monthStep();
    } else if (today.day != stored.day) {
        AntiSaveDB::SetPayDay(today.day);
        AntiSaveDB::SetPayAmount_Day(0);
    }

    // Weeks start on Sunday: the total goes back to 0 when the Sunday before today differs from the Sunday before
    // the stored date, that date less its stored weekday.
    bool newWeek = true;
    // Before the first run the stored date is all zeros and no real date, so no days are counted
    // and the week starts afresh.
    if (AntiUtil::IsValidDate(stored.year, stored.month, stored.day)) {
        const long days = AntiClock::DaysBetween(stored, today);
        // From a stored Wednesday (3) to Saturday (6) it is 3 - 6 + 3 = 0, the same week. From a
        // stored Saturday (6) to the next day, Sunday (0), it is 1 - 0 + 6 = 7, a new week.
        newWeek = days - now.weekday + storedWeekday != 0;
    }
    if (newWeek) {
        AntiSaveDB::SetPayAmount_Week(0);
    }
    AntiSaveDB::SetPayWeek(now.weekday);
    AntiSaveDB::SaveNow();
}

} // namespace OrlimGame::AntiAddiction

/*
 * Checks identity numbers, takes birthday and sex from them, works out ages and tests names.
 * `CheckIDCard` picks the check by length. The birthday text cut from a number is what
 * `ParseBirthday` later turns back into a date, so the two must agree on both forms. `IsValidDate`
 * decides for the number checks and the parser alike. Only the age functions depend on the clock.
 */
#include "services/compliance/realname/AntiUtil.h"

#include "engine/text/Utf8.h"
#include "services/compliance/AntiClock.h"

#include <algorithm>
#include <charconv>

namespace OrlimGame::AntiAddiction {
namespace {

/// The province codes joined by "x": a number's first two characters are searched for in it.
constexpr std::string_view provinceCodes =
    "11x12x13x14x15x21x22x23x31x32x33x34x35x36x37x41x42x43x44x45x46x50x51x52x53x54x61x62x63x64x65x71x81x82x91";

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Gives 0 when no number can be read, so callers test the text with `AllDigits` first.
int Number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The "x" between the codes prevents matches across two neighbours: "37" and "41" written together
// would contain "74". The digit test keeps a pair such as "1x" from being found.
bool IsProvince(std::string_view two) {
    return two.size() == 2 && AllDigits(two) && provinceCodes.find(two) != std::string_view::npos;
}

/// The pattern "[一-龻]": U+4E00 to U+9FBB.
bool InChineseRange(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FBB;
}

} // namespace

bool AntiUtil::CheckIDCard(std::string_view Id) {
    if (Id.size() == 18) {
        return CheckIDCard18(Id);
    }
    if (Id.size() == 15) {
        return CheckIDCard15(Id);
    }
    return false;
}

bool AntiUtil::CheckIDCard18(std::string_view Id) {
    if (Id.size() != 18) {
        return false;
    }
    // The last character may be a letter, so only the first 17 are held to digits.
    std::string_view body = Id.substr(0, 17);
    if (!AllDigits(body) || body[0] == '0') {
        return false;
    }
    const char last = Id[17];
    if (!((last >= '0' && last <= '9') || last == 'x' || last == 'X')) {
        return false;
    }
    if (!IsProvince(Id.substr(0, 2))) {
        return false;
    }
    if (!IsValidDate(Number(Id.substr(6, 4)), Number(Id.substr(10, 2)), Number(Id.substr(12, 2)))) {
        return false;
    }
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        // The weight of the digit at place i + 1 is 2^(17 − i) mod 11.
        sum += (body[i] - '0') * ((1 << (17 - i)) % 11);
    }
    // The outer remainder brings 11 back to 0: a sum with remainder 1 gives 0, remainder 0 gives
    // 1, and remainder 2 gives 10, which is written as "x".
    const int check = (12 - sum % 11) % 11;
    const char expected = check == 10 ? 'x' : static_cast<char>('0' + check);
    return static_cast<char>(last == 'X' ? 'x' : last) == expected;
}

// This form has no check character, so digits, province and date are all that is tested.
bool AntiUtil::CheckIDCard15(std::string_view Id) {
    if (Id.size() != 15 || !AllDigits(Id) || Id[0] == '0' || !IsProvince(Id.substr(0, 2))) {
        return false;
    }
    // Two-digit years are of the 1900s.
    return IsValidDate(1900 + Number(Id.substr(6, 2)), Number(Id.substr(8, 2)), Number(Id.substr(10, 2)));
}

// Cuts by position without checking the digits. The two-digit year of the short form is kept as it
// is, and `ParseBirthday` adds the century.
std::string AntiUtil::GetBrithdayFromIdCard(std::string_view IdCard) {
    if (IdCard.size() == 18) {
        return std::string(IdCard.substr(6, 4)) + "-" + std::string(IdCard.substr(10, 2)) + "-" +
               std::string(IdCard.substr(12, 2));
    }
    if (IdCard.size() == 15) {
        return std::string(IdCard.substr(6, 2)) + "-" + std::string(IdCard.substr(8, 2)) + "-" +
               std::string(IdCard.substr(10, 2));
    }
    return "1900-01-01";
}

std::string AntiUtil::GetSexFromIdCard(std::string_view IdCard) {
    std::string_view sequence;
    if (IdCard.size() == 18) {
        sequence = IdCard.substr(14, 3);
    } else if (IdCard.size() == 15) {
        sequence = IdCard.substr(12, 3);
    } else {
        return {};
    }
    if (!AllDigits(sequence)) {
        return {};
    }
    // An odd sequence is male and an even one female: "013" gives "男", "002" gives "女".
    return Number(sequence) % 2 == 0 ? "女" : "男";
}

// Someone born on 2010-05-20 is 13 on 2024-05-19 and 14 a day later. A birthday on 29 February is
// reached on 1 March in a common year.
int AntiUtil::GetAge(const AntiDate& birtyDay) {
    const AntiDate today = AntiClock::Today();
    int age = today.year - birtyDay.year;
    if (today.month < birtyDay.month || (today.month == birtyDay.month && today.day < birtyDay.day)) {
        --age;
    }
    return age;
}

bool AntiUtil::IsBeyondAge(const AntiDate& birtyDay, int age) {
    return GetAge(birtyDay) >= age;
}

// Counts decoded characters rather than bytes. A space, Latin letter or separating dot falls
// outside the range and makes the name fail.
bool AntiUtil::IsChineseName(std::string_view input) {
    std::u32string characters = Engine::DecodeUtf8(input);
    return characters.size() >= 2 && std::all_of(characters.begin(), characters.end(), InChineseRange);
}

bool AntiUtil::ContainChinese(std::string_view input) {
    std::u32string characters = Engine::DecodeUtf8(input);
    return std::any_of(characters.begin(), characters.end(), InChineseRange);
}

double AntiUtil::MinutesToHour(int minutes) {
    return minutes / 60.0;
}

// The length and the places of the hyphens choose the form, so months and days need two digits:
// "2010-5-1" has 8 characters but no hyphen at the third place and is refused.
std::optional<AntiDate> AntiUtil::ParseBirthday(std::string_view text) {
    const bool full = text.size() == 10 && text[4] == '-' && text[7] == '-';
    const bool shortForm = text.size() == 8 && text[2] == '-' && text[5] == '-';
    if (!full && !shortForm) {
        return std::nullopt;
    }
    const size_t yearLength = full ? 4 : 2;
    std::string_view year = text.substr(0, yearLength);
    std::string_view month = text.substr(yearLength + 1, 2);
    std::string_view day = text.substr(yearLength + 4, 2);
    if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) {
        return std::nullopt;
    }
    AntiDate date{Number(year) + (full ? 0 : 1900), Number(month), Number(day)};
    if (!IsValidDate(date.year, date.month, date.day)) {
        return std::nullopt;
    }
    return date;
}

bool AntiUtil::IsValidDate(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // By this rule 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month was tested above, which keeps the index within the table.
    return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

} // namespace OrlimGame::AntiAddiction

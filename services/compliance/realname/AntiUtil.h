#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OrlimGame::AntiAddiction {

/// A calendar date of the local clock.
struct AntiDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const AntiDate&) const = default;
};

/// The compliance module's identity-number, age and name functions.
class AntiUtil {
public:
    AntiUtil() = delete;

    /// A valid 15- or 18-character identity number; any other length is refused.
    static bool CheckIDCard(std::string_view Id);
    /// Digits with a non-zero first, a province code, a real date of birth and the right check character.
    static bool CheckIDCard18(std::string_view Id);
    static bool CheckIDCard15(std::string_view Id);
    /// "yyyy-MM-dd" of an 18-character number, "yy-MM-dd" of a 15-character one, "1900-01-01" for any other.
    static std::string GetBrithdayFromIdCard(std::string_view IdCard);
    /// "女" or "男" by the sequence digits; empty for a number of another length.
    static std::string GetSexFromIdCard(std::string_view IdCard);
    /// Completed years from `birtyDay` to today; the age is reached on the birthday itself.
    static int GetAge(const AntiDate& birtyDay);
    static bool IsBeyondAge(const AntiDate& birtyDay, int age);
    /// At least two characters, every one in U+4E00 to U+9FBB.
    static bool IsChineseName(std::string_view input);
    static bool ContainChinese(std::string_view input);
    static double MinutesToHour(int minutes);

    /// A stored birthday read as a date: "yyyy-MM-dd", or "yy-MM-dd" in the 1900s; nothing for any other text.
    static std::optional<AntiDate> ParseBirthday(std::string_view text);
    /// Whether the date exists in the calendar.
    static bool IsValidDate(int year, int month, int day);
};

} // namespace OrlimGame::AntiAddiction

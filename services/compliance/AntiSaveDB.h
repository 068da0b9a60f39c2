#pragma once

#include <string>
#include <string_view>

namespace OrlimGame::AntiAddiction {

/// The typed face of what the compliance module remembers between runs, one property a key of its store. Setters
/// do not save; `SaveNow` does.
class AntiSaveDB {
public:
    AntiSaveDB() = delete;

    /// "yyyy-MM-dd" (or "yy-MM-dd"), empty while nobody registered.
    static std::string BirthDay();
    static void SetBirthDay(std::string_view value);
    static bool IsGuest();
    static void SetIsGuest(bool value);
    static std::string PlayDay();
    static void SetPlayDay(std::string_view value);
    static int PlaySeconds();
    static void SetPlaySeconds(int value);
    static int GuestPlaySeconds();
    static void SetGuestPlaySeconds(int value);
    static bool HasAgreePrivacy();
    static void SetHasAgreePrivacy(bool value);

    /// Spending totals in fen.
    static int PayAmount_Day();
    static void SetPayAmount_Day(int value);
    static int PayAmount_Week();
    static void SetPayAmount_Week(int value);
    static int PayAmount_Month();
    static void SetPayAmount_Month(int value);
    static int PayAmount_Year();
    static void SetPayAmount_Year(int value);
    static int PayAmount_Permanent();
    static void SetPayAmount_Permanent(int value);

    /// The calendar the totals belong to; `PayWeek` is a weekday, 0 for Sunday.
    static int PayYear();
    static void SetPayYear(int value);
    static int PayMonth();
    static void SetPayMonth(int value);
    static int PayDay();
    static void SetPayDay(int value);
    static int PayWeek();
    static void SetPayWeek(int value);

    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);

    static void SaveNow();
    /// Forgets the play day, the seconds played, the guest flag and the privacy consent, without saving.
    static void CleanPlayInfo();
};

} // namespace OrlimGame::AntiAddiction

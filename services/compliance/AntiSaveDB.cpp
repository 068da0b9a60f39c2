/*
 * Maps each stored property of the compliance module to one call on `AntiSaveSystem`. Three macros
 * write the getter and setter pairs for text, whole numbers and flags, and the property's own name
 * serves as the key. The functions that take a key use the same store, so a key spelled like a
 * property reads and writes that property's value. No value is cached here: a getter asks the
 * store at every call, and a setter's change still needs `SaveNow` to follow it.
 */
#include "services/compliance/AntiSaveDB.h"

#include "services/compliance/AntiSaveSystem.h"

namespace OrlimGame::AntiAddiction {
namespace {

// Flags are kept as whole numbers, and 1 is the only value read as true; a missing key gives 0 and
// so false.
bool GetBool(std::string_view key) {
    return AntiSaveSystem::GetInt(key, 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    AntiSaveSystem::SetInt(key, value ? 1 : 0);
}

} // namespace

// `#Name` turns the macro's argument into the key, so renaming a property also changes its key,
// and a value stored under the old name is no longer found. A text that was never set reads as
// empty.
#define QUARROW_ANTI_TEXT(Name)                                                                                        \
    std::string AntiSaveDB::Name() {                                                                                   \
        return AntiSaveSystem::GetString(#Name, "");                                                                   \
    }                                                                                                                  \
    void AntiSaveDB::Set##Name(std::string_view value) {                                                               \
        AntiSaveSystem::SetString(#Name, value);                                                                       \
    }
// A number that was never set reads as 0, which can't be told from a stored 0.
#define QUARROW_ANTI_INT(Name)                                                                                         \
    int AntiSaveDB::Name() {                                                                                           \
        return AntiSaveSystem::GetInt(#Name, 0);                                                                       \
    }                                                                                                                  \
    void AntiSaveDB::Set##Name(int value) {                                                                            \
        AntiSaveSystem::SetInt(#Name, value);                                                                          \
    }
#define QUARROW_ANTI_BOOL(Name)                                                                                        \
    bool AntiSaveDB::Name() {                                                                                          \
        return GetBool(#Name);                                                                                         \
    }                                                                                                                  \
    void AntiSaveDB::Set##Name(bool value) {                                                                           \
        SetBool(#Name, value);                                                                                         \
    }

// The macro chosen for a name must match the types declared in the header: text, number or flag.
QUARROW_ANTI_TEXT(BirthDay)
QUARROW_ANTI_BOOL(IsGuest)
QUARROW_ANTI_TEXT(PlayDay)
QUARROW_ANTI_INT(PlaySeconds)
QUARROW_ANTI_INT(GuestPlaySeconds)
QUARROW_ANTI_BOOL(HasAgreePrivacy)
QUARROW_ANTI_INT(PayAmount_Day)
QUARROW_ANTI_INT(PayAmount_Week)
QUARROW_ANTI_INT(PayAmount_Month)
QUARROW_ANTI_INT(PayAmount_Year)
QUARROW_ANTI_INT(PayAmount_Permanent)
QUARROW_ANTI_INT(PayYear)
QUARROW_ANTI_INT(PayMonth)
QUARROW_ANTI_INT(PayDay)
QUARROW_ANTI_INT(PayWeek)

#undef QUARROW_ANTI_TEXT
#undef QUARROW_ANTI_INT
#undef QUARROW_ANTI_BOOL

std::string AntiSaveDB::GetString(std::string_view key, std::string_view defaultValue) {
    return AntiSaveSystem::GetString(key, defaultValue);
}

void AntiSaveDB::SetString(std::string_view key, std::string_view value) {
    AntiSaveSystem::SetString(key, value);
}

int AntiSaveDB::GetInt(std::string_view key, int defaultValue) {
    return AntiSaveSystem::GetInt(key, defaultValue);
}

void AntiSaveDB::SetInt(std::string_view key, int value) {
    AntiSaveSystem::SetInt(key, value);
}

float AntiSaveDB::GetFloat(std::string_view key, float defaultValue) {
    return AntiSaveSystem::GetFloat(key, defaultValue);
}

void AntiSaveDB::SetFloat(std::string_view key, float value) {
    AntiSaveSystem::SetFloat(key, value);
}

// Takes no key: one call after several setters is enough, as `CleanPlayInfo` leaves it to its
// caller.
void AntiSaveDB::SaveNow() {
    AntiSaveSystem::Save();
}

// The birthday and the spending totals stay. A player with a stored birthday therefore remains
// registered, while a guest without one counts as unregistered afterwards.
void AntiSaveDB::CleanPlayInfo() {
    SetPlayDay("");
    SetPlaySeconds(0);
    SetGuestPlaySeconds(0);
    SetIsGuest(false);
    SetHasAgreePrivacy(false);
}

} // namespace OrlimGame::AntiAddiction

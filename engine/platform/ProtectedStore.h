#pragma once

#include "engine/core/Completion.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

class Application;
namespace Detail {
class Keyring;
}

/// The player's secrets (login tokens, account data): text values by key, kept in the desktop keyring. Reads come
/// from memory and writes go to the keyring off the main thread, so no call waits on the keyring for long. Where no
/// keyring answers, the values last for the run only; they are never written to a plain file.
class ProtectedStore {
public:
    /// Starts reading the keyring's values in the background.
    ProtectedStore();
    /// Gives the keyring a moment to take the last changes, then leaves without it.
    ~ProtectedStore();
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

    /// The first read waits, briefly, for the keyring's values to arrive; a slower keyring's values appear later.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    /// Takes effect at once for reads. Keys and values must be UTF-8 without a zero byte: others are logged and
    /// change nothing.
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Done once the keyring's values are in memory, or once it is known that none answered.
    Completion<>& Ready();
    /// Whether a keyring keeps the values beyond this run; false until Ready.
    bool Persistent() const;

    /// Takes in the keyring's answers and reports its failures; run once a frame, in FramePhase::Platform.
    void Step();

private:
    void TakeAnswers() const;

    std::shared_ptr<Detail::Keyring> keyring;
    mutable std::unordered_map<std::string, std::string> values;
    /// Keys changed in this run before the keyring's values arrived: those values are older.
    mutable std::unordered_set<std::string> changed;
    mutable Completion<> ready;
    mutable bool loaded = false;
    mutable bool persistent = false;
};

/// Adds the ProtectedStore service to the application and steps it in FramePhase::Platform.
ProtectedStore& AddProtectedStore(Application& app);

} // namespace Engine

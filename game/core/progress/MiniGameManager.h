#pragma once

#include <string>

namespace Quarrow {

/// The story flags of the chapter being played: set, saved at once and announced on "OnMiniGameUnlock".
class MiniGameManager {
public:
    bool IsUnlock(const std::string& miniGameID) const;
    /// False, doing nothing, for an empty id or a flag that is set already.
    bool TryUnlock(const std::string& miniGameID);
    /// Sets the flag, set or not, and announces it; what the listeners save goes to the disk with it, in one write,
    /// before this returns.
    void Unlock(const std::string& miniGameID);
    bool TryLock(const std::string& miniGameID);
    void Lock(const std::string& miniGameID);
};

} // namespace Quarrow

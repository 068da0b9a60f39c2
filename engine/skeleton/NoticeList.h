#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

#include <string_view>

namespace Engine {

/// The handlers of one kind of notice: a chain whose every call is guarded, so that one that raises is logged and
/// the others still run.
template <typename... Args>
class NoticeList : public Chain<Args...> {
public:
    /// Calls every handler; `label` and `what` name the owner and the notice in the log line of a failure.
    void Call(std::string_view label, std::string_view what, Args... args) const {
        this->CallEach(
            [&](const std::exception& error) { Log::Error("{}: a {} handler failed: {}", label, what, error.what()); },
            args...);
    }
};

} // namespace Engine

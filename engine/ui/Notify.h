#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

#include <type_traits>

namespace Engine {

/// Tells every listener of a control's event; one that raises is logged with the control's path, and the others
/// still hear.
template <typename... Args>
void Notify(const Chain<Args...>& chain, const Object& control, const char* event, std::type_identity_t<Args>... args) {
    chain.CallEach(
        [&](const std::exception& error) {
            Log::Error("{}: a listener of {} failed: {}", control.Label(), event, error.what());
        },
        args...);
}

} // namespace Engine

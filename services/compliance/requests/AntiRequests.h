#pragma once

#include "engine/core/Delegate.h"

#include <string>

namespace OrlimGame::AntiAddiction {

/// What a request of the compliance module came to: the reply's text, or why there is none.
struct AntiReply {
    /// Empty when a reply with a success status came; otherwise the transport's reason or the failing status.
    std::string error;
    int status = 0;
    std::string text;

    bool Succeeded() const { return error.empty(); }
};

/// The compliance module's requests to its service. Each goes with the time-out and the authorities of the settings
/// asset and completes once, on the main thread, in a later frame; an error status counts as a failure. Only http
/// and https addresses are fetched, whoever sent them.
namespace AntiRequests {

using Done = Engine::Delegate<void(const AntiReply&)>;

/// A POST of `body` with the one header "Content-Type".
void Post(const std::string& address, const std::string& contentType, std::string body, Done done);
void Get(const std::string& address, Done done);

/// Seconds a request may take; the settings asset's, 30 without one.
float Timeout();

} // namespace AntiRequests
} // namespace OrlimGame::AntiAddiction

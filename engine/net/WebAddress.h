#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The parts of a web address that the network code checks before it uses one.
struct WebAddress {
    std::string scheme;
    std::string host;
};

/// Reads `address` as an absolute http or https address with a host. On failure returns false and sets `error` to a
/// sentence naming the fault; control characters and spaces are faults, since they would change what is sent.
bool ParseWebAddress(std::string_view address, WebAddress& parsed, std::string& error);

} // namespace Engine

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Opens web addresses in the player's browser. Only http and https addresses go, and never through a shell:
/// anything else is refused and logged.
class AddressOpener {
public:
    /// Hands a checked address to the desktop; returns false with `error` set when it could not.
    using Launcher = std::function<bool(const std::string& address, std::string& error)>;

    /// Opens addresses with the desktop's own opener.
    AddressOpener();
    /// Opens them with `launcher`: for tests and the scripted driver, which must not start a browser.
    explicit AddressOpener(Launcher launcher);

    /// True when the address was handed to the desktop.
    bool Open(std::string_view address) const;

private:
    Launcher launcher;
};

} // namespace Engine

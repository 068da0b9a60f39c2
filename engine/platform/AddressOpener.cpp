/*
 * Checks an address, then passes it on to a launcher, which is the desktop's by default; refusals
 * and failures are logged and come back as false.
 */
#include "engine/platform/AddressOpener.h"

#include "engine/core/Log.h"
#include "engine/net/WebAddress.h"

#include <SDL.h>

namespace Engine {
namespace {

// The desktop's opener receives the address as one argument of a program it starts, with no shell between.
bool OpenWithDesktop(const std::string& address, std::string& error) {
    // SDL returns 0 on success and otherwise keeps the reason for SDL_GetError.
    if (SDL_OpenURL(address.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

} // namespace

AddressOpener::AddressOpener() : launcher(OpenWithDesktop) {}

AddressOpener::AddressOpener(Launcher launcher) : launcher(std::move(launcher)) {}

bool AddressOpener::Open(std::string_view address) const {
    WebAddress parsed;
    std::string error;
    if (!ParseWebAddress(address, parsed, error)) {
        Log::Error("not opened: {}", error);
        return false;
    }
    // The launcher takes a std::string, and a string_view need not end in the zero that a C call
    // relies on.
    const std::string text(address);
    bool opened = false;
    try {
        opened = launcher(text, error);
    } catch (const std::exception& failure) {
        // A launcher that throws, or an empty one, which throws when called, ends as an ordinary
        // failure with its reason logged.
        error = failure.what();
    }
    if (!opened) {
        Log::Error("the address {} could not be opened: {}", text, error);
        return false;
    }
    return true;
}

} // namespace Engine

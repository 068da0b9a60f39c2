#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

namespace Engine {

SharedLibrary::SharedLibrary(const char* name) : name(name) {
    // Its own symbols stay its own: nothing loaded later binds to them by accident.
    handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = fmt::format("{} can't be loaded: {}", name, why ? why : "no reason given");
    }
}

void* SharedLibrary::Address(const char* symbol) {
    if (!handle) {
        return nullptr;
    }
    void* address = dlsym(handle, symbol);
    if (!address && error.empty()) {
        error = fmt::format("{} has no {}", name, symbol);
    }
    return address;
}

} // namespace Engine

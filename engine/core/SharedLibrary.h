#pragma once

#include <string>

namespace Engine {

/// A system library loaded when it is first needed rather than with the program, so that a start that needs none
/// of it does not wait for it and everything it stands on. Once loaded it stays for the rest of the process: its
/// code may hold threads and state that outlive any one run.
class SharedLibrary {
public:
    /// Loads the library by the name its runtime package installs it under; `Error()` says why when it can't.
    explicit SharedLibrary(const char* name);

    bool Loaded() const { return handle != nullptr; }
    /// Why the library, or a function looked up in it, could not be had; empty while all is well.
    const std::string& Error() const { return error; }

    /// Sets `function` to the library's (or a library's it stands on) function named `symbol`; false, with the
    /// reason kept in `Error()`, when there is none.
    template <typename F>
    bool Find(F& function, const char* symbol) {
        function = reinterpret_cast<F>(Address(symbol));
        return function != nullptr;
    }

private:
    void* Address(const char* symbol);

    std::string name;
    void* handle = nullptr;
    std::string error;
};

} // namespace Engine

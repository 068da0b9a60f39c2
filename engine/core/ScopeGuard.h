#pragma once

#include <utility>

namespace Engine {

/// Runs its function when the scope ends, however it ends.
template <typename F>
class ScopeGuard {
public:
    explicit ScopeGuard(F function) : function(std::move(function)) {}
    ~ScopeGuard() { function(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    F function;
};

/// Sets a flag for the length of a scope, for guards against re-entry.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag(flag), previous(flag) { flag = true; }
    ~FlagScope() { flag = previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag;
    bool previous;
};

} // namespace Engine

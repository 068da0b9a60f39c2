#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

/// Raised when a reference is used after its object was destroyed, or was never set.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Base of everything that others may refer to weakly: scene objects, components, and plain objects that keep
/// themselves going. Always owned by a shared_ptr; make one with Make<T>().
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// True once the engine has destroyed the object; its memory may still be held by a running call.
    bool IsDestroyed() const { return destroyed; }
    /// A name for log lines: a scene object's path, or the type's name.
    virtual std::string Label() const;

protected:
    Object() = default;
    void MarkDestroyed() { destroyed = true; }

private:
    bool destroyed = false;
};

template <typename T, typename... Args>
std::shared_ptr<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace Engine

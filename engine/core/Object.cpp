#include "engine/core/Object.h"

#include "engine/core/Ref.h"

#include <typeinfo>

namespace Engine {

std::string Object::Label() const {
    return typeid(*this).name();
}

namespace Detail {

void ThrowMissing(const char* typeName) {
    throw MissingObjectError(std::string("the object behind a reference of type ") + typeName +
                             " was destroyed or never set");
}

void ThrowUnowned() {
    throw MissingObjectError("an object was referred to before it was owned; make it with Make<T>() first");
}

} // namespace Detail
} // namespace Engine

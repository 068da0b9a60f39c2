#pragma once

#include "engine/scene/Script.h"

#include <string>

namespace Quarrow {

/// Adds a note to the chapter when its scene starts, unless the chapter has it.
class NewNote : public Engine::Script {
public:
    std::string noteID;

    static void Describe(Engine::TypeBuilder<NewNote>& type);

protected:
    void Start() override;
};

/// One of the five stone eyes of the tower: once all five are set, the lost star is given as a prop.
class BrightcragEye : public Engine::Script {
public:
    /// The flag of this eye.
    std::string eyeGameId;

    /// Sets this eye's flag when it is not set, then looks at all five.
    void Unlock();
    void Check();

    static void Describe(Engine::TypeBuilder<BrightcragEye>& type);
};

} // namespace Quarrow

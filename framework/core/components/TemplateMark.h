#pragma once

#include "engine/scene/Script.h"

#include <string>

namespace OrlimGame {

/// Files a template under a catalog with a display name, for the authoring tools; it does nothing at run time.
class TemplateMark : public Engine::Script {
public:
    std::string catalog;
    std::string displayName;

    static void Describe(Engine::TypeBuilder<TemplateMark>& type);
};

} // namespace OrlimGame

#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace Engine {
class Resources;
}

namespace OrlimGame {

/// A text file of the pack, kept as its bytes: the configuration and text tables (`.csv`).
class TextResource : public Engine::Asset {
public:
    explicit TextResource(std::string text) : text(std::move(text)) {}
    const std::string& Text() const { return text; }

private:
    std::string text;
};

/// Lets the pack load the tables as text resources.
void RegisterTableLoaders(Engine::Resources& resources);

} // namespace OrlimGame

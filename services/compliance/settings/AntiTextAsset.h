#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Resources;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// A text file of the pack (`.txt`), such as the module's local privacy and age-rating texts.
class AntiTextAsset : public Engine::Asset {
public:
    explicit AntiTextAsset(std::string text) : text(std::move(text)) {}
    const std::string& Text() const { return text; }

    /// The text at `path`, or nothing when the pack has none.
    static std::shared_ptr<AntiTextAsset> Load(std::string_view path);
    static void RegisterLoader(Engine::Resources& resources);

private:
    std::string text;
};

} // namespace OrlimGame::AntiAddiction

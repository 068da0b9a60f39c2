#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The names of the 32 object layers. Layer 5 is "UI"; a game names the others it uses.
class Layers {
public:
    static constexpr int count = 32;
    static constexpr int ui = 5;

    Layers();
    void Define(int layer, std::string name);
    /// The layer of a name, or nothing for a name no layer has.
    std::optional<int> Find(std::string_view name) const;
    const std::string& Name(int layer) const;
    /// A mask of the named layers, for cameras and queries.
    static unsigned Mask(int layer) { return layer >= 0 && layer < count ? 1u << layer : 0; }

private:
    std::array<std::string, count> names;
};

} // namespace Engine

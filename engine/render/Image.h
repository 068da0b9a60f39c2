#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Pixels held in memory: four bytes each (red, green, blue, alpha), rows from the top of the picture down.
struct Image {
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {}

    /// The pixel at column `x` of row `y`, counted from the top left; transparent black outside the picture.
    Pixel At(int x, int y) const;

    /// Decodes a PNG or JPEG file. Touches nothing shared, so it may run on a worker thread.
    static std::optional<Image> Decode(const std::filesystem::path& file, std::string& error);
    /// Decodes a PNG or JPEG held in memory; as thread-safe as Decode.
    static std::optional<Image> DecodeBytes(std::span<const uint8_t> bytes, std::string& error);
    bool SavePng(const std::filesystem::path& file, std::string& error) const;
    /// The image as the bytes of a PNG file; nothing, with `error` set, for an empty image.
    std::optional<std::vector<uint8_t>> EncodePng(std::string& error) const;
};

} // namespace Engine

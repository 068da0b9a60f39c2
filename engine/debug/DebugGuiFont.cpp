#include "engine/debug/DebugGuiFont.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace Engine {
namespace {

// The library stops the process on a file it can't open or a font it can't find in it, so the file is read here
// and its first bytes checked: a font, or a collection of them.
std::vector<char> ReadFont(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream) {
        Log::Error("the debug GUI's font {} can't be opened", file.string());
        return {};
    }
    std::vector<char> bytes(size);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("the debug GUI's font {} can't be read", file.string());
        return {};
    }
    static constexpr std::array<std::array<char, 4>, 6> tags{{{'\0', '\1', '\0', '\0'},
                                                              {'1', '\0', '\0', '\0'},
                                                              {'t', 'r', 'u', 'e'},
                                                              {'t', 'y', 'p', '1'},
                                                              {'O', 'T', 'T', 'O'},
                                                              {'t', 't', 'c', 'f'}}};
    const bool font = bytes.size() >= 12 && std::any_of(tags.begin(), tags.end(), [&](const auto& tag) {
                          return std::memcmp(bytes.data(), tag.data(), tag.size()) == 0;
                      });
    if (!font) {
        Log::Error("the debug GUI's font {} is not a font file", file.string());
        return {};
    }
    return bytes;
}

} // namespace

std::shared_ptr<Texture> GuiFont::Build(ImFontAtlas& atlas) {
    atlas.Clear();
    grown = false;
    std::vector<char> bytes = ReadFont(file);
    fromFile = false;
    if (!bytes.empty()) {
        ImFontGlyphRangesBuilder wanted;
        wanted.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
        for (uint32_t c : extra) {
            wanted.AddChar(static_cast<ImWchar>(c));
        }
        ImVector<ImWchar> ranges;
        wanted.BuildRanges(&ranges);
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        // Glyphs are drawn a texel to a pixel, so they need neither oversampling nor places between pixels.
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        fromFile =
            atlas.AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), pixels, &config, ranges.Data) &&
            atlas.Build();
        if (!fromFile) {
            Log::Error("the debug GUI's font {} has no usable glyphs", file.string());
            atlas.Clear();
        }
    }
    if (!fromFile) {
        atlas.AddFontDefault();
        atlas.Build();
    }
    unsigned char* pixelData = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixelData, &width, &height);
    Image image(width, height);
    if (pixelData) {
        std::memcpy(image.pixels.data(), pixelData, image.pixels.size());
    }
    // The glyphs' places stay; the file's bytes, the ranges and the atlas's own copy of the pixels go.
    atlas.ClearInputData();
    atlas.ClearTexData();
    return Texture::FromImage(std::move(image));
}

void GuiFont::Note(std::string_view text, const ImFont& font) {
    if (!fromFile) {
        return;
    }
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        unsigned int c = 0;
        at += std::max(1, ImTextCharFromUtf8(&c, at, end));
        // Characters past the basic plane have no place in the library's glyph tables.
        if (c < 0x80 || c > 0xFFFF || font.FindGlyphNoFallback(static_cast<ImWchar>(c))) {
            continue;
        }
        if (extra.insert(c).second) {
            grown = true;
        }
    }
}

} // namespace Engine

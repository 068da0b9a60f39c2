#pragma once

// Included only by this folder's sources.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>

struct ImFont;
struct ImFontAtlas;

namespace Engine {

class Texture;

/// The debug GUI's font: an atlas of the common Chinese and Latin glyphs of a font file, grown by every other
/// character the GUI is asked to show. A file that can't be read is logged, and the library's own Latin font
/// stands in.
class GuiFont {
public:
    GuiFont(std::filesystem::path file, float pixels) : file(std::move(file)), pixels(pixels) {}

    /// Builds `atlas` again with every character asked for so far and returns its pixels as a texture. The atlas
    /// keeps only what laying out text needs.
    std::shared_ptr<Texture> Build(ImFontAtlas& atlas);
    /// Notes the characters of `text` that `font` lacks, for the next build.
    void Note(std::string_view text, const ImFont& font);
    /// True when a character was noted since the last build.
    bool Grown() const { return grown; }

private:
    std::filesystem::path file;
    float pixels;
    bool fromFile = false;
    bool grown = false;
    /// Asked for once each, so that one the file lacks doesn't rebuild the atlas every frame.
    std::set<uint32_t> extra;
};

} // namespace Engine

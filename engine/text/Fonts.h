#pragma once

#include "engine/text/GlyphAtlas.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

class Font;
class Resources;

/// The fonts and glyphs of a run: the font that text without one of its own is set in, and the atlas that all
/// text draws from. A service of the application.
class Fonts {
public:
    /// The installed system font that serves Chinese and Latin alike.
    static constexpr std::string_view systemFontFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";

    /// Opens the default font from `defaultFile`; one that can't be read is logged and leaves none, so that text
    /// shows replacement boxes.
    explicit Fonts(const std::filesystem::path& defaultFile = std::filesystem::path(systemFontFile));
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    const std::shared_ptr<Font>& Default() const { return defaultFont; }
    void SetDefault(std::shared_ptr<Font> font) { defaultFont = std::move(font); }
    GlyphAtlas& Atlas() { return atlas; }

    /// The fonts service of the running application, or null.
    static Fonts* OfRunningApplication();

private:
    std::shared_ptr<Font> defaultFont;
    GlyphAtlas atlas;
};

/// Makes `.ttf` and `.otf` files in the pack load as fonts.
void RegisterFontLoader(Resources& resources);

} // namespace Engine

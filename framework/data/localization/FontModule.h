#pragma once

#include "framework/data/localization/FontSettings.h"
#include "framework/data/localization/LanguageId.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine {
class Font;
class Label;
class WorldText;
} // namespace Engine

namespace OrlimGame {

/// Gives text components the fonts of the language they show, from the "FontSettings" asset indexed by language
/// when the module is made. Until something makes it, VerifyFont changes nothing.
class FontModule {
public:
    FontModule();

    static FontModule& Instance();
    static FontModule* Find();

    /// The language's entry, else the default one; null without a settings asset.
    const FontData* GetFontData(LanguageId languageId) const;
    std::shared_ptr<Engine::Font> GetFontByLanguage(LanguageId languageId) const;

    /// A plain interface text or a world text mesh: the language's font, when it has one.
    static void VerifyFont(Engine::Label& text, LanguageId languageId);
    static void VerifyFont(Engine::WorldText& text, LanguageId languageId);
    /// A rich-text label, on the canvas or in the world: the variant's font, spacing and weight, and for an
    /// English title each word capitalised.
    static void VerifyFont(Engine::Label& text, LabelTextFontType type, LanguageId languageId);
    static void VerifyFont(Engine::WorldText& text, LabelTextFontType type, LanguageId languageId);

    /// Each word starting with a capital letter and going on in small ones; words written all in capitals stay.
    static std::string TitleCase(const std::string& text);

private:
    void InitFontData();
    template <typename Text>
    static void VerifyPlain(Text& text, LanguageId languageId);
    template <typename Text>
    static void VerifyRich(Text& text, LabelTextFontType type, LanguageId languageId);

    std::map<LanguageId, FontData> fontDatas;
    std::optional<FontData> defaultFontData;
};

} // namespace OrlimGame

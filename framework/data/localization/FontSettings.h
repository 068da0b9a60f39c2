#pragma once

#include "framework/core/settings/BaseSettingsAsset.h"
#include "framework/data/localization/LanguageId.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Font;
}

namespace OrlimGame {

/// The font variants a label can ask for.
enum class LabelTextFontType { None = 0, Title = 1, Desc = 2, Number = 3, Letter = 4 };

inline auto DescribeEnum(LabelTextFontType) {
    using T = LabelTextFontType;
    return std::array{std::pair{"None", T::None}, std::pair{"Title", T::Title}, std::pair{"Desc", T::Desc},
                      std::pair{"Number", T::Number}, std::pair{"Letter", T::Letter}};
}

/// A variant's font, spacing and weight for rich-text labels.
struct FontTypeData {
    LabelTextFontType labelTextFontType = LabelTextFontType::None;
    std::shared_ptr<Engine::Font> richTextFont;
    float character = 0;
    bool bold = false;

    static void Describe(Engine::TypeBuilder<FontTypeData>& type);
};

/// The fonts of one language: for plain interface texts and world text meshes, for rich-text labels, and per
/// variant.
struct FontData {
    LanguageId languageId = LanguageId::None;
    std::shared_ptr<Engine::Font> font;
    std::shared_ptr<Engine::Font> richTextFont;
    float character = 0;
    std::vector<FontTypeData> FontTypeDatas;

    /// The first variant of that type gives its value; without one the entry's own, and no bold.
    std::shared_ptr<Engine::Font> GetFont(LabelTextFontType type) const;
    float GetCharacter(LabelTextFontType type) const;
    bool GetBold(LabelTextFontType type) const;

    static void Describe(Engine::TypeBuilder<FontData>& type);

private:
    const FontTypeData* Variant(LabelTextFontType type) const;
};

/// The settings asset "FontSettings": the fonts of each language, and those of every language without an entry.
class FontSettings : public BaseSettingsAsset {
public:
    FontData defaultFontData;
    std::vector<FontData> otherFontDatas;

    /// Loaded on first use, and again while nothing was found; null while the pack has none.
    static std::shared_ptr<FontSettings> Instance();

    static void Describe(Engine::TypeBuilder<FontSettings>& type);
};

} // namespace OrlimGame

/*
 * Finds and loads the font settings asset, and answers which font, spacing and weight a label
 * variant gets within one language's entry. The asset is kept in the run state, so callers within
 * a run share one copy, and the getters all resolve a variant through the same search.
 */
#include "framework/data/localization/FontSettings.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "framework/core/RunState.h"

namespace OrlimGame {

namespace {
// Holder for the loaded asset, so that its lifetime follows the run state and not a static
// variable.
struct LoadedFontSettings {
    std::shared_ptr<FontSettings> asset;
};
} // namespace

void FontTypeData::Describe(Engine::TypeBuilder<FontTypeData>& type) {
    type.Field("labelTextFontType", &FontTypeData::labelTextFontType)
        .Field("richTextFont", &FontTypeData::richTextFont)
        .Field("character", &FontTypeData::character)
        .Field("bold", &FontTypeData::bold);
}

// A linear search in list order; a second variant of the same type is not reached.
const FontTypeData* FontData::Variant(LabelTextFontType type) const {
    for (const FontTypeData& variant : FontTypeDatas) {
        if (variant.labelTextFontType == type) {
            return &variant;
        }
    }
    return nullptr;
}

std::shared_ptr<Engine::Font> FontData::GetFont(LabelTextFontType type) const {
    const FontTypeData* variant = Variant(type);
    // A variant replaces the entry's value even when its own font is null; VerifyRich then leaves
    // the text's font as it is.
    return variant ? variant->richTextFont : richTextFont;
}

float FontData::GetCharacter(LabelTextFontType type) const {
    const FontTypeData* variant = Variant(type);
    // With an entry spacing of 2 and a Title variant of 0, a title gets 0, while a Desc label
    // without a variant gets 2.
    return variant ? variant->character : character;
}

bool FontData::GetBold(LabelTextFontType type) const {
    const FontTypeData* variant = Variant(type);
    return variant && variant->bold;
}

void FontData::Describe(Engine::TypeBuilder<FontData>& type) {
    type.Field("languageId", &FontData::languageId)
        .Field("font", &FontData::font)
        .Field("richTextFont", &FontData::richTextFont)
        .Field("character", &FontData::character)
        .Field("FontTypeDatas", &FontData::FontTypeDatas);
}

std::shared_ptr<FontSettings> FontSettings::Instance() {
    auto& loaded = *RunState::Of().Single<LoadedFontSettings>();
    // A failed load leaves the holder null, so the next call tries again; after a success this
    // test ends the loading.
    if (!loaded.asset) {
        auto* resources = Engine::Application::Current()->FindService<Engine::Resources>();
        loaded.asset = resources ? resources->Load<FontSettings>("FontSettings") : nullptr;
    }
    return loaded.asset;
}

void FontSettings::Describe(Engine::TypeBuilder<FontSettings>& type) {
    type.Base<BaseSettingsAsset>()
        .Field("defaultFontData", &FontSettings::defaultFontData)
        .Field("otherFontDatas", &FontSettings::otherFontDatas);
}

} // namespace OrlimGame

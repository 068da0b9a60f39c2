/*
 * Copies the font settings into a map by language once, at construction, and then brings text
 * components into line with them through static calls. The VerifyFont overloads forward to one of
 * two templates, so interface labels and world texts share the same code: the plain one touches
 * just the font, the rich one also spacing, bold and the casing of English titles. The text has to
 * be set before the call, since the title casing rewrites what the component holds at that moment.
 */
#include "framework/data/localization/FontModule.h"

#include "engine/core/Log.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Label.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"

namespace OrlimGame {

FontModule::FontModule() {
    InitFontData();
}

FontModule& FontModule::Instance() {
    return *RunState::Of().Single<FontModule>();
}

FontModule* FontModule::Find() {
    RunState* state = RunState::Find();
    return state ? state->FindSingle<FontModule>().get() : nullptr;
}

FontModule& Visitor::FontModule() {
    // Before "::" the name lookup skips functions, so this finds the class although the method has
    // the same name.
    return FontModule::Instance();
}

void FontModule::InitFontData() {
    auto settings = FontSettings::Instance();
    if (!settings) {
        return;
    }
    defaultFontData = settings->defaultFontData;
    for (const FontData& data : settings->otherFontDatas) {
        // try_emplace leaves an existing entry alone: of two entries for one language the first
        // stays and the second is logged and dropped.
        if (!fontDatas.try_emplace(data.languageId, data).second) {
            Engine::Log::Error("Font重复!");
        }
    }
}

const FontData* FontModule::GetFontData(LanguageId languageId) const {
    auto found = fontDatas.find(languageId);
    if (found != fontDatas.end()) {
        // The pointer leads into the map, or below into the optional; both are filled only during
        // construction, so it holds for as long as the module does.
        return &found->second;
    }
    return defaultFontData ? &*defaultFontData : nullptr;
}

// The default entry steps in only when the language has no entry at all. An entry whose font is
// null gives null, and VerifyPlain then keeps the font the text has.
std::shared_ptr<Engine::Font> FontModule::GetFontByLanguage(LanguageId languageId) const {
    const FontData* data = GetFontData(languageId);
    return data ? data->font : nullptr;
}

template <typename Text>
void FontModule::VerifyPlain(Text& text, LanguageId languageId) {
    FontModule* module = Find();
    if (!module) {
        return;
    }
    auto font = module->GetFontByLanguage(languageId);
    if (font && font != text.GetFont()) {
        text.SetFont(std::move(font));
    }
}

template <typename Text>
void FontModule::VerifyRich(Text& text, LabelTextFontType type, LanguageId languageId) {
    FontModule* module = Find();
    const FontData* data = module ? module->GetFontData(languageId) : nullptr;
    if (!data) {
        return;
    }
    auto font = data->GetFont(type);
    if (font && font != text.GetFont()) {
        text.SetFont(std::move(font));
    }
    const float character = data->GetCharacter(type);
    if (character != text.CharacterSpacing()) {
        text.SetCharacterSpacing(character);
    }
    // Bold is one bit of the style; italic stays as it is.
    const bool bold = data->GetBold(type);
    // Without a variant of this type GetBold is false, so a text that was bold before loses it
    // here.
    if (bold != text.Bold()) {
        text.SetBold(bold);
    }
    if (type == LabelTextFontType::Title && languageId == LanguageId::English && !text.Text().empty()) {
        // Running this again on the same text changes nothing more, as TitleCase leaves its own
        // result as it is.
        text.SetText(TitleCase(text.Text()));
    }
}

void FontModule::VerifyFont(Engine::Label& text, LanguageId languageId) {
    VerifyPlain(text, languageId);
}

void FontModule::VerifyFont(Engine::WorldText& text, LanguageId languageId) {
    // World text draws its own glyphs with its font, so there is no renderer material to replace.
    VerifyPlain(text, languageId);
}

void FontModule::VerifyFont(Engine::Label& text, LabelTextFontType type, LanguageId languageId) {
    VerifyRich(text, type, languageId);
}

void FontModule::VerifyFont(Engine::WorldText& text, LabelTextFontType type, LanguageId languageId) {
    VerifyRich(text, type, languageId);
}

std::string FontModule::TitleCase(const std::string& text) {
    // Only ASCII letters change case: the rule is applied to English texts, and must not depend on the C locale.
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // Digits, apostrophes and the bytes of non-ASCII UTF-8 characters belong to the word, so
    // "don't" becomes "Don't" and not "Don'T", and an accented letter does not split a word.
    auto isWordPart = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '\'' || (c & 0x80); };
    std::string out = text;
    size_t i = 0;
    while (i < out.size()) {
        if (!isWordPart(out[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        bool hasLower = false;
        while (end < out.size() && isWordPart(out[end])) {
            hasLower = hasLower || (out[end] >= 'a' && out[end] <= 'z');
            ++end;
        }
        // A word without a small letter is left alone: "HP bar" becomes "HP Bar", while "hELLO"
        // has one and becomes "Hello".
        if (hasLower) {
            bool first = true;
            for (size_t k = i; k < end; ++k) {
                char& c = out[k];
                if (first && c >= 'a' && c <= 'z') {
                    c = static_cast<char>(c - 'a' + 'A');
                } else if (!first && c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c - 'A' + 'a');
                }
                // Cleared after the first byte of whatever kind, so a word starting with a digit
                // gets no capital: "3d" stays "3d".
                first = false;
            }
        }
        i = end;
    }
    return out;
}

} // namespace OrlimGame

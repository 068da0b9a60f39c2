#include "PackCheck.h"
#include "engine/core/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "framework/data/localization/RichTagSettings.h"
#include "framework/data/tables/CSV.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace Quarrow::PackCheck {
namespace {

using namespace Engine;

std::string Cell(const OrlimGame::CSV::Row& row, const std::string& column) {
    auto found = row.find(column);
    return found == row.end() ? std::string() : found->second;
}

/// The tags that the game's own rules rewrite before the text is laid out; the engine's tags it reads itself.
std::set<std::string> ProjectTags(const LoadedPack& pack) {
    std::set<std::string> tags;
    for (const auto& [file, asset] : pack.settings) {
        if (auto settings = std::dynamic_pointer_cast<OrlimGame::RichTagSettings>(asset)) {
            for (const auto& rule : settings->richTagDatas) {
                std::string tag = rule ? rule->matchTag : "";
                std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
                tags.insert(tag);
            }
        }
    }
    return tags;
}

/// The text without the tags of the game's own rules.
std::string WithoutProjectTags(const std::string& text, const std::set<std::string>& tags) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t close = text[at] == '<' ? text.find('>', at) : std::string::npos;
        if (close != std::string::npos) {
            std::string name = text.substr(at + 1, close - at - 1);
            name = name.substr(0, name.find('='));
            name.erase(0, name.find_first_not_of('/'));
            name.erase(name.find_last_not_of('/') + 1);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (tags.contains(name)) {
                at = close + 1;
                continue;
            }
        }
        out += text[at++];
    }
    return out;
}

/// Tests the characters a text shows against the game's font; tags of rich text are not shown.
class GlyphTest {
public:
    explicit GlyphTest(const LoadedPack& pack) : tags(ProjectTags(pack)) {}

    /// The characters of the text that the font lacks, as "'x' U+XXXX", each once; empty when all are there.
    std::string Missing(const std::string& text, bool rich) const {
        const auto& font = Fonts::OfRunningApplication()->Default();
        std::vector<StyledCharacter> shown;
        ParseRichText(DecodeUtf8(rich ? WithoutProjectTags(text, tags) : text), BaseStyle{}, rich, shown);
        std::set<char32_t> missing;
        for (const auto& character : shown) {
            if (character.code >= 0x20 && (!font || font->GlyphIndex(character.code) == 0)) {
                missing.insert(character.code);
            }
        }
        std::string list;
        for (char32_t code : missing) {
            list += fmt::format("{}'{}' U+{:04X}", list.empty() ? "" : ", ", EncodeUtf8(std::u32string(1, code)),
                                static_cast<uint32_t>(code));
        }
        return list;
    }

private:
    std::set<std::string> tags;
};

/// Both language tables hold the same ids: a text missing from one shows nothing in that language.
void LanguagesMatch(const LoadedPack& pack, Breaches& breaches) {
    const auto tables = TextTables(pack);
    if (tables.empty()) {
        breaches.push_back("Config/language.csv: lists no language table");
    }
    for (const auto& path : tables) {
        const auto* table = pack.Table(path);
        if (!table) {
            breaches.push_back("Config/language.csv: names " + path + ".csv, which is missing");
            continue;
        }
        if (!pack.InScope({path, ".csv"})) {
            continue;
        }
        for (const auto& other : tables) {
            const auto* against = pack.Table(other);
            if (!against || other == path) {
                continue;
            }
            for (const auto& [id, row] : against->Datas()) {
                if (!table->GetLineText(id)) {
                    breaches.push_back(path + ".csv: no text \"" + id + "\", which " + other + ".csv has");
                }
            }
        }
    }
}

/// Every character of every text, and of every language's own name, has a glyph in the game's font.
void TableGlyphs(const LoadedPack& pack, Breaches& breaches) {
    GlyphTest test(pack);
    auto tables = TextTables(pack);
    for (const auto& path : tables) {
        if (const auto* table = pack.Table(path); table && pack.InScope({path, ".csv"})) {
            for (const auto& [id, row] : table->Datas()) {
                if (auto missing = test.Missing(Cell(*row, "text"), true); !missing.empty()) {
                    breaches.push_back(path + ".csv: " + id + ": no glyph for " + missing);
                }
            }
        }
    }
    if (const auto* languages = pack.Table("Config/language"); languages && pack.InScope({"Config/language", ".csv"})) {
        for (const auto& [id, row] : languages->Datas()) {
            if (auto missing = test.Missing(Cell(*row, "displayName"), false); !missing.empty()) {
                breaches.push_back("Config/language.csv: " + id + ": no glyph for " + missing);
            }
        }
    }
}

/// Every character written into a label or a world text of a scene or template has a glyph.
void LabelGlyphs(const LoadedPack& pack, Breaches& breaches) {
    GlyphTest test(pack);
    for (const auto& file : pack.objects) {
        ForEachObject(file.roots, [&](const SceneObject& object) {
            for (const char* kind : {"Label", "WorldText"}) {
                const Component* label = ComponentOf(object, kind);
                auto text = label ? FieldText(*label, "text") : std::nullopt;
                if (text && !text->empty()) {
                    const bool rich = FieldText(*label, "rich").value_or("true") == "true";
                    if (auto missing = test.Missing(*text, rich); !missing.empty()) {
                        breaches.push_back(At(file, object, std::string(kind) + ".text: no glyph for " + missing));
                    }
                }
            }
        });
    }
}

} // namespace

std::vector<Check> TextChecks() {
    return {{"both languages have every text", LanguagesMatch},
            {"the tables' texts have glyphs", TableGlyphs},
            {"labels have glyphs", LabelGlyphs}};
}

} // namespace Quarrow::PackCheck

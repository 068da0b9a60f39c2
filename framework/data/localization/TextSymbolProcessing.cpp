/*
 * Reworks a laid-out text so that lines do not begin with a character that IsSpecial picks out.
 * Both paths make at most one correction per pass, by moving a newline or changing the font size,
 * then lay out again, within maxPasses. The plain path works in view; the rich path hides the text
 * until it is done and then calls back. textSB, textLineInfo and characterSources belong to the
 * component, and the rich path carries them across its waits, so runs on one component must not
 * overlap.
 */
#include "framework/data/localization/TextSymbolProcessing.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Label.h"
#include "framework/data/localization/FontModule.h"
#include "framework/data/localization/LocalizationLabel.h"

#include <cmath>

namespace OrlimGame {

namespace {

/// Each line's first character, by its index among the laid-out characters (tags are not characters).
std::vector<int> LineStarts(const Engine::TextLayout& layout) {
    std::vector<int> starts;
    for (const Engine::TextLine& line : layout.Lines()) {
        starts.push_back(line.firstCharacter);
    }
    return starts;
}

/// Each laid-out character's place among the code points of the text, tags included, and the text's length
/// after the last, so that a line after the last character has a place too.
std::vector<int> Sources(const Engine::TextLayout& layout, int length) {
    // With a three-character tag after "ab", the "c" that follows is laid-out character 2, but its
    // source is 5.
    std::vector<int> sources;
    for (const Engine::TextCharacter& character : layout.Characters()) {
        sources.push_back(character.source);
    }
    sources.push_back(length);
    return sources;
}

Engine::Ref<Engine::Label> PlainLabel(const Engine::SceneObject& owner) {
    for (const auto& label : owner.GetComponents<Engine::Label>()) {
        if (!label->Rich()) {
            return label;
        }
    }
    return {};
}

} // namespace

void TextSymbolProcessing::RecordDefault() {
    auto label = PlainLabel(Owner());
    if (!label) {
        return;
    }
    defaultSize = label->FontSize();
    hasDefault = true;
    if (Owner().GetComponent<LocalizationLabel>()) {
        FontModule::VerifyFont(*label, LocalizationLabel::CurrentLanguage());
    }
}

void TextSymbolProcessing::RestoreFontSize(Engine::Label& text) const {
    if (hasDefault) {
        // A plain label's size is rounded to a whole number: in the default rounding mode 22.5
        // becomes 22 and 23.5 becomes 24.
        text.SetFontSize(text.Rich() ? defaultSize : std::nearbyint(defaultSize));
    }
}

void TextSymbolProcessing::RestoreFontSize(Engine::WorldText& text) const {
    if (hasDefault) {
        text.SetFontSize(defaultSize);
    }
}

void TextSymbolProcessing::SetTextColorAlpha(Engine::Label& text, float alpha) {
    Engine::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

void TextSymbolProcessing::SetTextColorAlpha(Engine::WorldText& text, float alpha) {
    Engine::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

Engine::Task<> TextSymbolProcessing::SymbolProcess(Engine::Ref<Engine::Label> text, std::string value,
                                                   bool canRestFontSize) {
    // A carriage return left before a newline could be taken by MoveBreak for the character to
    // bring down.
    std::erase(value, '\r');
    text->SetText(value);
    if (canRestFontSize) {
        RestoreFontSize(*text);
    }
    for (int pass = 0; pass < maxPasses; ++pass) {
        co_await Engine::NextFrame();
        if (!text) {
            co_return;
        }
        const std::string before = text->Text();
        const float size = text->FontSize();
        if (!CorrectPlain(*text)) {
            co_return;
        }
        std::string after = Engine::EncodeUtf8(textSB);
        // A correction that gives back the same text and size would repeat for ever.
        if (after == before && text->FontSize() == size) {
            co_return;
        }
        text->SetText(std::move(after));
    }
}

bool TextSymbolProcessing::CorrectPlain(Engine::Label& text) {
    textSB = Engine::DecodeUtf8(text.Text());
    const int length = static_cast<int>(textSB.size());
    textLineInfo = LineStarts(text.Layout());
    characterSources = Sources(text.Layout(), length);
    for (size_t i = 1; i < textLineInfo.size(); ++i) {
        const int k = textLineInfo[i];
        if (k < 1) {
            continue;
        }
        const int s = characterSources[k];
        const int before = characterSources[k - 1];
        if (s >= length) {
            // The layout ends in an empty line.
            if (textSB[before] == U'\n') {
                textSB.erase(before, 1);
                // Takes back growth made by an earlier pass: with a default of 20, a size of 22
                // returns to 20.
                if (defaultSize < text.FontSize()) {
                    text.SetFontSize(text.FontSize() - 2);
                }
            } else {
                text.SetFontSize(text.FontSize() + 2);
            }
            return true;
        }
        if (IsSpecial(textSB[s])) {
            // Returns after one correction, because the line starts and sources no longer fit the
            // changed textSB.
            return MoveBreak(k);
        }
    }
    return false;
}

// Brings the last character of the previous line down in front of the special one. With "abcd"
// wrapped before ",", k is 4 and the newline goes in at 3, giving "abc" and then "d,". Callers
// make sure that k is at least 1.
bool TextSymbolProcessing::MoveBreak(int k) {
    // The characters before are found through the layout, so that a tag between them is stepped over.
    const int before = characterSources[k - 1];
    if (textSB[before] != U'\n') {
        textSB.insert(before, 1, U'\n');
        return true;
    }
    // The newline is the first laid-out character, so there is nothing to bring down.
    if (k < 2) {
        return false;
    }
    const int earlier = characterSources[k - 2];
    // For "abc", a newline and ",", the newline leaves place 3 and goes in at 2, giving "ab" and
    // "c,"; earlier lies before the erased place, so it still holds.
    textSB.erase(before, 1);
    textSB.insert(earlier, 1, U'\n');
    return true;
}

// Passing a callback chooses the rich path for a label; the overload without one is the plain
// path.
Engine::Task<> TextSymbolProcessing::SymbolProcess(Engine::Ref<Engine::Label> text, std::string value,
                                                   Engine::Delegate<void()> callback, bool canRest) {
    return RichProcess(std::move(text), std::move(value), std::move(callback), canRest);
}

Engine::Task<> TextSymbolProcessing::SymbolProcess(Engine::Ref<Engine::WorldText> text, std::string value,
                                                   Engine::Delegate<void()> callback, bool canRest) {
    return RichProcess(std::move(text), std::move(value), std::move(callback), canRest);
}

template <typename Text>
Engine::Task<> TextSymbolProcessing::RichProcess(Engine::Ref<Text> text, std::string value,
                                                 Engine::Delegate<void()> callback, bool canRest) {
    for (int pass = 0;; ++pass) {
        textSB = Engine::DecodeUtf8(value);
        // Only at the start: restoring in later passes would undo the size that CorrectRich chose.
        if (canRest && pass == 0) {
            RestoreFontSize(*text);
        }
        text->SetText(value);
        textLineInfo = LineStarts(text->Layout());
        characterSources = Sources(text->Layout(), static_cast<int>(textSB.size()));
        SetTextColorAlpha(*text, 0);
        // An inactive text is waited for as long as it takes; a destroyed one also ends the wait,
        // and then the callback is not called.
        co_await Engine::WaitUntil([text] { return !text || text->IsActiveAndEnabled(); });
        co_await Engine::NextFrame();
        if (!text) {
            co_return;
        }
        const float size = text->FontSize();
        // The last pass allowed makes no correction, so the text shown is one that this loop has
        // laid out.
        if (pass + 1 < maxPasses && CorrectRich(*text)) {
            std::string after = Engine::EncodeUtf8(textSB);
            if (after != value || text->FontSize() != size) {
                value = std::move(after);
                continue;
            }
        }
        SetTextColorAlpha(*text, 1);
        text->SetText(value);
        if (callback) {
            auto call = callback;
            call();
        }
        co_return;
    }
}

template <typename Text>
bool TextSymbolProcessing::CorrectRich(Text& text) {
    const int length = static_cast<int>(textSB.size());
    for (size_t i = 1; i < textLineInfo.size(); ++i) {
        const int k = textLineInfo[i];
        const int f = characterSources[k];
        // A later line must start past the first character and before the end mark; otherwise no
        // correction is made, and RichProcess shows the text as it is.
        if (k == 0 || f == 0 || f >= length) {
            Engine::Log::Warning("firstCharacterIndex 越界");
            return false;
        }
        if (!IsSpecial(textSB[f])) {
            continue;
        }
        // The last line is corrected by font size: a newline before it is removed and earlier
        // growth taken back by 1, while a line that wrapped by itself makes the font 1 larger.
        if (i + 1 == textLineInfo.size()) {
            const int before = characterSources[k - 1];
            if (textSB[before] == U'\n') {
                textSB.erase(before, 1);
                if (text.FontSize() > defaultSize) {
                    text.SetFontSize(text.FontSize() - 1);
                }
            } else {
                text.SetFontSize(text.FontSize() + 1);
            }
            return true;
        }
        return MoveBreak(k);
    }
    return false;
}

void TextSymbolProcessing::Describe(Engine::TypeBuilder<TextSymbolProcessing>& type) {
    type.Base<Engine::Script>();
}

} // namespace OrlimGame

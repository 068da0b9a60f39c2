#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Script.h"

#include <set>
#include <string>
#include <vector>

namespace Engine {
class Label;
class WorldText;
struct TextLine;
} // namespace Engine

namespace OrlimGame {

/// Keeps the punctuation marks of Chinese typesetting from starting a line: after a text is laid out, a line that
/// starts with one of them takes the character before it down with it, and the text is laid out again.
class TextSymbolProcessing : public Engine::Script {
public:
    /// Passes after which a text is taken as final, for layouts that a correction never settles.
    static constexpr int maxPasses = 16;

    std::set<char32_t> specialCharacters{U'\uFF01', U'\uFF1F', U'\uFF0C', U'\u3002', U'\u300A', U'\u300B', U'\uFF09',
                                         U'(',      U')',      U'\uFF1A', U'\u201C', U'\u2018', U'\u3001', U'\uFF1B',
                                         U'+',      U'\u00B7', U'#',      U'\uFFE5', U'\u201D', U'\u3010', U'\u3011',
                                         U'\u2014', U'<',      U'>',      U'!',      U',',      U'.'};

    void RestoreFontSize(Engine::Label& text) const;
    void RestoreFontSize(Engine::WorldText& text) const;
    static void SetTextColorAlpha(Engine::Label& text, float alpha);
    static void SetTextColorAlpha(Engine::WorldText& text, float alpha);

    /// Shows the text (without CRs) on a plain interface label and corrects its lines, one a frame.
    Engine::Task<> SymbolProcess(Engine::Ref<Engine::Label> text, std::string value, bool canRestFontSize);
    /// The same on a label that reads tags, on the canvas or in the world: the label stays transparent until the
    /// text is final, then the callback runs.
    Engine::Task<> SymbolProcess(Engine::Ref<Engine::Label> text, std::string value, Engine::Delegate<void()> callback,
                                 bool canRest);
    Engine::Task<> SymbolProcess(Engine::Ref<Engine::WorldText> text, std::string value,
                                 Engine::Delegate<void()> callback, bool canRest);

    float DefaultSize() const { return defaultSize; }
    bool HasDefault() const { return hasDefault; }

    static void Describe(Engine::TypeBuilder<TextSymbolProcessing>& type);

protected:
    void Start() override { RecordDefault(); }
    void OnEnable() override { RecordDefault(); }

private:
    void RecordDefault();
    bool IsSpecial(char32_t code) const { return specialCharacters.contains(code); }
    /// One correction of the plain label's lines; false when the text is final.
    bool CorrectPlain(Engine::Label& text);
    template <typename Text>
    Engine::Task<> RichProcess(Engine::Ref<Text> text, std::string value, Engine::Delegate<void()> callback,
                               bool canRest);
    template <typename Text>
    bool CorrectRich(Text& text);
    /// Moves the break before the line starting at laid-out character k one character earlier; false when there
    /// is no character before it to move.
    bool MoveBreak(int k);

    std::u32string textSB;
    /// The last layout's lines, by their first laid-out character, and each character's place in `textSB`.
    std::vector<int> textLineInfo;
    std::vector<int> characterSources;
    float defaultSize = 0;
    bool hasDefault = false;
};

} // namespace OrlimGame

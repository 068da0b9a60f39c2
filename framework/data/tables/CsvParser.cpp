#include "framework/data/tables/CsvParser.h"

#include <sstream>

namespace OrlimGame {

void CsvParser::ParserContext::AddValue() {
    _currentLine.push_back(std::move(_currentValue));
    _currentValue.clear();
}

void CsvParser::ParserContext::AddLine() {
    _lines.push_back(std::move(_currentLine));
    _currentLine.clear();
}

CsvParser::Rows CsvParser::ParserContext::GetAllLines() {
    if (!_currentValue.empty()) {
        AddValue();
    }
    if (!_currentLine.empty()) {
        AddLine();
    }
    return std::move(_lines);
}

namespace {

const CsvParser::ParserState& LineStart();
const CsvParser::ParserState& ValueStart();
const CsvParser::ParserState& Value();
const CsvParser::ParserState& QuotedValue();
const CsvParser::ParserState& AfterQuote();

} // namespace

class CsvParser::LineStartState : public ParserState {
public:
    const ParserState& AnyChar(char ch, ParserContext& context) const override {
        context.AddChar(ch);
        return Value();
    }
    const ParserState& Comma(ParserContext& context) const override {
        context.AddValue();
        return ValueStart();
    }
    const ParserState& Quote(ParserContext&) const override { return QuotedValue(); }
    // An empty line gives a row without cells.
    const ParserState& EndOfLine(ParserContext& context) const override {
        context.AddLine();
        return LineStart();
    }
};

/// After a comma: the line end closes one more, empty cell.
class CsvParser::ValueStartState : public LineStartState {
public:
    const ParserState& EndOfLine(ParserContext& context) const override {
        context.AddValue();
        context.AddLine();
        return LineStart();
    }
};

class CsvParser::ValueState : public ParserState {
public:
    const ParserState& AnyChar(char ch, ParserContext& context) const override {
        context.AddChar(ch);
        return Value();
    }
    const ParserState& Comma(ParserContext& context) const override {
        context.AddValue();
        return ValueStart();
    }
    // A quote inside an unquoted cell is one of its characters.
    const ParserState& Quote(ParserContext& context) const override {
        context.AddChar(QuoteCharacter);
        return Value();
    }
    const ParserState& EndOfLine(ParserContext& context) const override {
        context.AddValue();
        context.AddLine();
        return LineStart();
    }
};

class CsvParser::QuotedValueState : public ParserState {
public:
    const ParserState& AnyChar(char ch, ParserContext& context) const override {
        context.AddChar(ch);
        return QuotedValue();
    }
    const ParserState& Comma(ParserContext& context) const override {
        context.AddChar(CommaCharacter);
        return QuotedValue();
    }
    const ParserState& Quote(ParserContext&) const override { return AfterQuote(); }
    // Whatever the file's line end was, a quoted cell holds CR LF.
    const ParserState& EndOfLine(ParserContext& context) const override {
        context.AddChar('\r');
        context.AddChar('\n');
        return QuotedValue();
    }
};

/// A quote inside a quoted cell: a second quote is content, a comma or line end closes the cell, and anything else
/// drops the lone quote and stays inside.
class CsvParser::QuoteState : public ParserState {
public:
    const ParserState& AnyChar(char ch, ParserContext& context) const override {
        context.AddChar(ch);
        return QuotedValue();
    }
    const ParserState& Comma(ParserContext& context) const override {
        context.AddValue();
        return ValueStart();
    }
    const ParserState& Quote(ParserContext& context) const override {
        context.AddChar(QuoteCharacter);
        return QuotedValue();
    }
    const ParserState& EndOfLine(ParserContext& context) const override {
        context.AddValue();
        context.AddLine();
        return LineStart();
    }
};

namespace {

// Stateless, so shared by every parse: constants, not state of a run.
const CsvParser::ParserState& LineStart() {
    static const CsvParser::LineStartState state;
    return state;
}
const CsvParser::ParserState& ValueStart() {
    static const CsvParser::ValueStartState state;
    return state;
}
const CsvParser::ParserState& Value() {
    static const CsvParser::ValueState state;
    return state;
}
const CsvParser::ParserState& QuotedValue() {
    static const CsvParser::QuotedValueState state;
    return state;
}
const CsvParser::ParserState& AfterQuote() {
    static const CsvParser::QuoteState state;
    return state;
}

/// The next line without its end; false at the end of the text, so a final line end starts no empty line.
bool ReadLine(std::istream& reader, std::string& line) {
    line.clear();
    int ch = reader.get();
    if (ch == std::char_traits<char>::eof()) {
        return false;
    }
    while (ch != std::char_traits<char>::eof()) {
        if (ch == '\n') {
            return true;
        }
        if (ch == '\r') {
            if (reader.peek() == '\n') {
                reader.get();
            }
            return true;
        }
        line += static_cast<char>(ch);
        ch = reader.get();
    }
    return true;
}

} // namespace

CsvParser::Rows CsvParser::Parse(std::string_view text) {
    std::istringstream reader{std::string(text)};
    return Parse(reader);
}

CsvParser::Rows CsvParser::Parse(std::istream& reader) {
    ParserContext context;
    const ParserState* state = &LineStart();
    std::string line;
    while (ReadLine(reader, line)) {
        // The marks are ASCII, and no byte of a longer UTF-8 sequence is, so bytes serve as characters here.
        for (char ch : line) {
            if (ch == QuoteCharacter) {
                state = &state->Quote(context);
            } else if (ch == CommaCharacter) {
                state = &state->Comma(context);
            } else {
                state = &state->AnyChar(ch, context);
            }
        }
        state = &state->EndOfLine(context);
    }
    return context.GetAllLines();
}

} // namespace OrlimGame

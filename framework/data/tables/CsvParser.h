#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace OrlimGame {

/// Turns CSV text into rows of cells with a small state machine: commas separate cells, double quotes enclose cells
/// that hold commas, line ends or doubled quotes. Lines end at LF, CR or CR LF.
class CsvParser {
public:
    using Rows = std::vector<std::vector<std::string>>;

    static constexpr char CommaCharacter = ',';
    static constexpr char QuoteCharacter = '"';

    static Rows Parse(std::string_view text);
    static Rows Parse(std::istream& reader);

    /// What one parse has read so far.
    class ParserContext {
    public:
        void AddChar(char ch) { _currentValue += ch; }
        void AddValue();
        void AddLine();
        /// Finishes a pending cell and row, then hands over the rows.
        Rows GetAllLines();

    private:
        std::string _currentValue;
        std::vector<std::string> _currentLine;
        Rows _lines;
    };

    /// One state of the machine; each call acts on the context and returns the next state. The states hold
    /// nothing, so one instance of each serves every parse.
    class ParserState {
    public:
        virtual ~ParserState() = default;
        virtual const ParserState& AnyChar(char ch, ParserContext& context) const = 0;
        virtual const ParserState& Comma(ParserContext& context) const = 0;
        virtual const ParserState& Quote(ParserContext& context) const = 0;
        virtual const ParserState& EndOfLine(ParserContext& context) const = 0;
    };

    class LineStartState;
    class ValueStartState;
    class ValueState;
    class QuotedValueState;
    class QuoteState;
};

} // namespace OrlimGame

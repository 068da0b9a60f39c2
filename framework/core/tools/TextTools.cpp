/*
 * Pads numbers with zeros and strips rich-text tags. The stripping first lists the closing tags,
 * then builds an expression for each tag name, finds the pairs it matches and erases their tag
 * texts. Text is edited on a copy, and a failing expression is logged rather than passed on to the
 * caller.
 */
#include "framework/core/tools/TextTools.h"

#include "engine/core/Log.h"

#include <locale>
#include <regex>
#include <vector>

namespace OrlimGame::OrlimTool {
namespace {

std::regex Expression(const std::string& pattern) {
    std::regex expression;
    // The locale must be set before the pattern is assigned, since the pattern is compiled under
    // the locale in force at that moment.
    expression.imbue(std::locale::classic());
    expression.assign(pattern);
    return expression;
}

void RemoveAll(std::string& text, const std::string& part) {
    // An empty part would be found at the same place forever, with nothing erased.
    if (part.empty()) {
        return;
    }
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

std::string WithoutAll(std::string text, const std::string& part) {
    RemoveAll(text, part);
    return text;
}

} // namespace

std::string FillZero(long long number, int width) {
    std::string text = std::to_string(number);
    // Compared as signed numbers, so a negative width adds nothing. 7 at width 3 gives "007".
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    }
    return text;
}

std::string RemoveRichTags(std::string text) {
    try {
        // The closing tags are found in the text as it came; each then removes its pairs from the text as it is.
        std::vector<std::string> closings;
        const std::regex closing = Expression("(</[a-zA-Z=^<^>]{1,}>)");
        for (std::sregex_iterator it(text.begin(), text.end(), closing), end; it != end; ++it) {
            closings.push_back(it->str());
        }
        for (const std::string& tag : closings) {
            std::string name = WithoutAll(WithoutAll(tag, ">"), "</");
            const std::regex pair = Expression("(<" + name + "\\S{0,}>)(\\S*?)(</" + name + ">)");
            std::vector<std::pair<std::string, std::string>> found;
            // The matches are copied out before anything is erased, because the iterator refers to
            // the text and would not survive a change to it.
            for (std::sregex_iterator it(text.begin(), text.end(), pair), end; it != end; ++it) {
                found.emplace_back((*it)[1].str(), (*it)[3].str());
            }
            for (const auto& [opening, closed] : found) {
                // Each erasure covers the whole text, not just the matched pair: "<b>on</b> <b>two
                // words</b>" becomes "on two words".
                RemoveAll(text, opening);
                RemoveAll(text, closed);
            }
        }
    } catch (const std::regex_error& error) {
        // Tags erased before the failure stay erased, and the text is returned as it stands.
        Engine::Log::Error("RemoveRichTags: {}", error.what());
    }
    return text;
}

} // namespace OrlimGame::OrlimTool

#pragma once

#include <string>

namespace OrlimGame {

/// Rewrites the project's own tags in a text by the rules of "RichTagSettings"; other text passes unchanged.
class RichTagManager {
public:
    static RichTagManager& Instance();

    /// "" for an empty text. A tag that a rule matches is replaced by what the rule gives, unless that is empty.
    std::string CovertText(const std::string& text);
    /// The tag's name and parameter: leading "<" and trailing ">" stripped, then split at "=".
    static void GetTagKeyAndValue(const std::string& tagText, std::string& tag, std::string& value);
};

} // namespace OrlimGame

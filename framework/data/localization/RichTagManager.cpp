/*
 * Scans a text once from left to right for tags and swaps those that a rule covers. CovertText
 * cuts out a tag, GetTagKeyAndValue splits it, and the first matching rule of RichTagSettings
 * gives the new text. What a rule gives is not scanned again, so tags in it stay as they are.
 */
#include "framework/data/localization/RichTagManager.h"

#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/localization/RichTagSettings.h"

namespace OrlimGame {

RichTagManager& RichTagManager::Instance() {
    return *RunState::Of().Single<RichTagManager>();
}

RichTagManager& Visitor::RichTag() {
    return RichTagManager::Instance();
}

void RichTagManager::GetTagKeyAndValue(const std::string& tagText, std::string& tag, std::string& value) {
    std::string_view rest = tagText;
    while (!rest.empty() && rest.front() == '<') {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && rest.back() == '>') {
        rest.remove_suffix(1);
    }
    const size_t equals = rest.find('=');
    // For the inner text "size=20=x" the tag is "size" and the value "20"; what follows a second
    // "=" is dropped.
    tag = std::string(rest.substr(0, equals));
    if (equals == std::string_view::npos) {
        value.clear();
        return;
    }
    std::string_view after = rest.substr(equals + 1);
    value = std::string(after.substr(0, after.find('=')));
}

std::string RichTagManager::CovertText(const std::string& text) {
    if (text.empty()) {
        return "";
    }
    // "<" and ">" never occur inside a multi-byte UTF-8 character, so bytes may be copied as they come.
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        // An opening bracket with no closing one after it is ordinary text and is copied like any
        // other byte.
        const size_t close = text[at] == '<' ? text.find('>', at) : std::string::npos;
        if (close == std::string::npos) {
            out += text[at++];
            continue;
        }
        const std::string tagText = text.substr(at, close + 1 - at);
        at = close + 1;
        std::string tag, value;
        GetTagKeyAndValue(tagText, tag, value);
        std::optional<std::string> result;
        if (!tag.empty()) {
            if (auto settings = RichTagSettings::Instance()) {
                if (auto rule = settings->FindMatchTagData(tag)) {
                    result = rule->OnGetResult(tag, value);
                }
            }
        }
        // An empty result keeps the tag, so a text id without a text leaves its tag visible.
        out += result && !result->empty() ? *result : tagText;
    }
    return out;
}

} // namespace OrlimGame

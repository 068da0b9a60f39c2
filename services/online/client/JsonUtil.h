#pragma once

#include "engine/core/Codec.h"
#include "engine/core/JsonText.h"
#include "framework/core/tools/JsonUtil.h"

#include <optional>
#include <string>
#include <string_view>

namespace FennicGameService::JsonUtil {

/// One line, members in their declared order, an absent value as null.
template <typename T>
std::string ToJson(const T& data) {
    return OrlimGame::JsonUtil::ToJson(Engine::Codec<T>::Write(data));
}

namespace Detail {
void LogUnreadable(const std::string& reason);
} // namespace Detail

/// A T read from the text, or nothing with the reason, which never quotes the text: for a text that is not JSON, holds
/// no object, or whose members are of the wrong kind.
template <typename T>
std::optional<T> FromJson(std::string_view json, std::string& reason) {
    return Engine::JsonText::ReadRecord<T>(json, reason);
}

template <typename T>
std::optional<T> FromJson(std::string_view json) {
    std::string reason;
    return FromJson<T>(json, reason);
}

/// The reply text read as a T; a T at its defaults, with the reason logged, when it can't be. `responseText` is the
/// text either way.
template <typename T>
T ParserResponse(const std::string& text) {
    std::string reason;
    std::optional<T> read = FromJson<T>(text, reason);
    if (!read) {
        Detail::LogUnreadable(reason);
        read.emplace();
    }
    read->responseText = text;
    return std::move(*read);
}

/// The text for a log line: the values of members named password, token or captcha (in any case), at any depth,
/// replaced by asterisks; a text that is not JSON is replaced by a note of its length, since nothing in it can be
/// masked.
std::string MaskSecrets(std::string_view text);

} // namespace FennicGameService::JsonUtil

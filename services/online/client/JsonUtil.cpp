/*
 * Rewrites JSON text so that it can go into a log. MaskSecrets parses the text into a tree, Mask
 * walks that tree and changes it in place, and the tree is written out again, so spacing may
 * differ from the input.
 */
#include "services/online/client/JsonUtil.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace FennicGameService::JsonUtil {
namespace {

constexpr std::array secretMembers = {"password", "token", "captcha"};

/// Without regard to case, as replies are read: a member the client would take as its token is masked too.
bool IsSecret(const std::string& name) {
    for (std::string_view secret : secretMembers) {
        // The sizes must match first, because std::equal reads as many characters of the secret as
        // the name has. Only the name is lowered, so entries of secretMembers must be lower case:
        // "Token" matches "token", "tokens" does not.
        if (name.size() == secret.size() && std::equal(name.begin(), name.end(), secret.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return true;
        }
    }
    return false;
}

void Mask(Engine::Node& node) {
    if (node.IsList()) {
        for (Engine::Node& item : node.Items()) {
            Mask(item);
        }
    } else if (node.IsMap()) {
        for (auto& [name, value] : node.Entries()) {
            // A null stays null, so the log still shows that no value was there. A secret that is
            // itself a map or list is replaced whole, without a walk into it.
            if (IsSecret(name) && !value.IsNull()) {
                value = Engine::Node::Text("***");
            } else {
                Mask(value);
            }
        }
    }
}

} // namespace

namespace Detail {

void LogUnreadable(const std::string& reason) {
    Engine::Log::Info("解析错误:{}", reason);
}

} // namespace Detail

std::string MaskSecrets(std::string_view text) {
    std::string reason;
    std::optional<Engine::Node> tree = OrlimGame::JsonUtil::TryFromJson(text, reason);
    if (!tree) {
        return fmt::format("({} bytes that are not JSON)", text.size());
    }
    // A lone null has no members to mask, so the text goes back as it came.
    if (tree->IsNull()) {
        return std::string(text);
    }
    Mask(*tree);
    return OrlimGame::JsonUtil::ToJson(*tree);
}

} // namespace FennicGameService::JsonUtil

#include "game/content/tools/CSVTextExtract.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "framework/data/tables/TextResource.h"

#include <algorithm>
#include <unordered_set>

namespace Quarrow {
namespace {

/// The length of the UTF-8 sequence that begins with `lead`; a stray byte counts as one.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

} // namespace

void CSVTextExtract::StartFind() {
    csvInfo.clear();
    const std::string& text = csv ? csv->Text() : std::string();
    std::unordered_set<std::string> seen;
    std::string joined;
    // Whole characters, so that one beyond sixteen bits is kept as itself and not split into halves.
    for (size_t at = 0; at < text.size();) {
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        std::string character = text.substr(at, length);
        at += length;
        if (seen.insert(character).second) {
            joined += character;
            csvInfo.push_back(std::move(character));
        }
    }
    Engine::Log::Info("拼接结果：{}", joined);
}

void CSVTextExtract::Describe(Engine::TypeBuilder<CSVTextExtract>& type) {
    type.Base<Engine::Script>().Field("csv", &CSVTextExtract::csv).Method("StartFind", &CSVTextExtract::StartFind);
}

} // namespace Quarrow

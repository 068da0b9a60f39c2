#pragma once

#include "engine/scene/Script.h"

#include <memory>
#include <string>
#include <vector>

namespace OrlimGame {
class TextResource;
}

namespace Quarrow {

/// A developer's tool for choosing a font's characters: logs every distinct character of a text table once, in the
/// order each first occurs.
class CSVTextExtract : public Engine::Script {
public:
    std::shared_ptr<OrlimGame::TextResource> csv;
    /// The distinct characters found, one each, in the order found; empty until a search.
    std::vector<std::string> csvInfo;

    /// Run by hand: collects the characters of `csv` and logs them joined.
    void StartFind();

    static void Describe(Engine::TypeBuilder<CSVTextExtract>& type);
};

} // namespace Quarrow

#pragma once

#include "engine/core/Asset.h"
#include "game/core/flow/CardDataId.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Template;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Quarrow {

/// The settings asset "ArtistBookInfoManager": each chapter's book pages, in page order, and the props that count
/// as its coins. A chapter missing from a map is a fault of the asset, logged at each look-up.
class ArtistBookInfoManager : public Engine::Asset {
public:
    std::map<CardDataId, std::vector<std::shared_ptr<Engine::Template>>> artistInfo;
    std::map<CardDataId, std::vector<std::string>> coinPropID;

    /// Nothing for a page the chapter lacks.
    std::shared_ptr<Engine::Template> GetArtistInfo(CardDataId card, int index) const;
    int GetPageCount(CardDataId card) const;
    const std::vector<std::string>& CanGetCoin(CardDataId card) const;
    int CanGetCoinCount(CardDataId card) const;
    bool IsGetCoin(CardDataId card, const std::string& propID) const;

    static void Describe(Engine::TypeBuilder<ArtistBookInfoManager>& type);
};

} // namespace Quarrow

/*
 * Looks up a chapter's book pages and coin props in two maps filled from the asset. The look-ups
 * go through Entry, which logs a chapter missing from its map; callers then get a null page, a
 * count of zero or an empty list, so they need no check of their own for the chapter.
 */
#include "game/content/books/ArtistBookInfoManager.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Template.h"

#include <algorithm>

namespace Quarrow {

namespace {

template <typename Map>
const typename Map::mapped_type* Entry(const Map& map, CardDataId card, const char* what) {
    auto found = map.find(card);
    if (found == map.end()) {
        Engine::Log::Error("ArtistBookInfoManager 没有 {} 的{}", CardDataIdName(card), what);
        return nullptr;
    }
    // Points into the map itself, so it holds only as long as that entry does.
    return &found->second;
}

} // namespace

std::shared_ptr<Engine::Template> ArtistBookInfoManager::GetArtistInfo(CardDataId card, int index) const {
    const auto* pages = Entry(artistInfo, card, "书页");
    // Only a missing chapter is logged, not a bad index. With 3 pages, indices 0 to 2 are valid,
    // while -1 and 3 give nothing.
    if (!pages || index < 0 || index >= static_cast<int>(pages->size())) {
        return nullptr;
    }
    return (*pages)[static_cast<size_t>(index)];
}

int ArtistBookInfoManager::GetPageCount(CardDataId card) const {
    const auto* pages = Entry(artistInfo, card, "书页");
    return pages ? static_cast<int>(pages->size()) : 0;
}

const std::vector<std::string>& ArtistBookInfoManager::CanGetCoin(CardDataId card) const {
    // Static, so that the reference returned for a missing chapter outlives the call.
    static const std::vector<std::string> none;
    const auto* coins = Entry(coinPropID, card, "硬币");
    return coins ? *coins : none;
}

int ArtistBookInfoManager::CanGetCoinCount(CardDataId card) const {
    return static_cast<int>(CanGetCoin(card).size());
}

bool ArtistBookInfoManager::IsGetCoin(CardDataId card, const std::string& propID) const {
    const auto& coins = CanGetCoin(card);
    return std::find(coins.begin(), coins.end(), propID) != coins.end();
}

void ArtistBookInfoManager::Describe(Engine::TypeBuilder<ArtistBookInfoManager>& type) {
    type.Field("artistInfo", &ArtistBookInfoManager::artistInfo)
        .Field("coinPropID", &ArtistBookInfoManager::coinPropID);
}

} // namespace Quarrow

#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/core/RunState.h"
#include "game/core/flow/CardDataId.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace OrlimGame {
struct PropGetPickedArgs;
}

namespace Quarrow {

class ArtistBookInfoManager;
class PageManage;

/// The rules of the painter books: whether a chapter's book is open, which page wants a coin, spending coins, and
/// the page objects made so far. Counts the chapter's coins as they are picked in the scenes.
class ArtistInfoBookControl : public Engine::Object, public OrlimGame::Singleton<ArtistInfoBookControl> {
public:
    std::map<CardDataId, std::map<int, Engine::Ref<PageManage>>> loadPageManage;
    std::shared_ptr<ArtistBookInfoManager> bookInfo;

    /// Loads the settings asset when it is not yet loaded and listens to the picks of props.
    void Init();
    void RemoveListener();
    void OnPropGetPicked(OrlimGame::PropGetPickedArgs args);

    bool IsUnlockOpenBook(CardDataId card) const;
    /// Sets the chapter's book-opened flag; whether this call set it.
    bool FirstOpenBook(CardDataId card);
    /// At least one coin is unspent.
    bool CoinCountIsEnough(CardDataId card) const;
    /// Turning to page `index` costs a coin.
    bool NextPageIsUnlock(CardDataId card, int index) const;
    /// Spends the first of the chapter's coins in the backpack that its use takes out; nothing without one.
    void TryUseCoin(CardDataId card);
    bool IsEndPage(CardDataId card, int index) const;
    /// The page object, made from its template on first request; nothing for a page the chapter lacks.
    Engine::Ref<PageManage> GetPageManage(CardDataId card, int pageIndex);
    void CleanPageManage();

    /// The chapter being played, from the current slot id; nothing, logged, when it names no chapter.
    static std::optional<CardDataId> CurrentChapter();
};

} // namespace Quarrow

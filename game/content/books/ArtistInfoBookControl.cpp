/*
 * Applies the coin and page rules of the chapter books. Init loads the settings asset and
 * subscribes to prop picks; a pick that is a coin of the current chapter is added to the saved
 * record, which the page-cost and spending rules then read. GetPageManage makes page objects from
 * the asset's templates and keeps them in loadPageManage until CleanPageManage. Init has to come
 * first: without bookInfo, picks are not counted, no coin is spent and no new page is made.
 */
#include "game/content/books/ArtistInfoBookControl.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/ObjectTools.h"
#include "game/content/books/ArtistBookInfoManager.h"
#include "game/content/books/BookFlags.h"
#include "game/content/books/PageManage.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/flow/GameController.h"
#include "game/core/progress/GlobalProgressSaveData.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/PropManager.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

ArtistInfoBookSaveData& Record() {
    return *ArtistInfoBookSaveData::Shared();
}

std::string Key(CardDataId card) {
    return std::string(CardDataIdName(card));
}

} // namespace

std::optional<CardDataId> ArtistInfoBookControl::CurrentChapter() {
    const auto& controller = Visitor::GameController();
    const std::string slot = controller ? controller->CurrentSlotDataId() : "";
    auto card = ParseCardDataId(slot);
    if (!card) {
        Engine::Log::Error("当前存档id不是章节：{}", slot);
    }
    return card;
}

void ArtistInfoBookControl::Init() {
    // An asset already loaded is kept, while a load that failed is tried again at the next Init.
    if (!bookInfo) {
        if (auto* resources = Engine::Application::Current()->FindService<Engine::Resources>()) {
            bookInfo = resources->Load<ArtistBookInfoManager>("ArtistBookInfoManager");
        }
        if (!bookInfo) {
            Engine::Log::Error("项目未设置ArtistBookInfoManager");
        }
    }
    auto heard =
        OrlimGame::EventHandle<OrlimGame::PropGetPickedArgs>::Bind(this, &ArtistInfoBookControl::OnPropGetPicked);
    // Removed before it is added, so that calling Init again leaves one listener; two would count
    // each picked coin twice.
    Visitor::EventCenter().RemoveListener(EventConst::PropGetPicked, heard);
    Visitor::EventCenter().AddListener(EventConst::PropGetPicked, heard);
}

void ArtistInfoBookControl::RemoveListener() {
    Visitor::EventCenter().RemoveListener(
        EventConst::PropGetPicked,
        OrlimGame::EventHandle<OrlimGame::PropGetPickedArgs>::Bind(this, &ArtistInfoBookControl::OnPropGetPicked));
}

void ArtistInfoBookControl::OnPropGetPicked(OrlimGame::PropGetPickedArgs args) {
    auto card = CurrentChapter();
    // Props outside the current chapter's coin list are ignored, as are picks made while no
    // chapter or no settings asset is known.
    if (card && bookInfo && bookInfo->IsGetCoin(*card, args.propId)) {
        Record().AddCoin(Key(*card));
    }
}

bool ArtistInfoBookControl::IsUnlockOpenBook(CardDataId card) const {
    return Visitor::MiniGame().IsUnlock(BookFlags::Of(card).opened);
}

bool ArtistInfoBookControl::FirstOpenBook(CardDataId card) {
    // Sets the same flag that IsUnlockOpenBook reads, so after the first call that one reports the
    // book as open.
    return Visitor::MiniGame().TryUnlock(BookFlags::Of(card).opened);
}

bool ArtistInfoBookControl::CoinCountIsEnough(CardDataId card) const {
    const int unspent = Record().GetCoinCurrentCount(Key(card));
    Engine::Log::Info("硬币数量：{} cardDataId：{}", unspent, Key(card));
    return unspent > 0;
}

bool ArtistInfoBookControl::NextPageIsUnlock(CardDataId card, int index) const {
    Engine::Log::Info("下一页{}", index);
    // Pages with an even index never cost a coin; only the odd ones can.
    if (index % 2 == 0) {
        return false;
    }
    const int collected = Record().GetCoinCount(Key(card));
    const int unspent = Record().GetCoinCurrentCount(Key(card));
    // With every coin of the chapter collected and spent, no page asks for another. Without this
    // test, 4 coins out of 4 spent would still make page 9 ask for one that cannot be found.
    if (unspent == 0 && bookInfo && collected == bookInfo->CanGetCoinCount(card)) {
        return false;
    }
    // Collected less unspent is the number of coins spent, and each one moves the paid page on by
    // two. With 3 collected and 2 unspent, 1 is spent and page 3 costs a coin; with none spent it
    // is page 1.
    return index == 2 * (collected - unspent) + 1;
}

void ArtistInfoBookControl::TryUseCoin(CardDataId card) {
    if (!bookInfo) {
        return;
    }
    for (const auto& coin : bookInfo->CanGetCoin(card)) {
        // A coin whose use is refused is passed over for the next one. The record is lowered only
        // after a prop was really used, and the return keeps it to one coin per call, so backpack
        // and record stay in step.
        if (Visitor::PropMgr().UseProp(coin)) {
            Record().RemoveCoin(Key(card));
            return;
        }
    }
}

bool ArtistInfoBookControl::IsEndPage(CardDataId card, int index) const {
    // Indices start at 0: in a book of 6 pages, index 5 is the end page.
    return bookInfo && index + 1 == bookInfo->GetPageCount(card);
}

Engine::Ref<PageManage> ArtistInfoBookControl::GetPageManage(CardDataId card, int pageIndex) {
    auto& pages = loadPageManage[card];
    // A kept reference can turn empty once its page object is gone; the page is then made again
    // and replaces the old entry below.
    if (auto found = pages.find(pageIndex); found != pages.end() && found->second) {
        return found->second;
    }
    auto page = bookInfo ? bookInfo->GetArtistInfo(card, pageIndex) : nullptr;
    if (!page || !page->Root()) {
        Engine::Log::Error("书页不存在：{} {}", Key(card), pageIndex);
        return {};
    }
    auto copy = OrlimGame::OrlimTool::Instance(*page->Root(), {});
    auto manage = copy ? copy->GetComponent<PageManage>() : Engine::Ref<PageManage>();
    if (!manage) {
        Engine::Log::Error("书页没有PageManage：{} {}", Key(card), pageIndex);
        return {};
    }
    manage->Init();
    // Stored only after every check and Init have passed, so a failed request leaves no entry and
    // the next call tries again.
    pages[pageIndex] = manage;
    return manage;
}

void ArtistInfoBookControl::CleanPageManage() {
    // Forgets the pages of all chapters; a later GetPageManage makes them anew from their
    // templates.
    loadPageManage.clear();
}

} // namespace Quarrow

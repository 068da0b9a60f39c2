/*
 * Runs the bar of picked-up props: a stack of cards that can be spread out, with one current prop
 * that can be held. The prop manager owns the data; _cachedProps is a copy refreshed by
 * RefillCache, while _showProps and _cachedPropItems record the IDs and cards on display. Events
 * for picking up, using, holding and cancelling arrive between Enable and Disable and change these
 * lists. Sibling order decides which card is in front, so cards are reordered before
 * SetPropStackingOrder slides their icons.
 */
#include "game/interface/widgets/PropBarLogic.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/pools/ComponentPool.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/flow/GameConst.h"
#include "game/core/progress/PropCfg.h"
#include "game/core/progress/PropManager.h"
#include "game/interface/widgets/PropUIItem.h"

#include <algorithm>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

void Show(const Engine::Ref<Engine::Button>& button, bool on) {
    if (button) {
        button->Owner().SetActive(on);
    }
}

// Moves the icon along x and leaves its y as it is. Without a tween manager it jumps to the
// target, so the layout ends up the same.
void SlideIcon(const std::shared_ptr<PropUIItem>& card, float x, float duration) {
    const auto& rect = card->IconRect();
    if (!rect) {
        return;
    }
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        return;
    }
    tweens->To(
        *rect, [](Engine::RectTransform& r) { return r.AnchoredPosition().x; },
        [](Engine::RectTransform& r, float value) { r.SetAnchoredPosition({value, r.AnchoredPosition().y}); }, x,
        duration);
}

void PlayClick() {
    if (const auto& audio = Visitor::Audio()) {
        audio->Sound().Play(AudioConst::PropClickAudio);
    }
}

} // namespace

void PropBarLogic::OnInitialize() {
    OrlimComponent::OnInitialize();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        _propParent = parts->Get<Engine::SceneObject>("PropParent");
        _propTemplate = parts->Get<Engine::SceneObject>("PropTemplate");
        _arrowRight = parts->Get<Engine::Button>("arrowRight");
        _hand = parts->Get<Engine::UIImage>("hand");
        _selectBtn = parts->Get<Engine::Button>("selectBtn");
        _content = parts->Get<Engine::GridLayout>("content");
        contentSizeFitter = parts->Get<Engine::ContentSizeFitter>("content");
        _propPos = parts->Get<Engine::SceneObject>("propPos");
        _backBtn = parts->Get<Engine::Button>("backBtn");
    }
    if (_propTemplate) {
        // The template is just a source for copies, so it stays hidden; copies taken from it
        // directly, as in OnPickUpProp, have to be activated.
        _propTemplate->SetActive(false);
    }
    _propPool = Engine::Make<OrlimGame::ComponentPool<PropUIItem>>(_propTemplate, _propParent);
    if (_hand) {
        _hand->Owner().SetActive(false);
    }
    if (_selectBtn) {
        _selectBtn->OnClick().AddListener(Engine::Bind(this, &PropBarLogic::OnSelectBtnClick));
    }
    if (_arrowRight) {
        _arrowRight->OnClick().AddListener(Engine::Bind(this, &PropBarLogic::OnArrowRightBtnClick));
    }
    if (_backBtn) {
        _backBtn->OnClick().AddListener(Engine::Bind(this, &PropBarLogic::onBackBtnClick));
        _backBtn->Owner().SetActive(false);
    }
}

void PropBarLogic::Init() {
    _currentIndex = 0;
    ShowArrowWhenMany();
    // The cache has to be filled before the list steps below, which read their rows from it.
    RefillCache();
    RefreshPropList(false);
    InitPropList();
    ShowBarByCount();
    SetPropStackingOrder();
}

void PropBarLogic::Enable() {
    // Makes a second Enable harmless: without the flag each handler would be registered twice, and
    // one pick-up would be handled twice.
    if (listening) {
        return;
    }
    listening = true;
    auto& events = Visitor::EventCenter();
    using Any = OrlimGame::EventHandle<OrlimGame::AnyValue>;
    events.AddListener(EventConst::PickUpProp, Any::Bind(this, &PropBarLogic::OnPickUpProp));
    events.AddListener(EventConst::UseProp, Any::Bind(this, &PropBarLogic::OnUseProp));
    events.AddListener(EventConst::HoldProp, Any::Bind(this, &PropBarLogic::OnHoldProp));
    events.AddListener(EventConst::CancelHoldProp,
                       OrlimGame::EventHandle<>::Bind(this, &PropBarLogic::OnCancelHoldProp));
}

void PropBarLogic::Disable() {
    listening = false;
    auto& events = Visitor::EventCenter();
    using Any = OrlimGame::EventHandle<OrlimGame::AnyValue>;
    // The handles are bound again to the same object and methods as in Enable, so the two lists
    // must be kept in step when an event is added.
    events.RemoveListener(EventConst::PickUpProp, Any::Bind(this, &PropBarLogic::OnPickUpProp));
    events.RemoveListener(EventConst::UseProp, Any::Bind(this, &PropBarLogic::OnUseProp));
    events.RemoveListener(EventConst::HoldProp, Any::Bind(this, &PropBarLogic::OnHoldProp));
    events.RemoveListener(EventConst::CancelHoldProp,
                          OrlimGame::EventHandle<>::Bind(this, &PropBarLogic::OnCancelHoldProp));
}

void PropBarLogic::RefillCache() {
    Visitor::PropMgr().BackpackProps(_cachedProps);
}

// Spawns the card under the prop's ID and sets it up for its index. The same prop may be placed
// again: the card is set up anew, but recorded once, so _showProps and _cachedPropItems do not
// gain duplicates.
void PropBarLogic::Place(int index, const std::shared_ptr<PropVO>& row, bool useTween) {
    auto card = _propPool->Spawn(row->ID);
    card->Init(index, row, useTween);
    // The card stores this handler, so a strong reference to the card inside it would form a cycle
    // and keep the card alive for good.
    std::weak_ptr<PropUIItem> weak = card;
    card->SetOnClick([this, weak] {
        if (auto tapped = weak.lock()) {
            OnPropClick(tapped);
        }
    });
    if (std::find(_showProps.begin(), _showProps.end(), row->ID) == _showProps.end()) {
        _showProps.push_back(row->ID);
        _cachedPropItems.push_back(card);
    }
}

void PropBarLogic::RefreshPropList(bool useTween) {
    // Copied before the lists are cleared, since it is needed at the end to find the cards that
    // have dropped out of view.
    const std::vector<std::string> before = _showProps;
    _cachedPropItems.clear();
    _showProps.clear();
    const int count = static_cast<int>(_cachedProps.size());
    for (int i = 0; i < count && i < ShowCount; ++i) {
        // The window starts at the current index and wraps round: with five props and index 3 the
        // rows run 3, 4, 0 and so on, up to ShowCount. With no props the loop does not run, so
        // there is no remainder by zero.
        const auto& row = _cachedProps[static_cast<size_t>((_currentIndex + i) % count)];
        if (row) {
            Place(i, row, useTween);
        }
    }
    // Cards shown before but not placed again go back to the pool, and their key is cleared as
    // well.
    for (const std::string& id : before) {
        if (std::find(_showProps.begin(), _showProps.end(), id) == _showProps.end()) {
            _propPool->Despawn(id);
            _propPool->CleanKeyObject(id);
        }
    }
    ShowArrowWhenMany();
}

void PropBarLogic::InitPropList() {
    // Each card is recorded once, in backpack order, and the first prop's card is drawn in front.
    for (size_t k = 0; k < _cachedProps.size(); ++k) {
        if (const auto& row = _cachedProps[k]) {
            Place(static_cast<int>(k), row, false);
        }
    }
    _currentProp = _cachedProps.empty() ? nullptr : _cachedProps.front();
    if (!_cachedPropItems.empty()) {
        if (auto front = _cachedPropItems.front()->Asset()) {
            front->SetAsLastSibling();
        }
    }
    ShowArrowWhenMany();
}

void PropBarLogic::ShowArrowWhenMany() {
    // The arrow spreads the stack, so it is hidden with one prop or none, and while the stack is
    // already spread.
    Show(_arrowRight, _cachedProps.size() > 1 && !isShowAllProp);
}

void PropBarLogic::ShowBarByCount() {
    if (auto bar = Asset()) {
        bar->SetActive(!_cachedProps.empty());
    }
}

// Finds the card drawn in front by its sibling index and pulls the other icons back. With sibling
// indexes 0, 2 and 1 the second card is in front: its icon goes to x 0, the others to -40. Callers
// must change the sibling order first. With a single prop in the cache every icon goes to 0.
void PropBarLogic::SetPropStackingOrder() {
    std::shared_ptr<PropUIItem> front;
    // Starts below any real index, so that a lone card at sibling index 0 is still found.
    int highest = -1;
    for (const auto& card : _cachedPropItems) {
        if (auto object = card->Asset(); object && object->SiblingIndex() > highest) {
            highest = object->SiblingIndex();
            front = card;
        }
    }
    for (const auto& card : _cachedPropItems) {
        SlideIcon(card, _cachedProps.size() > 1 && card != front ? -40.0f : 0.0f, 0.15f);
    }
}

void PropBarLogic::CancelHold() {
    if (Visitor::PropMgr().IsHoldingProp()) {
        Visitor::PropMgr().CancelHoldProp();
    }
}

// Spreads the stack into a row: the spacing opens to 20, every icon slides back to 0, and the back
// button replaces the arrow and the select button. A held prop is let go first.
void PropBarLogic::OnArrowRightBtnClick() {
    if (isShowAllProp) {
        return;
    }
    CancelHold();
    isShowAllProp = true;
    Show(_backBtn, true);
    if (_content) {
        if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
            tweens->To(*_content, &Engine::GridLayout::Spacing, &Engine::GridLayout::SetSpacing, glm::vec2(20, 0),
                       0.15f);
        } else {
            _content->SetSpacing({20, 0});
        }
    }
    Show(_arrowRight, false);
    Show(_selectBtn, false);
    for (const auto& card : _cachedPropItems) {
        SlideIcon(card, 0, 0.1f);
    }
}

// Gathers the cards into a stack again. The closing steps sit in `finish`, which runs at once when
// nothing can be animated and otherwise when the row's resize ends, 0.2 seconds later. Until then
// isShowAllProp keeps its value.
void PropBarLogic::onBackBtnClick() {
    auto finish = [this] {
        isShowAllProp = false;
        ShowArrowWhenMany();
        Show(_backBtn, false);
        if (_content) {
            // A spacing of minus the cell width cancels the step from one cell to the next: with
            // cells 150 wide the step is 150 - 150 = 0, so the cards lie on top of each other.
            _content->SetSpacing({-_content->CellSize().x, _content->Spacing().y});
            _content->SetEnabled(true);
        }
        if (contentSizeFitter) {
            contentSizeFitter->SetEnabled(true);
        }
    };
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    auto row =
        _content ? _content->Owner().GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    if (_content) {
        // The grid and the size fitter are switched off while the tweens run, because they would
        // set the card positions and row size themselves; `finish` switches them on again.
        _content->SetEnabled(false);
    }
    if (contentSizeFitter) {
        contentSizeFitter->SetEnabled(false);
    }
    if (!tweens || !row) {
        finish();
    } else {
        for (const auto& card : _cachedPropItems) {
            if (auto rect = card->Asset() ? card->Asset()->GetComponent<Engine::RectTransform>()
                                          : Engine::Ref<Engine::RectTransform>()) {
                tweens->To(
                    *rect, [](Engine::RectTransform& r) { return r.AnchoredPosition().x; },
                    [](Engine::RectTransform& r, float x) { r.SetAnchoredPosition({x, r.AnchoredPosition().y}); },
                    165.0f, 0.2f);
            }
        }
        // `finish` holds a bare `this`, so the tween's callback first checks through a weak
        // reference that the bar still exists.
        std::weak_ptr<Engine::Object> alive = weak_from_this();
        tweens
            ->To(*row, &Engine::RectTransform::SizeDelta, &Engine::RectTransform::SetSizeDelta, glm::vec2(332, 300),
                 0.2f)
            .OnComplete([alive, finish] {
                if (alive.lock()) {
                    finish();
                }
            });
    }
    Show(_selectBtn, true);
    SetPropStackingOrder();
}

void PropBarLogic::OnSelectBtnClick() {
    if (!_currentProp) {
        return;
    }
    auto& props = Visitor::PropMgr();
    // Works as a toggle: choosing the prop already in hand puts it back and leaves the bar's
    // layout alone, while another prop is held and the bar gathered.
    if (props.HoldingPropID() == _currentProp->ID) {
        props.CancelHoldProp();
        return;
    }
    PlayClick();
    props.HoldProp(_currentProp->ID);
    onBackBtnClick();
}

void PropBarLogic::OnPropClick(std::shared_ptr<PropUIItem> card) {
    _currentProp = card->Vo();
    if (auto object = card->Asset()) {
        // Brought to the front before the selection, because gathering the bar picks the front
        // card by its sibling index.
        object->SetAsLastSibling();
    }
    OnSelectBtnClick();
    // Moves the tapped card to the end of the list, where OnUseProp looks for the current card.
    // From then on the list no longer matches the order of _showProps, so the two must not be
    // paired by index.
    auto found = std::find(_cachedPropItems.begin(), _cachedPropItems.end(), card);
    if (found != _cachedPropItems.end()) {
        _cachedPropItems.erase(found);
        _cachedPropItems.push_back(card);
    }
}

// Shows the hand icon at 1.5 times its size and shrinks it to normal in 0.3 seconds. Alpha is set
// to 1 first because cancelling a hold leaves the hand active but transparent.
void PropBarLogic::OnHoldProp(OrlimGame::AnyValue) {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!_hand) {
        return;
    }
    // An earlier hold or cancel animation may still be running and would go on changing the hand's
    // scale and alpha.
    if (_handSequence) {
        _handSequence->Kill();
    }
    auto& hand = _hand->Owner();
    hand.SetLocalScale(glm::vec3(1.5f));
    _hand->SetColor(_hand->GetColor().WithAlpha(1));
    hand.SetActive(true);
    if (!tweens) {
        hand.SetLocalScale(glm::vec3(1));
        return;
    }
    Engine::Sequence sequence = tweens->MakeSequence();
    sequence.Append(tweens->To(
        hand, [](Engine::SceneObject& o) { return o.LocalScale(); },
        [](Engine::SceneObject& o, glm::vec3 s) { o.SetLocalScale(s); }, glm::vec3(1), 0.3f));
    _handSequence = sequence;
}

// Lets the hand swell to 1.3 over 0.2 seconds while it fades. The fade is inserted at 0.1 and
// lasts 0.2, so it overlaps the second half of the growth and ends at 0.3.
void PropBarLogic::OnCancelHoldProp() {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!_hand) {
        return;
    }
    if (_handSequence) {
        _handSequence->Kill();
    }
    if (!tweens) {
        _hand->SetColor(_hand->GetColor().WithAlpha(0));
        return;
    }
    Engine::Sequence sequence = tweens->MakeSequence();
    sequence.Append(tweens->To(
        _hand->Owner(), [](Engine::SceneObject& o) { return o.LocalScale(); },
        [](Engine::SceneObject& o, glm::vec3 s) { o.SetLocalScale(s); }, glm::vec3(1.3f), 0.2f));
    sequence.Insert(0.1f, tweens->To(
                              *_hand, [](Engine::UIImage& h) { return h.GetColor().a; },
                              [](Engine::UIImage& h, float a) { h.SetColor(h.GetColor().WithAlpha(a)); }, 0.0f, 0.2f));
    _handSequence = sequence;
}

void PropBarLogic::OnPickUpProp(OrlimGame::AnyValue value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an event
    // with a different payload is ignored.
    const auto* args = std::any_cast<PropGetPickedArgs>(&value);
    if (!args) {
        return;
    }
    // A position of exactly zero means there is nowhere to fly from: the prop goes straight into
    // the bar, and the pick-up flag is cleared here because FlyIn does not run.
    if (args->pos == glm::vec3(0) || !_propTemplate || !_propPos) {
        Arrive(args->propId);
        Visitor::PropMgr().HasPropPickUp = false;
        return;
    }
    auto copy = OrlimGame::OrlimTool::Instance(*_propTemplate, Asset());
    auto flying = Visitor::Logic()->Instance<PropUIItem>(copy);
    copy->SetActive(true);
    copy->SetPosition(args->pos);
    flying->CurrentIndex = 0;
    if (auto bar = Asset()) {
        // The bar is hidden while it has no props, and the flying copy is created under it, so it
        // must be active for the first prop's flight to be seen.
        bar->SetActive(true);
    }
    flying->LoadIcon(Visitor::PropMgr().GetPropInfo(args->propId));
    if (auto hub = Visitor::Driver()) {
        hub->StartOneRoutine(FlyIn(flying, args->propId));
    }
}

// Flies the copy to the bar in 0.15 seconds, adds the real card through Arrive, lets the copy pop
// to 1.1 and back, then destroys it. HasPropPickUp is cleared at the very end, after both the
// animated and the direct path. The arguments are held by value so that they last across the
// waits.
Engine::Task<> PropBarLogic::FlyIn(std::shared_ptr<PropUIItem> flying, std::string propId) {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    auto card = flying->Asset();
    if (tweens && card && _propPos) {
        std::weak_ptr<Engine::Object> alive = weak_from_this();
        tweens
            ->To(
                *card, [](Engine::SceneObject& o) { return o.Position(); },
                [](Engine::SceneObject& o, glm::vec3 p) { o.SetPosition(p); }, _propPos->Position(), 0.15f)
            .OnComplete([this, alive, propId] {
                if (alive.lock()) {
                    Arrive(propId);
                }
            });
        co_await Engine::Delay(0.15f);
        // The object may have been destroyed during the delay, so it is tested again before the
        // pop.
        if (card) {
            Engine::Sequence pop = tweens->MakeSequence();
            pop.Append(tweens->To(
                *card, [](Engine::SceneObject& o) { return o.LocalScale(); },
                [](Engine::SceneObject& o, glm::vec3 s) { o.SetLocalScale(s); }, glm::vec3(1.1f), 0.1f));
            pop.Append(tweens->To(
                *card, [](Engine::SceneObject& o) { return o.LocalScale(); },
                [](Engine::SceneObject& o, glm::vec3 s) { o.SetLocalScale(s); }, glm::vec3(1), 0.1f));
            co_await pop.Completed();
        }
    } else {
        Arrive(propId);
    }
    flying->Destroy();
    Visitor::PropMgr().HasPropPickUp = false;
}

// Puts a newly gained prop into the bar and makes it current and frontmost. The cache is refilled
// first, since the new row is looked up there.
void PropBarLogic::Arrive(const std::string& propId) {
    CancelHold();
    RefillCache();
    // Points at the last prop: three props give index 2, and an empty backpack gives 0 rather than
    // -1.
    _currentIndex = std::max(0, static_cast<int>(_cachedProps.size()) - 1);
    for (size_t k = 0; k < _cachedProps.size(); ++k) {
        const auto& row = _cachedProps[k];
        if (row && row->ID == propId) {
            Place(static_cast<int>(k), row, false);
            // Asks the pool again with the key Place has just used, to get at the card's object
            // and bring it to the front.
            auto card = _propPool->Spawn(propId);
            if (auto object = card->Asset()) {
                object->SetAsLastSibling();
            }
            _currentProp = row;
            break;
        }
    }
    ShowArrowWhenMany();
    ShowBarByCount();
    SetPropStackingOrder();
}

void PropBarLogic::OnUseProp(OrlimGame::AnyValue value) {
    const auto* args = std::any_cast<UserPropArgs>(&value);
    if (!args) {
        return;
    }
    // The search uses the old cache, before it is refilled, to tell whether this bar knew the
    // prop. A use that does not destroy the prop changes nothing here.
    auto cached = std::find_if(_cachedProps.begin(), _cachedProps.end(),
                               [&](const auto& row) { return row && row->ID == args->propID; });
    if (cached == _cachedProps.end() || !args->isDestroyProp) {
        return;
    }
    RefillCache();
    const int last = static_cast<int>(_cachedProps.size()) - 1;
    // Keeps the index inside the shortened list: index 2 with two props left becomes 1, and with
    // none left `last` is -1 and the index becomes 0.
    _currentIndex = std::max(0, std::min(_currentIndex, last));
    auto shown = std::find(_showProps.begin(), _showProps.end(), args->propID);
    if (shown != _showProps.end()) {
        // A tapped card moves to the end of the cards, so the two lists are not in one order.
        _showProps.erase(shown);
        std::erase_if(_cachedPropItems, [&](const auto& card) { return card->Vo() && card->Vo()->ID == args->propID; });
        _propPool->Despawn(args->propID);
        _propPool->CleanKeyObject(args->propID);
    }
    _currentProp = nullptr;
    if (!_cachedPropItems.empty()) {
        // The current card is the one drawn in front, whichever card went.
        const auto& current = _cachedPropItems.back();
        _currentProp = current->Vo();
        if (auto object = current->Asset()) {
            object->SetAsLastSibling();
        }
    }
    ShowBarByCount();
    SetPropStackingOrder();
    ShowArrowWhenMany();
}

void PropBarLogic::OnArrowLeftBtnClick() {
    CancelHold();
    if (auto hub = Visitor::Driver()) {
        hub->StartOneRoutine(ChangeSelect(_currentIndex - 1));
    }
}

Engine::Task<> PropBarLogic::ChangeSelect(int index) {
    Show(_arrowRight, false);
    if (index == _currentIndex) {
        co_return;
    }
    const int last = static_cast<int>(_cachedProps.size()) - 1;
    // Stepping past either end wraps round: with four props, -1 becomes 3 and 4 becomes 0.
    if (index < 0) {
        index = last;
    } else if (index > last) {
        index = 0;
    }
    _currentIndex = index;
    PlayClick();
    // A copy, because taps and prop events can change _cachedPropItems while the routine waits
    // between cards.
    const auto cards = _cachedPropItems;
    for (size_t i = 1; i < cards.size(); ++i) {
        // Each card finishes its move before the next one starts; the first card in the list stays
        // where it is.
        co_await cards[i]->MoveUp();
    }
    ShowArrowWhenMany();
    // Rebuilds the window from the new _currentIndex once the moves are over, so the cards are not
    // laid out again in the middle of them.
    RefreshPropList(false);
}

} // namespace Quarrow

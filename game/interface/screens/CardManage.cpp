/*
 * Runs the menu's ring of cards. Init numbers the children, links them as neighbours and picks the
 * front card; a click or key then goes through MayStep and Step, which finds the card by ring
 * position, re-layers its neighbours and hands it to SetTop. SetTop gives the menu its theme and
 * records the rest position of the eyes, which MoveCardEyes offsets on each fixed update. Ring
 * positions stay as Init left them while stepping; selectCardIndex moves over them.
 */
#include "game/interface/screens/CardManage.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/ui/Button.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/core/flow/GameController.h"
#include "game/interface/screens/CardDragAndScale.h"
#include "game/interface/screens/MenuView.h"

#include <glm/geometric.hpp>

namespace Quarrow {
namespace {

/// The run's carousel, as the cards and the menu reach it.
struct CarouselSlot {
    Engine::Ref<CardManage> instance;
};

// Hands out the slot itself by reference, so that Init can fill it as well as read it.
Engine::Ref<CardManage>& Kept() {
    return OrlimGame::RunState::Of().Single<CarouselSlot>()->instance;
}

/// A step chosen while a window is open or a game is starting would change the chapter under it.
bool MayStep() {
    const auto& windows = OrlimGame::Visitor::Window();
    if (windows && windows->TopWindow()) {
        return false;
    }
    auto menu = MenuView::Current();
    return !menu || !menu->IsStarted();
}

} // namespace

Engine::Ref<CardManage> CardManage::Instance() {
    return Kept();
}

void CardManage::Init() {
    if (!Kept()) {
        Kept() = Engine::Ref<CardManage>(*this);
    }
    cards.clear();
    std::vector<Engine::Ref<Engine::SceneObject>> children = Owner().Children();
    cardCount = static_cast<int>(children.size());
    for (int i = 0; i < cardCount; ++i) {
        auto card = children[static_cast<size_t>(i)]->GetComponent<CardDragAndScale>();
        if (!card) {
            Engine::Log::Error("the carousel's child {} has no CardDragAndScale",
                               children[static_cast<size_t>(i)]->Name());
            continue;
        }
        // Counts down, so the last child gets position 0: four children get 3, 2, 1, 0.
        card->Init(cardCount - 1 - i);
        cards.push_back(card);
    }
    // The links wrap at both ends. As positions fall along the list, lastCard is one position
    // higher and nextCard one lower: with four cards, the front's lastCard is at 1 and its
    // nextCard at 3.
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        cards[static_cast<size_t>(i)]->lastCard = cards[static_cast<size_t>((i + count - 1) % count)];
        cards[static_cast<size_t>(i)]->nextCard = cards[static_cast<size_t>((i + 1) % count)];
    }
    if (cards.empty()) {
        return;
    }
    const auto& controller = OrlimGame::Visitor::GameController();
    const std::string current = controller ? controller->CurrentSlotDataId() : std::string();
    Engine::Ref<CardDragAndScale> chosen;
    for (const auto& card : cards) {
        if (!current.empty() && std::string(CardDataIdName(card->cardDataId)) == current) {
            chosen = card;
            break;
        }
    }
    if (!chosen) {
        // An empty key, or one that names no card: the last child is in front.
        SetTop(cards.back());
    } else {
        // Renumbers the ring around the chosen card. With four children and child 1 chosen, child
        // 1 gets 0, child 0 gets 1, child 2 gets 3 and child 3 gets 2. Init(0) has to come before
        // SetTop, which copies the card's index into selectCardIndex.
        chosen->Init(0);
        SetTop(chosen);
        chosen->lastCard->Init(1);
        chosen->nextCard->Init(cardCount - 1);
        chosen->lastCard->lastCard->Init(2);
        // Each call moves its card behind all its siblings in the child order, so the chosen card
        // must come last to end up as the last child.
        chosen->lastCard->Owner().SetAsLastSibling();
        chosen->nextCard->Owner().SetAsLastSibling();
        chosen->Owner().SetAsLastSibling();
    }
    // Init may run again to rebuild the cards; the flag keeps a second run from adding the
    // listeners twice, which would make one click step two cards.
    if (!_buttonsBound) {
        _buttonsBound = true;
        if (rightBtn) {
            rightBtn->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &CardManage::ClickRightBtn));
        }
        if (leftBtn) {
            leftBtn->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &CardManage::ClickLeftBtn));
        }
    }
    if (topCard) {
        topCard->BirdIn();
    }
}

void CardManage::SetTop(const Engine::Ref<CardDragAndScale>& card) {
    if (!card) {
        return;
    }
    topCard = card;
    if (card->avatarAnim) {
        auto ctl = OrlimGame::SkGraphicCtl::Create(card->avatarAnim);
        // The callback holds its own controller weakly, as a strong capture could keep the
        // controller alive through its own callback.
        std::weak_ptr<OrlimGame::BaseSkCtl> weak = ctl;
        ctl->PlayAnimation("idle2", false, [weak] {
            if (auto held = weak.lock()) {
                held->PlayAnimation("idle", true);
            }
        });
    }
    if (auto menu = MenuView::Current()) {
        menu->ChangeTheme(card->sprite, card->title, card->cardDataId, card->level);
    }
    // Puts the previous front card's eyes back before origin is overwritten. The order also
    // matters when the same card is set twice: its eyes are at rest again by the time they are
    // read below.
    if (lastCard && lastCard->eyes_target) {
        lastCard->eyes_target->SetLocalPosition(origin);
    }
    if (card->eyes_target) {
        origin = card->eyes_target->LocalPosition();
        startPoint = origin;
    }
    lastCard = card;
    selectCardIndex = card->index;
    Engine::Log::Info("{}   {}", selectCardIndex, std::string(CardDataIdName(card->cardDataId)));
}

// Goes one position up and wraps: with four cards, 3 is followed by 0.
void CardManage::ClickLeftBtn() {
    if (!cards.empty() && MayStep()) {
        Step((selectCardIndex + 1) % static_cast<int>(cards.size()));
    }
}

// Goes one position down and wraps: with four cards, 0 is followed by 3. The test for a negative
// result is needed because % would keep the sign.
void CardManage::ClickRightBtn() {
    if (!cards.empty() && MayStep()) {
        Step(selectCardIndex - 1 < 0 ? static_cast<int>(cards.size()) - 1 : selectCardIndex - 1);
    }
}

void CardManage::Step(int newIndex) {
    // The bird has to leave before SetTop replaces topCard, or the old card would no longer be
    // reachable here.
    if (topCard) {
        topCard->BirdOut();
    }
    selectCardIndex = newIndex;
    auto card = GetAppointIndexCard(selectCardIndex);
    if (!card) {
        return;
    }
    // With four cards the layers are 3 for the new front, 2 for its nextCard, 1 for its lastCard
    // and 0 for the one beyond.
    const int n = cardCount;
    card->SetLayer(n - 1);
    card->nextCard->SetLayer(n - 2);
    card->lastCard->SetLayer(n - 3);
    card->lastCard->lastCard->SetLayer(0);
    SetTop(card);
    topCard->BirdIn();
}

void CardManage::MoveCardEyes() {
    if (!topCard || !topCard->eyes_target) {
        return;
    }
    Engine::Application* application = Engine::Application::Current();
    auto* input = application ? application->FindService<Engine::Input>() : nullptr;
    auto* renderer = application ? application->FindService<Engine::Renderer>() : nullptr;
    if (!input) {
        return;
    }
    const glm::vec2 screen = renderer ? renderer->ScreenSize() : Engine::Renderer::designSize;
    const glm::vec3 centre = centerPoint ? centerPoint->LocalPosition() : glm::vec3(0);
    const glm::vec2 pointer = input->MousePosition();
    const glm::vec3 d(pointer.x - screen.x * 0.5f - centre.x, pointer.y - screen.y * 0.5f - centre.y, -centre.z);
    const float length = glm::length(d);
    // A pointer on the centre has no direction; the zero vector avoids a division by zero and
    // leaves the eyes at startPoint.
    const glm::vec3 n = length <= 1e-5f ? glm::vec3(0) : d / length;
    const float reach = radius * radius;
    // The offset is the direction turned by a quarter in the plane. With radius 0.5 the reach is
    // 0.25, so a pointer straight along +x gives n = (1, 0, 0) and lowers y by 0.25. It is
    // measured from startPoint, so it doesn't add up over updates.
    topCard->eyes_target->SetLocalPosition({startPoint.x + reach * n.y, startPoint.y - reach * n.x, startPoint.z});
}

// Searches by ring position, not by place in the list; the result is empty if no card has that
// position, and Step then stops.
Engine::Ref<CardDragAndScale> CardManage::GetAppointIndexCard(int index) const {
    for (const auto& card : cards) {
        if (card && card->index == index) {
            return card;
        }
    }
    return {};
}

void CardManage::BirdIn() {
    if (topCard) {
        topCard->BirdIn();
    }
}

void CardManage::BirdOut() {
    if (topCard) {
        topCard->BirdOut();
    }
}

void CardManage::DragTopCard() {
    BirdOut();
}

void CardManage::Update() {
    Engine::Application* application = Engine::Application::Current();
    auto* input = application ? application->FindService<Engine::Input>() : nullptr;
    if (!input) {
        return;
    }
    if (input->GetKeyDown("a")) {
        ClickLeftBtn();
    }
    if (input->GetKeyDown("d")) {
        ClickRightBtn();
    }
}

void CardManage::FixedUpdate() {
    MoveCardEyes();
}

// Leaves out the cards, topCard and the eye positions, which Init and SetTop fill at run time.
void CardManage::Describe(Engine::TypeBuilder<CardManage>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("radius", &CardManage::radius)
        .Field("centerPoint", &CardManage::centerPoint)
        .Field("rightBtn", &CardManage::rightBtn)
        .Field("leftBtn", &CardManage::leftBtn)
        .Method("ClickLeftBtn", &CardManage::ClickLeftBtn)
        .Method("ClickRightBtn", &CardManage::ClickRightBtn)
        .Method("BirdIn", &CardManage::BirdIn)
        .Method("BirdOut", &CardManage::BirdOut)
        .Method("DragTopCard", &CardManage::DragTopCard);
}

} // namespace Quarrow

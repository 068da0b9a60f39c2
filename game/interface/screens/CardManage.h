#pragma once

#include "framework/core/BaseObject.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine

namespace Quarrow {

class CardDragAndScale;

/// The menu's carousel of chapter cards: its children are the cards, the front one chooses the chapter. The arrows
/// and the keys A and D step it by one card; the front painter's eyes follow the pointer.
class CardManage : public OrlimGame::BaseObject {
public:
    Engine::Ref<CardDragAndScale> topCard;
    int cardCount = 0;
    /// The eye-follow scale; the eyes move by its square.
    float radius = 0.5f;
    Engine::Ref<Engine::SceneObject> centerPoint;
    Engine::Ref<Engine::Button> rightBtn;
    Engine::Ref<Engine::Button> leftBtn;
    glm::vec3 startPoint{0};
    glm::vec3 origin{0};
    Engine::Ref<CardDragAndScale> lastCard;
    std::vector<Engine::Ref<CardDragAndScale>> cards;
    int selectCardIndex = 0;

    /// The first carousel that set itself up and still lives.
    static Engine::Ref<CardManage> Instance();

    /// Lays the cards out as a ring and brings the saved chapter's card, or the last child, to the front.
    void Init();
    void SetTop(const Engine::Ref<CardDragAndScale>& card);
    /// Brings the left-hand card to the front.
    void ClickLeftBtn();
    /// Brings the right-hand card to the front.
    void ClickRightBtn();
    void MoveCardEyes();
    Engine::Ref<CardDragAndScale> GetAppointIndexCard(int index) const;
    void BirdIn();
    void BirdOut();
    void DragTopCard();

    static void Describe(Engine::TypeBuilder<CardManage>& type);

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void Step(int newIndex);

    bool _buttonsBound = false;
};

} // namespace Quarrow

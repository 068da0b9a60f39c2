#pragma once

#include "engine/input/PointerHandlers.h"
#include "framework/core/BaseObject.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Quarrow {

class Card;
class CardItem;

/// A stack of cards dragged to the right: the cards fan out with the drag, and once the one behind the front card
/// comes level the front card goes to the back.
class CardMovement : public OrlimGame::BaseObject,
                     public Engine::DragHandler,
                     public Engine::EndDragHandler,
                     public Engine::BeginDragHandler {
public:
    float screenWidth = 1080;
    float cardWidth = 200;
    float moveDuration = 0.5f;
    std::vector<Engine::Ref<Card>> cards;

    glm::vec2 EndPos() const { return {screenWidth * 0.5f - cardWidth * 0.5f, 0}; }
    /// Lays the children out as a stack, the last in front.
    void Layout();

    void OnBeginDrag(const Engine::PointerEvent&) override {}
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<CardMovement>& type);

protected:
    void OnStart() override { Layout(); }
};

/// A stack whose front card is dragged out to the right, its icon tilting as it goes; let go at the end, it goes
/// to the back of the stack.
class DraggCard : public OrlimGame::BaseObject,
                  public Engine::DragHandler,
                  public Engine::EndDragHandler,
                  public Engine::BeginDragHandler {
public:
    float screenWidth = 1080;
    float cardWidth = 200;
    float moveDuration = 0.5f;
    std::vector<Engine::Ref<Card>> cards;

    glm::vec2 EndPos() const { return {screenWidth * 0.5f - cardWidth * 0.5f, 0}; }
    void Layout();

    void OnBeginDrag(const Engine::PointerEvent&) override {}
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<DraggCard>& type);

protected:
    void OnStart() override { Layout(); }
};

/// A row of cards in which a drag brings the neighbour of the front card to the front, to the right or the left.
class DraggCtrl : public OrlimGame::BaseObject,
                  public Engine::DragHandler,
                  public Engine::EndDragHandler,
                  public Engine::BeginDragHandler {
public:
    float cardWidth = 820;
    float moveDuration = 0.3f;
    std::vector<Engine::Ref<CardItem>> items;

    glm::vec2 EndPos() const { return {cardWidth, 0}; }
    glm::vec2 StartPos() const { return {0, 0}; }
    void Layout();

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<DraggCtrl>& type);

protected:
    void OnStart() override { Layout(); }

private:
    int _frontIndex = 0;
};

} // namespace Quarrow

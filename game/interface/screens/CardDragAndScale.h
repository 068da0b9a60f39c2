#pragma once

#include "engine/core/Color.h"
#include "engine/core/TaskScheduler.h"
#include "framework/core/BaseObject.h"
#include "game/core/flow/CardDataId.h"

#include <memory>
#include <string>

namespace Engine {
class CanvasSkeleton;
class RectTransform;
class SceneObject;
class Sprite;
} // namespace Engine

namespace OrlimGame {
class BaseSkCtl;
}

namespace Quarrow {

/// Where the card's bird is: flying in, sitting, flying out, gone.
enum class BirdAnimState : int { BirdIn = 0, BirdInComplete = 1, BirdOut = 2, BirdOutComplete = 3 };

/// One chapter card of the menu's carousel: the painter's avatar, the bird on it, and the chapter it stands for.
class CardDragAndScale : public OrlimGame::BaseObject {
public:
    Engine::Ref<Engine::CanvasSkeleton> avatarAnim;
    Engine::Ref<Engine::CanvasSkeleton> birdAnim;
    BirdAnimState birdAnimState = BirdAnimState::BirdOutComplete;
    Engine::Ref<Engine::RectTransform> thisRect;
    /// The neighbours in the ring, set by the carousel.
    Engine::Ref<CardDragAndScale> nextCard;
    Engine::Ref<CardDragAndScale> lastCard;
    /// The menu's background for the chapter.
    std::shared_ptr<Engine::Sprite> sprite;
    /// Text id of the chapter's title.
    std::string title;
    CardDataId cardDataId = CardDataId::amberveil;
    /// The chapter's first scene.
    std::string level;
    Engine::Ref<Engine::SceneObject> eyes_target;
    /// The ring position; 0 is the front.
    int index = 0;
    Engine::Routine waitBirdIn;

    /// Moves to the place of the ring position: the front in the middle at full size and colour, its neighbours to
    /// either side, dimmed and smaller, any other one hidden behind the front.
    void Init(int index);
    /// Moves to the place of a drawing layer while stepping, leaving the ring position as it is.
    void SetLayer(int layer);
    /// Flies the bird in, or, while it is still flying out, two seconds later.
    void BirdIn();
    void BirdOut();

    static void Describe(Engine::TypeBuilder<CardDragAndScale>& type);

private:
    Engine::Task<> WaitBirdIn();
    void TweenAvatar(const Engine::Color& color, float scale, bool flatScale);

    // The controllers stay alive with the card, so that a completion reaches only the latest play.
    std::shared_ptr<OrlimGame::BaseSkCtl> _birdCtl;
};

} // namespace Quarrow

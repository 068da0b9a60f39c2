#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/interaction/drag/OrlimDragAround.h"
#include "game/core/progress/MiniGame.h"
#include "game/core/scene/clickables/DragArea.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Skeleton;
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace OrlimGame {
class SkeletonEntity;
}

namespace Quarrow {

/// A picture card of the projector puzzle: dragged into a projector it goes in, else it flies home.
class MC2Card : public DragArea {
public:
    /// Its index in the projectors' pictures.
    int id = 0;
    glm::vec3 originPos{0};
    Engine::Delegate<void(int)> putAction;

    void SetToOrigin();
    /// Shrinks away into the projector.
    void OnPutIn();

    static void Describe(Engine::TypeBuilder<MC2Card>& type);

protected:
    void OnStart() override;
    void OnDragBegin() override;
    void OnDragEnd() override;
};

/// A projector that takes one card and is turned by a drag until its beam falls on its spot with its own card in.
class MC2Projector : public OrlimGame::OrlimDragAround {
public:
    /// The loaded card's picture, by card id, and the solved picture.
    std::vector<std::shared_ptr<Engine::Sprite>> cards;
    std::vector<std::shared_ptr<Engine::Sprite>> goalSps;
    int cardId = 0;
    glm::vec3 euler{0};
    glm::vec3 pos{0};
    /// Open ranges of degrees within which it turns.
    glm::vec2 zRange{0};
    glm::vec2 zRange2{0};
    Engine::Ref<Engine::SceneObject> anchor;
    Engine::Ref<Engine::SpriteRenderer> cardSp;
    Engine::Ref<Engine::Skeleton> buttonSa;
    std::shared_ptr<OrlimGame::SkeletonEntity> _sePr;
    int curId = -1;
    Engine::Delegate<void()> onUnlockedAction;
    Engine::Delegate<void(int)> outCardAction;
    float _initialAngleOffset = 0;

    bool unlocked() const { return _unlocked; }
    /// Loads the card, sending the one it held home first; -1 empties it.
    void PutCard(int id);
    void SetToTarget();
    void LightUp();
    void LightOff();
    void ButtonLight();
    void ButtonLightUp();

    static void Describe(Engine::TypeBuilder<MC2Projector>& type);

protected:
    void OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) override;
    void OnDragAngleMoveHandle(float angle, int32_t count) override;
    void OnDragAngleEndHandle(float angle, int32_t count) override;

private:
    OrlimGame::SkeletonEntity* Light();
    void ShowCard(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, int id);

    bool _unlocked = false;
};

/// The projector puzzle of Cindermoor: solved when every projector shows its picture on its spot.
class MC2Game : public MiniGame {
public:
    std::vector<Engine::Ref<MC2Projector>> projectors;
    std::vector<Engine::Ref<MC2Card>> cards;

    /// A card was let go: the first free projector near it takes it, and the other free ones are emptied.
    void InProjector(int cardId);
    /// Sends the card home.
    void OutCard(int cardId);
    void CheckUnlock();

    static void Describe(Engine::TypeBuilder<MC2Game>& type);

protected:
    bool CanUnlock() override;
    void OnInit() override;
};

} // namespace Quarrow

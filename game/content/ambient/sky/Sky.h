#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
class Template;
} // namespace Engine

namespace Quarrow {

/// One cloud of a sky: it drifts left at the sky's speed times a factor of its own and, past the sky's left end,
/// starts over from its right end at the height it was given.
class Cloud : public OrlimGame::BaseObject {
public:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    /// Units a second.
    float _moveSpeed = 0;
    /// Where it starts over; its height becomes the cloud's own.
    glm::vec3 _from{0};
    /// Its x is the sky's left end.
    glm::vec3 _to{0};
    /// Its own share of the sky's speed, from 0.5 to 1.
    float _factory = 1;

    /// Somewhere along the sky at its present height, with a factor of its own.
    void RandomInit();
    void ChangeCloud(std::shared_ptr<Engine::Sprite> sprite);
    void SetSpeed(float speed) { _moveSpeed = speed; }

    static void Describe(Engine::TypeBuilder<Cloud>& type);

protected:
    void OnAwake() override;
    void Update() override;

private:
    Engine::Ref<Engine::SceneObject> _transform;
};

/// A sky that makes a random number of clouds at its first frame, at heights between its two anchors, and sets how
/// fast they drift.
class Sky : public OrlimGame::BaseObject {
public:
    std::shared_ptr<Engine::Template> cloudTemplate;
    Engine::Ref<Engine::SceneObject> cloudRoot;
    std::vector<std::shared_ptr<Engine::Sprite>> cloudSprites;
    int cloudCountMin = 0;
    int cloudCountMax = 0;
    float cloudMoveSpeed = 0.3f;
    Engine::Ref<Engine::SceneObject> cloudAnchorTop;
    Engine::Ref<Engine::SceneObject> cloudAnchorBottom;

    /// The speed of every cloud made, and of those it makes later.
    void ChangeCloudSpeed(float speed);
    const std::vector<Engine::Ref<Cloud>>& Clouds() const { return _clouds; }

    static void Describe(Engine::TypeBuilder<Sky>& type);

protected:
    void OnStart() override;

private:
    std::vector<Engine::Ref<Cloud>> _clouds;
};

} // namespace Quarrow

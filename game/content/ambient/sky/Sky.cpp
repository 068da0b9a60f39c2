/*
 * Fills a sky with copies of a cloud template and moves each one every frame. Sky's OnStart picks
 * a count, then gives each copy a height, the shared speed and perhaps a sprite before RandomInit
 * scatters it along the sky. From then on each Cloud moves itself in Update and wraps round at the
 * left end. Sky keeps references to its clouds so that a later speed change reaches them.
 */
#include "game/content/ambient/sky/Sky.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/ObjectTools.h"

#include <glm/gtc/quaternion.hpp>

namespace Quarrow {

namespace {

Engine::Random& Draws() {
    return Engine::Application::Current()->GetRandom();
}

} // namespace

void Cloud::OnAwake() {
    BaseObject::OnAwake();
    _transform = OwnerRef();
}

void Cloud::RandomInit() {
    // This can be called before OnAwake has set the transform, so it is fetched here when needed.
    if (!_transform) {
        _transform = OwnerRef();
    }
    glm::vec3 at = _transform->Position();
    // The wrap in Update puts the cloud at `_from`, so its height is stored there; otherwise the
    // cloud would jump to another height on its first wrap.
    _from.y = at.y;
    _to.y = at.y;
    at.x = Draws().Range(_to.x, _from.x);
    _transform->SetPosition(at);
    _factory = Draws().Range(0.5f, 1.0f);
}

void Cloud::ChangeCloud(std::shared_ptr<Engine::Sprite> sprite) {
    if (_spriteRenderer) {
        _spriteRenderer->SetSprite(std::move(sprite));
    }
}

void Cloud::Update() {
    if (!_transform) {
        return;
    }
    // Scaling by the frame time keeps the speed independent of the frame rate: speed 0.3 with
    // factor 0.5 moves 0.15 units a second.
    const float step = Engine::Application::Current()->GetTime().DeltaTime() * _moveSpeed * _factory;
    // The drift follows the cloud's own x axis, so a rotated cloud moves along its rotated axis,
    // while the end test below compares world x.
    const glm::vec3 ownX = _transform->Rotation() * glm::vec3(1, 0, 0);
    _transform->SetPosition(_transform->Position() - ownX * step);
    if (_transform->Position().x < _to.x) {
        _transform->SetPosition(_from);
    }
}

void Cloud::Describe(Engine::TypeBuilder<Cloud>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("_spriteRenderer", &Cloud::_spriteRenderer)
        .Field("_moveSpeed", &Cloud::_moveSpeed)
        .Field("_from", &Cloud::_from)
        .Field("_to", &Cloud::_to)
        .Method("RandomInit", &Cloud::RandomInit)
        .Method("ChangeCloud", &Cloud::ChangeCloud)
        .Method("SetSpeed", &Cloud::SetSpeed);
}

void Sky::OnStart() {
    BaseObject::OnStart();
    if (!cloudTemplate || !cloudTemplate->Root()) {
        Engine::Log::Error("Sky {}: no cloud template", Owner().Name());
        return;
    }
    // The upper bound is exclusive, hence the 1 added: limits of 3 and 5 give 3, 4 or 5 clouds.
    const int count = Draws().Range(cloudCountMin, cloudCountMax + 1);
    // A missing anchor counts as height 0.
    const float bottom = cloudAnchorBottom ? cloudAnchorBottom->LocalPosition().y : 0;
    const float top = cloudAnchorTop ? cloudAnchorTop->LocalPosition().y : 0;
    for (int made = 0; made < count; ++made) {
        auto copy = OrlimGame::OrlimTool::Instance(*cloudTemplate->Root(), cloudRoot);
        auto cloud = copy ? copy->GetComponent<Cloud>() : Engine::Ref<Cloud>();
        // Every copy comes from the same template, so the first one without a Cloud ends the whole
        // loop.
        if (!cloud) {
            Engine::Log::Error("Sky {}: the cloud template has no Cloud", Owner().Name());
            return;
        }
        // The height must be set before RandomInit, which reads it as the cloud's own and replaces
        // the x of 0.
        copy->SetPosition({0, Draws().Range(bottom, top), 0});
        cloud->_moveSpeed = cloudMoveSpeed;
        // With no sprites to choose from, the cloud keeps the template's picture.
        if (!cloudSprites.empty()) {
            const int pick = Draws().Range(0, static_cast<int>(cloudSprites.size()));
            cloud->ChangeCloud(cloudSprites[static_cast<size_t>(pick)]);
        }
        cloud->RandomInit();
        _clouds.push_back(cloud);
    }
}

void Sky::ChangeCloudSpeed(float speed) {
    // Storing the speed as well means that clouds made in a later OnStart get it too.
    cloudMoveSpeed = speed;
    for (const auto& cloud : _clouds) {
        // Clouds that have gone are skipped. The others keep their own factor, so their speeds
        // stay in proportion.
        if (cloud) {
            cloud->_moveSpeed = speed;
        }
    }
}

void Sky::Describe(Engine::TypeBuilder<Sky>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("cloudTemplate", &Sky::cloudTemplate)
        .Field("cloudRoot", &Sky::cloudRoot)
        .Field("cloudSprites", &Sky::cloudSprites)
        .Field("cloudCountMin", &Sky::cloudCountMin)
        .Field("cloudCountMax", &Sky::cloudCountMax)
        .Field("cloudMoveSpeed", &Sky::cloudMoveSpeed)
        .Field("cloudAnchorTop", &Sky::cloudAnchorTop)
        .Field("cloudAnchorBottom", &Sky::cloudAnchorBottom)
        .Method("ChangeCloudSpeed", &Sky::ChangeCloudSpeed);
}

} // namespace Quarrow

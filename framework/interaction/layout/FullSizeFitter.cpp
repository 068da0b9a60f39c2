/*
 * Fits a rectangle to the root canvas plus a margin. OnStart, OnEnable and Update each compare
 * excuteCondition with their own moment, so only the chosen one calls UpdateSize, which measures
 * the canvas and resizes the rectangle held by CacheTransform.
 */
#include "framework/interaction/layout/FullSizeFitter.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Visitor.h"
#include "framework/core/adaption/AdaptionModule.h"

namespace OrlimGame {

void FullSizeFitter::UpdateSize() {
    const auto& adaption = Visitor::Adaption();
    if (!adaption) {
        return;
    }
    auto canvas = adaption->RootCanvas();
    auto own = CacheTransform();
    auto canvasRect = canvas ? Engine::RectTransform::Of(canvas->Owner()) : Engine::Ref<Engine::RectTransform>();
    if (!canvasRect || !own) {
        return;
    }
    // A canvas of 1920 by 1080 with expandX = 40 and expandY = 0 gives 1960 by 1080; negative
    // margins give less than the canvas.
    const glm::vec2 target = canvasRect->Size() + glm::vec2(expandX, expandY);
    const glm::vec2 step = target - own->Size();
    // The squared length is tested, so a difference below 0.00001 units writes nothing; under
    // onUpdate this spares a fitting rectangle a write in every frame.
    if (glm::dot(step, step) < 1e-10f) {
        return;
    }
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Horizontal, target.x);
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Vertical, target.y);
}

Engine::Ref<Engine::RectTransform> FullSizeFitter::CacheTransform() {
    // An empty result is not kept for good: the lookup is repeated at the next call.
    if (!mRectTrans) {
        mRectTrans = Engine::RectTransform::Of(Owner());
    }
    return mRectTrans;
}

void FullSizeFitter::OnStart() {
    BaseObject::OnStart();
    if (excuteCondition == ExcuteCondition::onStart) {
        UpdateSize();
    }
}

void FullSizeFitter::OnEnable() {
    BaseObject::OnEnable();
    if (excuteCondition == ExcuteCondition::onEnable) {
        UpdateSize();
    }
}

void FullSizeFitter::Update() {
    if (excuteCondition == ExcuteCondition::onUpdate) {
        UpdateSize();
    }
}

void FullSizeFitter::Describe(Engine::TypeBuilder<FullSizeFitter>& type) {
    type.Base<BaseObject>()
        .Field("excuteCondition", &FullSizeFitter::excuteCondition)
        .Field("expandX", &FullSizeFitter::expandX)
        .Field("expandY", &FullSizeFitter::expandY);
}

} // namespace OrlimGame

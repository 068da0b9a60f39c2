#include "services/compliance/tween/AntiTweenAlpha.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIImage.h"

#include <algorithm>

namespace OrlimGame::AntiAddiction {

Engine::Ref<AntiTweenAlpha> AntiTweenAlpha::Begin(Engine::SceneObject& go, float duration, float alpha) {
    Engine::Ref<AntiTweenAlpha> tween = AntiTweener::Begin<AntiTweenAlpha>(go, duration);
    if (!tween) {
        return {};
    }
    tween->from = tween->value();
    tween->to = alpha;
    if (duration <= 0) {
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    return tween;
}

void AntiTweenAlpha::Cache() {
    mCached = true;
    Engine::SceneObject& object = Owner();
    mCanvasGroup = object.GetComponent<Engine::CanvasGroup>();
    mImage = object.GetComponent<Engine::UIImage>();
    if (!mImage) {
        mSr = object.GetComponent<Engine::SpriteRenderer>();
        if (!mSr) {
            mMat = object.GetComponent<Engine::MeshRenderer>();
        }
    }
    mRawImage = object.GetComponent<Engine::RawImage>();
}

float AntiTweenAlpha::value() {
    if (!mCached) {
        Cache();
    }
    if (auto* group = mCanvasGroup.TryGet()) {
        return group->Alpha();
    }
    if (auto* image = mImage.TryGet()) {
        return image->GetColor().a;
    }
    if (auto* sprite = mSr.TryGet()) {
        return sprite->GetColor().a;
    }
    if (auto* raw = mRawImage.TryGet()) {
        return raw->GetColor().a;
    }
    if (auto* mesh = mMat.TryGet()) {
        return mesh->GetColor().a;
    }
    return 1;
}

void AntiTweenAlpha::SetValue(float alpha) {
    if (!mCached) {
        Cache();
    }
    if (auto* group = mCanvasGroup.TryGet()) {
        group->SetAlpha(alpha);
    } else if (auto* image = mImage.TryGet()) {
        image->SetColor(image->GetColor().WithAlpha(alpha));
    } else if (auto* raw = mRawImage.TryGet()) {
        raw->SetColor(raw->GetColor().WithAlpha(alpha));
    } else if (auto* sprite = mSr.TryGet()) {
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
    } else if (auto* mesh = mMat.TryGet()) {
        mesh->SetColor(mesh->GetColor().WithAlpha(alpha));
    }
}

void AntiTweenAlpha::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from + std::clamp(factor, 0.0f, 1.0f) * (to - from));
}

void AntiTweenAlpha::Describe(Engine::TypeBuilder<AntiTweenAlpha>& type) {
    type.Base<AntiTweener>().Field("from", &AntiTweenAlpha::from).Field("to", &AntiTweenAlpha::to);
}

} // namespace OrlimGame::AntiAddiction

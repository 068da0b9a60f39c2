/*
 * Shows the logo for a fixed time, fades it out and loads the main scene; a separate label picks
 * the logo animation for the current language. LogoScene runs its sequence as a routine begun in
 * OnStart, and the end of the logo's fade triggers the load. The label builds its skeleton
 * controller in Awake, and each localisation update chooses an animation list and plays its first
 * entry.
 */
#include "game/interface/widgets/feedback/LogoScene.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/text/WorldText.h"
#include "engine/tween/TweenManager.h"
#include "framework/data/localization/LanguageId.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"

namespace Quarrow {

namespace {

constexpr float kLogoTime = 3;
constexpr float kFadeTime = 0.3f;

// Works on any type with GetColor and SetColor, so the sprite and the texts share it; the tween is
// returned so that a caller can attach a completion step.
template <typename T>
Engine::Tween FadeOut(Engine::TweenManager& tweens, T& target) {
    return tweens.To(
        target, [](T& t) { return t.GetColor().a; }, [](T& t, float a) { t.SetColor(t.GetColor().WithAlpha(a)); }, 0.0f,
        kFadeTime);
}

void LoadMainScene() {
    if (auto* scenes = Engine::Application::Current()->FindService<Engine::SceneLoader>()) {
        scenes->Load(LogoScene::MainScene);
    }
}

} // namespace

void LogoScene::OnStart() {
    BaseObject::OnStart();
    if (healthPrompt) {
        healthPrompt->SetActive(true);
    }
    StartRoutine(WaitChangeMainScene());
}

Engine::Task<> LogoScene::WaitChangeMainScene() {
    co_await Engine::Delay(kLogoTime);
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    // With nothing to fade, or nothing to fade it with, the main scene loads right after the wait,
    // so the game doesn't stop here.
    if (!tweens || !logo) {
        LoadMainScene();
        co_return;
    }
    for (const auto& text : {title, content}) {
        if (text) {
            FadeOut(*tweens, *text);
        }
    }
    // The fades start together and last equally long, so the logo's end stands for them all: the
    // load comes about 3.3 seconds after the start.
    FadeOut(*tweens, *logo).OnComplete([] { LoadMainScene(); });
}

void LogoScene::Describe(Engine::TypeBuilder<LogoScene>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("logo", &LogoScene::logo)
        .Field("healthPrompt", &LogoScene::healthPrompt)
        .Field("title", &LogoScene::title)
        .Field("content", &LogoScene::content);
}

TolvaneLabLocalizationLabel::TolvaneLabLocalizationLabel()
    : _chineseAnim{"animation_cn", "animation_cn_loop"}, _otherAnim{"animation_en", "animation_en_loop"} {}

void TolvaneLabLocalizationLabel::Awake() {
    LocalizeTarget::Awake();
    _anim = Owner().GetComponent<Engine::CanvasSkeleton>();
    // Without a skeleton no controller is made, which is why the later uses of _ctl test it.
    if (_anim) {
        _ctl = OrlimGame::SkGraphicCtl::Create(_anim);
    }
}

void TolvaneLabLocalizationLabel::OnDestroy() {
    LocalizeTarget::OnDestroy();
    if (_ctl) {
        _ctl->Destroy();
    }
}

void TolvaneLabLocalizationLabel::OnLocalizeUpdateHandle() {
    LocalizeTarget::OnLocalizeUpdateHandle();
    // Languages other than Chinese share the second list.
    ResetAnim(CurrentLanguage() == OrlimGame::LanguageId::Chinese);
}

void TolvaneLabLocalizationLabel::ResetAnim(bool isChinese) {
    _animArr = isChinese ? _chineseAnim : _otherAnim;
    StartAnim();
}

void TolvaneLabLocalizationLabel::StartAnim() {
    // An empty list is possible because both lists are described fields; front() on one would be
    // undefined.
    if (_ctl && !_animArr.empty()) {
        _ctl->PlayAnimation(_animArr.front(), true);
    }
}

void TolvaneLabLocalizationLabel::Describe(Engine::TypeBuilder<TolvaneLabLocalizationLabel>& type) {
    type.Base<OrlimGame::LocalizeTarget>()
        .Field("_chineseAnim", &TolvaneLabLocalizationLabel::_chineseAnim)
        .Field("_otherAnim", &TolvaneLabLocalizationLabel::_otherAnim);
}

} // namespace Quarrow

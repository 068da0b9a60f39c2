/*
 * Keeps the tutorial overlay: it spawns highlight frames and texts from two pools, remembers the
 * ones on show in two lists, and dims the background while frames are up. Callers reach it through
 * a per-run holder that is filled on waking, while the pools are made only on start. Everything on
 * show is cleared together, either on request or when the screen fades out.
 */
#include "game/interface/widgets/prompts/PromptManager.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/EventName.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"

namespace Quarrow {

namespace {

constexpr float kDarkAlpha = 0.5f;
constexpr float kDarkFade = 0.15f;

// The holder lives in the run state rather than in a plain static, and its reference is empty
// until a manager wakes, so callers of instance() must check the result.
struct LastPromptManager {
    Engine::Ref<PromptManager> manager;
};

} // namespace

Engine::Ref<PromptManager> PromptManager::instance() {
    return OrlimGame::RunState::Of().Single<LastPromptManager>()->manager;
}

void PromptManager::OnAwake() {
    BaseObject::OnAwake();
    // A manager that wakes later replaces the earlier one here. A prompt asked for between waking
    // and starting finds no pool yet and is dropped.
    OrlimGame::RunState::Of().Single<LastPromptManager>()->manager = Engine::Ref<PromptManager>(*this);
}

void PromptManager::OnStart() {
    BaseObject::OnStart();
    if (bg) {
        // Sets the colour to black as well as clear. Later fades touch only the alpha, so this is
        // what makes the dimming black.
        bg->SetColor({0, 0, 0, 0});
    }
    promptAreaFramePool = Engine::Make<PromptAreaFramePool>(promptAreaFrameTemplate, promptAreaFrameParent);
    promptTextPool = Engine::Make<PromptTextPool>(promptTextTemplate, promptTextParent);
    OrlimGame::Visitor::EventCenter().AddListener(
        OrlimGame::EventName::ChangeFade,
        OrlimGame::EventHandle<float, bool>::Bind(this, &PromptManager::OnChangeFade));
}

void PromptManager::OnChangeFade(float, bool forward) {
    // The prompts point into the scene that is going: they must not stay over the next one.
    if (!forward && ShownCount() > 0) {
        // Asks for no hide tween, since the screen itself is already fading. The count check above
        // spares the background a needless fade when nothing is on show.
        RecycleAllPrompt(false);
    }
}

void PromptManager::OnDestroy() {
    BaseObject::OnDestroy();
    OrlimGame::Visitor::EventCenter().RemoveListener(
        OrlimGame::EventName::ChangeFade,
        OrlimGame::EventHandle<float, bool>::Bind(this, &PromptManager::OnChangeFade));
    for (auto& pool : {std::static_pointer_cast<OrlimGame::SceneObjectPool>(promptAreaFramePool),
                       std::static_pointer_cast<OrlimGame::SceneObjectPool>(promptTextPool)}) {
        // The pools are cast to their common base so that one loop can release both. They are null
        // if the object is destroyed before it started.
        if (pool) {
            pool->Release();
        }
    }
}

void PromptManager::FadeBackground(float alpha) {
    if (!bg) {
        return;
    }
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        bg->SetColor(bg->GetColor().WithAlpha(alpha));
        return;
    }
    // Stops the fade under way so that two do not write the same alpha. The new one starts from
    // the alpha reached: clearing at 0.2 on the way to 0.5 goes from 0.2 down to 0, still over the
    // full 0.15.
    tweens->Kill(*bg);
    tweens->To(
        *bg, [](Engine::UIImage& image) { return image.GetColor().a; },
        [](Engine::UIImage& image, float a) { image.SetColor(image.GetColor().WithAlpha(a)); }, alpha, kDarkFade);
}

void PromptManager::SetPromptAreaFrame(glm::vec3 pos, glm::vec2 size, bool isUIPos) {
    auto object = promptAreaFramePool ? promptAreaFramePool->Spawn() : Engine::Ref<Engine::SceneObject>();
    auto frame = object ? object->GetComponent<PromptAreaFrame>() : Engine::Ref<PromptAreaFrame>();
    // Covers a missing pool, a failed spawn and a template without the component alike: nothing is
    // listed and the background stays as it is.
    if (!frame) {
        return;
    }
    frame->Show(pos, isUIPos, size);
    levelSelectItem.push_back(frame);
    // The target is a fixed alpha, so a second frame does not darken the screen further. Texts do
    // not dim it at all.
    FadeBackground(kDarkAlpha);
}

void PromptManager::SetPromptText(glm::vec3 pos, const std::string& key, bool isUIPos, PromptOrientation orientation) {
    auto object = promptTextPool ? promptTextPool->Spawn() : Engine::Ref<Engine::SceneObject>();
    auto text = object ? object->GetComponent<PromptText>() : Engine::Ref<PromptText>();
    if (!text) {
        return;
    }
    text->Show(pos, isUIPos, key, orientation);
    jigsawItem.push_back(text);
}

void PromptManager::RecycleAllPrompt(bool isNeedTween) {
    // Switching a prompt off hands it back to its pool.
    for (const auto& frame : levelSelectItem) {
        if (frame) {
            // The empty second argument means that nothing here waits for a hide to end.
            frame->Hide(isNeedTween, {});
        }
    }
    for (const auto& text : jigsawItem) {
        if (text) {
            text->Hide(isNeedTween, {});
        }
    }
    FadeBackground(0);
    // The lists are emptied at once, even while hides are still tweening. ShownCount() is then 0
    // straight away, and a second call does not hide the same prompts again.
    levelSelectItem.clear();
    jigsawItem.clear();
}

void PromptManager::Describe(Engine::TypeBuilder<PromptManager>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("bg", &PromptManager::bg)
        .Field("promptAreaFrameParent", &PromptManager::promptAreaFrameParent)
        .Field("promptTextParent", &PromptManager::promptTextParent)
        .Field("promptAreaFrameTemplate", &PromptManager::promptAreaFrameTemplate)
        .Field("promptTextTemplate", &PromptManager::promptTextTemplate);
}

} // namespace Quarrow

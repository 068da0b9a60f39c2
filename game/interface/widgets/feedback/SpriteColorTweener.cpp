/*
 * A behaviour-tree action that recolours a sprite: starting the node launches a coroutine, which
 * sets up the tween, waits and then reports success. The wait is a timer of its own and not tied
 * to the tween, so the node ends even when there is no sprite.
 */
#include "game/interface/widgets/feedback/SpriteColorTweener.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace Quarrow::Nodes {

namespace {

// The wait when delayComplete is off. With time at 0.5 the tree moves on after 0.01 while the
// colour goes on changing.
constexpr float kMoment = 0.01f;

} // namespace

void SpriteColorTweener::OnActionStart() {
    Engine::Application::Current()->Scheduler().Start(TweenAction());
}

Engine::Task<> SpriteColorTweener::TweenAction() {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (sprite) {
        if (tweens) {
            // An earlier tween on this sprite would go on writing its own colours over the new
            // ones, so it is stopped before the start colour is set.
            tweens->Kill(*sprite);
        }
        sprite->SetColor(from);
        if (tweens) {
            tweens->To(
                *sprite,
                [](Engine::SpriteRenderer& r) {
                    const Engine::Color& c = r.GetColor();
                    return glm::vec4(c.r, c.g, c.b, c.a);
                },
                [](Engine::SpriteRenderer& r, glm::vec4 c) { r.SetColor(Engine::Color(c.r, c.g, c.b, c.a)); },
                glm::vec4(to.r, to.g, to.b, to.a), time);
        } else {
            // Without a tween manager the sprite takes the end colour at once, but the wait below
            // keeps its full length.
            sprite->SetColor(to);
        }
    }
    co_await Engine::Delay(delayComplete ? time : kMoment);
    TaskSuccess();
}

void SpriteColorTweener::Describe(Engine::TypeBuilder<SpriteColorTweener>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("sprite", &SpriteColorTweener::sprite)
        .Field("from", &SpriteColorTweener::from)
        .Field("to", &SpriteColorTweener::to)
        .Field("time", &SpriteColorTweener::time)
        .Field("delayComplete", &SpriteColorTweener::delayComplete);
}

} // namespace Quarrow::Nodes

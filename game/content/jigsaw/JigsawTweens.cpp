/*
 * Wraps the engine's tween manager in short helpers for the jigsaw screens. Each animating helper
 * gives the manager a target, a getter for the starting value, a setter for each step, an end
 * value and a duration in seconds. Tweens are tied to the target passed in, which is what Kill
 * later uses to find them.
 */
#include "game/content/jigsaw/JigsawTweens.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Quarrow::JigsawTweens {

namespace {

// Looked up on every call, so no reference outlives the running application.
Engine::TweenManager& Tweens() {
    return Engine::Application::Current()->Service<Engine::TweenManager>();
}

// Repacks the colour as a glm vector, the type the tween interpolates.
glm::vec4 ColourOf(const Engine::Graphic& graphic) {
    const auto& c = graphic.GetColor();
    return {c.r, c.g, c.b, c.a};
}

} // namespace

Engine::Tween AnchorPos(Engine::RectTransform& target, glm::vec2 end, float duration) {
    return Tweens().To(
        target, [](Engine::RectTransform& rect) { return rect.AnchoredPosition(); },
        [](Engine::RectTransform& rect, glm::vec2 value) { rect.SetAnchoredPosition(value); }, end, duration);
}

Engine::Tween AnchorPosX(Engine::RectTransform& target, float end, float duration) {
    return Tweens().To(
        target, [](Engine::RectTransform& rect) { return rect.AnchoredPosition().x; },
        [](Engine::RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }, end,
        duration);
}

Engine::Tween AnchorPosY(Engine::RectTransform& target, float end, float duration) {
    return Tweens().To(
        target, [](Engine::RectTransform& rect) { return rect.AnchoredPosition().y; },
        [](Engine::RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }, end,
        duration);
}

Engine::Tween Move(Engine::SceneObject& target, glm::vec3 end, float duration) {
    return Tweens().To(
        target, [](Engine::SceneObject& object) { return object.Position(); },
        [](Engine::SceneObject& object, glm::vec3 value) { object.SetPosition(value); }, end, duration);
}

Engine::Tween Scale(Engine::SceneObject& target, float end, float duration) {
    // The single end value is spread over all three axes, so an uneven scale ends even: (1, 2, 1)
    // scaled to 1.2 finishes at (1.2, 1.2, 1.2).
    return Tweens().To(
        target, [](Engine::SceneObject& object) { return object.LocalScale(); },
        [](Engine::SceneObject& object, glm::vec3 value) { object.SetLocalScale(value); }, glm::vec3(end), duration);
}

// Moves all four channels, alpha included, so the end colour's alpha matters too.
Engine::Tween Colour(Engine::Graphic& target, const Engine::Color& end, float duration) {
    return Tweens().To(
        target, &ColourOf, [](Engine::Graphic& graphic, glm::vec4 c) { graphic.SetColor({c.r, c.g, c.b, c.a}); },
        glm::vec4(end.r, end.g, end.b, end.a), duration);
}

Engine::Tween Alpha(Engine::Graphic& target, float end, float duration) {
    return Tweens().To(
        target, [](Engine::Graphic& graphic) { return graphic.GetColor().a; },
        [](Engine::Graphic& graphic, float a) {
            // Only alpha is replaced in the current colour, so a tint set while the fade runs is
            // kept.
            Engine::Color c = graphic.GetColor();
            c.a = a;
            graphic.SetColor(c);
        },
        end, duration);
}

// The end value is a fraction of the scrollable width, from 0 at one end to 1 at the other, not a
// distance.
Engine::Tween HorizontalScroll(Engine::ScrollView& target, float end, float duration) {
    return Tweens().To(
        target, [](Engine::ScrollView& view) { return view.HorizontalNormalizedPosition(); },
        [](Engine::ScrollView& view, float x) { view.SetHorizontalNormalizedPosition(x); }, end, duration);
}

void Kill(Engine::Object& target) {
    Tweens().Kill(target);
}

// The sequence comes back empty; the caller appends its steps in the order they are to play.
Engine::Sequence MakeSequence() {
    return Tweens().MakeSequence();
}

} // namespace Quarrow::JigsawTweens

/*
 * Fades a page's texts and pictures through their alpha alone. Show and Hide both go through
 * FadeTo, which gives each graphic its own tween over tweenTime; empty references are skipped.
 */
#include "game/content/books/PageManage.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIImage.h"

namespace Quarrow {

namespace {

// Without a tween manager the alpha is set at once. Otherwise the graphic's older tweens are
// dropped first, so a page hidden while still fading in has no two fades at odds. Each step
// rereads the colour, which keeps red, green and blue as they are.
template <typename G>
void Fade(Engine::TweenManager* tweens, G& graphic, float alpha, float duration) {
    if (!tweens) {
        graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
        return;
    }
    tweens->Kill(graphic);
    tweens->To(
        graphic, [](G& g) { return g.GetColor().a; }, [](G& g, float a) { g.SetColor(g.GetColor().WithAlpha(a)); },
        alpha, duration);
}

} // namespace

void PageManage::Init() {
    for (const auto& label : tmps) {
        if (label) {
            label->SetColor(label->GetColor().WithAlpha(0));
        }
    }
    for (const auto& image : images) {
        if (image) {
            image->SetColor(image->GetColor().WithAlpha(0));
        }
    }
}

void PageManage::Show() {
    FadeTo(1);
}

void PageManage::Hide() {
    FadeTo(0);
}

void PageManage::FadeTo(float alpha) {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    for (const auto& label : tmps) {
        if (label) {
            Fade(tweens, *label, alpha, tweenTime);
        }
    }
    for (const auto& image : images) {
        if (image) {
            Fade(tweens, *image, alpha, tweenTime);
        }
    }
}

void PageManage::Describe(Engine::TypeBuilder<PageManage>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("tmps", &PageManage::tmps)
        .Field("images", &PageManage::images)
        .Field("tweenTime", &PageManage::tweenTime);
}

} // namespace Quarrow

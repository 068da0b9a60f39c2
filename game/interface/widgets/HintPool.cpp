/*
 * Shows short floating hints from a pool of reusable items. HintPool loads the template when it
 * starts, builds the pool and registers itself in the run state, where Instance finds it. For each
 * hint it spawns an item, sets colour and background, places it and last sets the text, which
 * starts the rise and fade. When that sequence completes, the item recycles itself. Items are
 * reused, so position and alpha are set anew for each showing.
 */
#include "game/interface/widgets/HintPool.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/pools/ComponentPool.h"
#include "framework/core/tools/ScreenTools.h"
#include "framework/data/localization/LocalizationLabel.h"

namespace Quarrow {
namespace {

// Held as a single object of the run state, so the current pool is found through the run and not
// through a global variable.
struct LastHintPool {
    Engine::Ref<HintPool> pool;
};

// Works for any graphic with GetColor and SetColor. The setter reads the colour again at each step
// and replaces its alpha alone, so a colour set during the fade keeps its red, green and blue.
template <typename G>
Engine::Tween FadeAlpha(Engine::TweenManager& tweens, G& graphic, float alpha, float duration) {
    return tweens.To(
        graphic, [](G& g) { return g.GetColor().a; }, [](G& g, float a) { g.SetColor(g.GetColor().WithAlpha(a)); },
        alpha, duration);
}

} // namespace

void HintItem::OnInitialize() {
    PoolComponent::OnInitialize();
    auto parts = GetComponent<OrlimGame::ReferenceCollector>();
    if (!parts) {
        return;
    }
    // The same part name is asked for under several component types: "Content" gives the label,
    // its localization and a fitter, "BG" the image and the other fitter.
    text = parts->Get<Engine::Label>("Content");
    _label = parts->Get<OrlimGame::LocalizationLabel>("Content");
    bg = parts->Get<Engine::UIImage>("BG");
    content1 = parts->Get<Engine::ContentSizeFitter>("BG");
    content2 = parts->Get<Engine::ContentSizeFitter>("Content");
}

void HintItem::OnActiveDisplay() {
    PoolComponent::OnActiveDisplay();
    if (bg) {
        if (auto rect = bg->Owner().GetComponent<Engine::RectTransform>()) {
            // The previous showing left the background raised to y 400, so a reused item has to
            // start again from zero.
            rect->SetAnchoredPosition({0, 0});
        }
    }
    if (text) {
        text->SetColor(text->GetColor().WithAlpha(0));
        if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
            FadeAlpha(*tweens, *text, 1, 0.05f);
        }
    }
}

void HintItem::SetShowBG(bool show) {
    isShowBG = show;
    if (!bg) {
        return;
    }
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    // A fade still running on the background would go on writing its alpha over the values set
    // here.
    if (tweens) {
        tweens->Kill(*bg);
    }
    bg->SetColor({1, 1, 1, 0});
    // The background stays transparent when it is not wanted, and also when there is no tween
    // manager to fade it in.
    if (show && tweens) {
        FadeAlpha(*tweens, *bg, 1, 0.05f);
    }
}

void HintItem::SetTextColor(const Engine::Color& color) {
    if (text) {
        text->SetColor(color.WithAlpha(0));
    }
}

void HintItem::SetHintLocalization(const std::string& key) {
    if (_label) {
        _label->ChangeLocalization(key);
    }
    if (auto pool = HintPool::Instance()) {
        // The resize runs as a routine of the pool. Without a registered pool it is skipped, while
        // the hint still rises and fades.
        pool->StartRoutine(UpdateSize());
    }
    WaitHide();
}

Engine::Task<> HintItem::UpdateSize() {
    co_await Engine::NextFrame();
    for (const auto& fitter : {content1, content2}) {
        if (fitter) {
            fitter->SetEnabled(false);
            fitter->SetEnabled(true);
        }
    }
}

// Plays the hint's exit: the background climbs to y 400 in 2 seconds, then the text fades in 0.3,
// which makes about 2.3 seconds in all. If the tween manager, the background's rect or the text is
// absent, the item goes back at once, since no sequence would ever recycle it.
void HintItem::WaitHide() {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    auto rect = bg ? bg->Owner().GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    if (!tweens || !rect || !text) {
        Recycle();
        return;
    }
    Engine::Sequence sequence = tweens->MakeSequence();
    sequence.Append(tweens->To(
        *rect, [](Engine::RectTransform& r) { return r.AnchoredPosition().y; },
        [](Engine::RectTransform& r, float y) { r.SetAnchoredPosition({r.AnchoredPosition().x, y}); }, 400.0f, 2.0f));
    sequence.Append(FadeAlpha(*tweens, *text, 0, 0.3f));
    if (isShowBG) {
        // Join runs this fade alongside the text's fade; Append would start it after the text had
        // gone.
        sequence.Join(FadeAlpha(*tweens, *bg, 0, 0.3f));
    }
    // The callback holds a weak reference, so a running sequence does not keep the item alive and
    // does nothing once the item is gone.
    std::weak_ptr<HintItem> weak = std::static_pointer_cast<HintItem>(shared_from_this());
    sequence.OnComplete([weak] {
        if (auto item = weak.lock()) {
            item->Recycle();
        }
    });
}

Engine::Ref<HintPool> HintPool::Instance() {
    return OrlimGame::RunState::Of().Single<LastHintPool>()->pool;
}

void HintPool::OnStart() {
    BaseObject::OnStart();
    // Read now, so that the first hint is whole when it shows: one made while its template still loads would have
    // no parts to fade.
    itemTemplate = Engine::Service<Engine::Resources>().Load<Engine::Template>("Template/HintItem");
    if (!itemTemplate) {
        Engine::Log::Error("the floating hints have no template Template/HintItem");
        return;
    }
    _HintPool = Engine::Make<OrlimGame::ComponentPool<HintItem>>(
        Engine::Ref<Engine::SceneObject>(*itemTemplate->Root()), OwnerRef());
    // Registered last, after the pool of items exists. A start that fails to load the template
    // returns earlier and leaves the previous registration as it was.
    OrlimGame::RunState::Of().Single<LastHintPool>()->pool = Engine::Ref<HintPool>(*this);
}

void HintPool::OnDestroy() {
    BaseObject::OnDestroy();
    if (_HintPool) {
        _HintPool->Release();
    }
}

void HintPool::CreateHintItem_Localization(const std::string& key, glm::vec3 pos, bool isWordPos,
                                           const Engine::Color& color, bool showBG) {
    if (!_HintPool) {
        return;
    }
    auto item = _HintPool->Spawn();
    // Colour and background come before the text, because SetHintLocalization starts the exit
    // sequence, which reads isShowBG to decide whether the background fades too.
    item->SetTextColor(color);
    item->SetShowBG(showBG);
    if (auto transform = item->Asset()) {
        if (isWordPos) {
            auto parent = Owner().GetComponent<Engine::RectTransform>();
            auto rect = transform->GetComponent<Engine::RectTransform>();
            if (parent && rect) {
                // A screen point is turned into the local space of this object's rect, since an
                // anchored position is relative to the parent. This moves the item's own rect; the
                // rise moves the background inside it, so the two do not disturb each other.
                const glm::vec3 local =
                    OrlimGame::OrlimTool::ScreenToGUIPos(pos, *parent, OrlimGame::Visitor::UICamera());
                rect->SetAnchoredPosition({local.x, local.y});
            }
        } else {
            transform->SetPosition(pos);
        }
    }
    item->SetHintLocalization(key);
}

void HintPool::Despawn(const std::shared_ptr<HintItem>& item) {
    if (_HintPool) {
        _HintPool->Despawn(item);
    }
}

void HintPool::Describe(Engine::TypeBuilder<HintPool>& type) {
    type.Base<OrlimGame::BaseObject>();
}

} // namespace Quarrow

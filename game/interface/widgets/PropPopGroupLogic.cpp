/*
 * Shows a held prop's description as a column of drifting text bubbles and takes them away when
 * the prop is put down. A hold event looks up the prop, splits its localized text and draws a
 * bubble for each piece from a pool; the cancel event fades them out and returns them. Both halves
 * run as coroutines over the same list of active bubbles. One token belongs to the current hold
 * and stops its fade-ins, while the other, for as long as it is set, marks a running fade-out that
 * a new hold has to wait for.
 */
#include "game/interface/widgets/PropPopGroupLogic.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/pools/ComponentPool.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "framework/data/localization/LocalizationManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/PropCfg.h"
#include "game/core/progress/PropManager.h"

#include <algorithm>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result is never empty.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '|') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

Engine::Tween MoveTo(Engine::TweenManager& tweens, Engine::SceneObject& root, glm::vec3 to, float duration) {
    return tweens.To(
        root, [](Engine::SceneObject& o) { return o.LocalPosition(); },
        [](Engine::SceneObject& o, glm::vec3 p) { o.SetLocalPosition(p); }, to, duration);
}

} // namespace

void PropPopBarLogic::OnInitialize() {
    PoolComponent::OnInitialize();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        _label = parts->Get<OrlimGame::LocalizationLabel>("Label");
        _root = parts->Get<Engine::SceneObject>("root");
    }
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
}

// A bubble without a canvas group counts as fully faded, so it cannot hold up the wait in FadeOut.
float PropPopBarLogic::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 0.0f;
}

void PropPopBarLogic::SetIndent(int indent) {
    if (_root) {
        // The position is set outright rather than added to, so a reused bubble keeps nothing of
        // its last drift; indent 2 gives y = 400.
        _root->SetLocalPosition({PreIndentPixelX, static_cast<float>(indent) * PreIndentPixelY, 0});
    }
}

void PropPopBarLogic::SetLabel(const std::string& key) {
    if (_label) {
        _label->ChangeLocalization(key);
    }
}

// Takes finished text where SetLabel takes a localization key; PopPropInfo has already looked the
// text up and split it.
void PropPopBarLogic::SetText(const std::string& text) {
    if (_label) {
        _label->ChangeText(text);
    }
}

void PropPopBarLogic::Hide() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
}

void PropPopBarLogic::Enable() {
    Disable();
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens || !_root) {
        return;
    }
    Engine::Random& random = Engine::Application::Current()->GetRandom();
    // The drift swings about the position held now, so SetIndent has to come before Enable. With
    // p.x = 0, side = 1 and reach = 18 the bubble goes to x = 18 in 2 seconds, then to -18 in 4.
    const glm::vec3 p = _root->LocalPosition();
    const float side = random.Range(0, 2) == 0 ? 1.0f : -1.0f;
    const float reach = random.Range(15.0f, 20.0f);
    const float pause = random.Value() * 0.3f;
    const auto k1 = static_cast<float>(random.Range(-10, 10));
    const auto k2 = static_cast<float>(random.Range(-10, 10));
    Engine::Sequence sequence = tweens->MakeSequence();
    sequence.AppendInterval(pause);
    sequence.Append(MoveTo(*tweens, *_root, {p.x + side * reach, p.y + k1, 0}, 2));
    sequence.Append(MoveTo(*tweens, *_root, {p.x - side * reach, p.y + k2, 0}, 4));
    sequence.SetLoops(-1, Engine::LoopType::Yoyo);
    _sequence = sequence;
}

void PropPopBarLogic::Disable() {
    if (_sequence) {
        _sequence->Kill();
        _sequence.reset();
    }
}

Engine::Task<> PropPopBarLogic::DoFade(float alpha, float duration, float delay, CancellationToken cts) {
    co_await Engine::Delay(delay);
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    // Checked after the delay, since the hold may have ended while this waited.
    if (cts.IsCancellationRequested() || !_canvasGroup) {
        co_return;
    }
    if (!tweens) {
        // With no tween manager the alpha jumps to its target, so FadeOut still sees 0 and can
        // finish.
        _canvasGroup->SetAlpha(alpha);
        co_return;
    }
    Engine::Tween fade =
        tweens->To(*_canvasGroup, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, duration);
    // Watching the tween frame by frame, instead of awaiting its end, lets a cancelled fade be
    // killed midway so that it stops competing with the next one for the same alpha.
    while (fade.IsActive()) {
        if (cts.IsCancellationRequested()) {
            fade.Kill();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void PropPopGroupLogic::OnInitialize() {
    OrlimComponent::OnInitialize();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        _propPopBarTemplate = parts->Get<Engine::SceneObject>("PropPopBar");
    }
    if (!_propPopBarTemplate) {
        _propPopBarTemplate = GetChild("PropPopBar");
    }
    if (_propPopBarTemplate) {
        _propPopBarTemplate->SetActive(false);
    }
    _popPool = Engine::Make<OrlimGame::ComponentPool<PropPopBarLogic>>(_propPopBarTemplate, Asset());
    Visitor::EventCenter().AddListener(
        EventConst::HoldProp, OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(this, &PropPopGroupLogic::OnHoldProp));
    Visitor::EventCenter().AddListener(EventConst::CancelHoldProp,
                                       OrlimGame::EventHandle<>::Bind(this, &PropPopGroupLogic::OnCancelHoldProp));
}

void PropPopGroupLogic::OnDestroy() {
    // The handles are built afresh, so they must name the same object and methods as in
    // OnInitialize to match the listeners added there.
    Visitor::EventCenter().RemoveListener(
        EventConst::HoldProp, OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(this, &PropPopGroupLogic::OnHoldProp));
    Visitor::EventCenter().RemoveListener(EventConst::CancelHoldProp,
                                          OrlimGame::EventHandle<>::Bind(this, &PropPopGroupLogic::OnCancelHoldProp));
    OrlimComponent::OnDestroy();
}

void PropPopGroupLogic::Start(Engine::Task<> task) {
    if (auto hub = Visitor::Driver()) {
        hub->StartOneRoutine(std::move(task));
    }
}

void PropPopGroupLogic::OnHoldProp(OrlimGame::AnyValue value) {
    const auto* id = std::any_cast<std::string>(&value);
    // A payload that is not a string is passed on as null; PopPropInfo then still cancels the
    // earlier hold before it logs the error.
    Start(PopPropInfo(id ? Visitor::PropMgr().GetPropInfo(*id) : nullptr));
}

void PropPopGroupLogic::OnCancelHoldProp() {
    // The token is set from a hold until its put-down, so a second cancel in a row does nothing.
    if (!_cts) {
        return;
    }
    // Cancelling comes before FadeOut starts, so fade-ins still waiting or running do not raise
    // the alpha against it.
    _cts->Cancel();
    _cts.reset();
    Start(FadeOut());
}

Engine::Task<> PropPopGroupLogic::PopPropInfo(std::shared_ptr<PropVO> vo) {
    if (_cts) {
        _cts->Cancel();
    }
    // This call keeps its own copy because the member is replaced by the next hold; cancelling
    // through the member has to show in the copy.
    CancellationToken cts;
    _cts = cts;
    // The bubbles of a running fade-out are still in the active list and go back to the pool at
    // its end, so new ones must not join them. A newer hold or a put-down cancels this wait.
    while (_fadeOutCts) {
        if (cts.IsCancellationRequested()) {
            co_return;
        }
        co_await Engine::NextFrame();
    }
    if (!vo) {
        Engine::Log::Error("the held prop has no row in the prop table, so no description");
        co_return;
    }
    const auto text = Visitor::Localization().GetLocalization(vo->DescKey);
    if (!text) {
        Engine::Log::Error("the prop {} has no description for the text id {}", vo->ID, vo->DescKey);
        co_return;
    }
    // A hold that follows another without a put-down between lets the earlier bubbles go first.
    ReleaseActive();
    const std::vector<std::string> pieces = SplitLines(*text);
    const int n = static_cast<int>(pieces.size());
    for (int i = 0; i < n; ++i) {
        auto bar = GetFromPool();
        bar->SetText(pieces[static_cast<size_t>(i)]);
        // Bubbles go back to the pool with whatever alpha they had, so each is hidden before its
        // fade-in.
        bar->Hide();
        // The first piece stands highest: with three pieces the indents are 2, 1 and 0, so y is
        // 400, 200 and 0.
        bar->SetIndent(n - i - 1);
        if (auto object = bar->Asset()) {
            // Keeps the sibling order equal to the text order, whichever bubble the pool hands
            // out.
            object->SetAsLastSibling();
        }
    }
    for (size_t k = 0; k < _activeBar.size(); ++k) {
        // Each bubble starts 0.1 seconds after the one before: 0, 0.1 and 0.2 for three.
        Start(_activeBar[k]->DoFade(1, 1, static_cast<float>(k) * 0.1f, cts));
        _activeBar[k]->Enable();
    }
}

Engine::Task<> PropPopGroupLogic::FadeOut() {
    if (_fadeOutCts) {
        co_return;
    }
    CancellationToken fadeOut;
    // Set before the first await, so a hold arriving during the fade waits and a second FadeOut
    // returns at once.
    _fadeOutCts = fadeOut;
    for (size_t k = 0; k < _activeBar.size(); ++k) {
        Start(_activeBar[k]->DoFade(0, 0.5f, static_cast<float>(k) * 0.1f, fadeOut));
    }
    // An empty list passes straight away. Otherwise the wait lasts until every bubble reads
    // exactly 0, the target given to DoFade.
    while (!std::all_of(_activeBar.begin(), _activeBar.end(), [](const auto& bar) { return bar->Alpha() == 0; })) {
        co_await Engine::NextFrame();
    }
    ReleaseActive();
    _fadeOutCts.reset();
}

std::shared_ptr<PropPopBarLogic> PropPopGroupLogic::GetFromPool() {
    auto bar = _popPool->Spawn();
    _activeBar.push_back(bar);
    return bar;
}

void PropPopGroupLogic::ReleaseToPool(const std::shared_ptr<PropPopBarLogic>& bar) {
    _popPool->Despawn(bar);
}

void PropPopGroupLogic::ReleaseActive() {
    for (const auto& bar : _activeBar) {
        // The drift is killed before the bubble is handed back, or its tween would go on moving a
        // pooled object.
        bar->Disable();
        ReleaseToPool(bar);
    }
    _activeBar.clear();
}

} // namespace Quarrow

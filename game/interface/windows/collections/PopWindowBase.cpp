/*
 * Runs the queue and turn-taking behind the collection pop-ups. A derived window queues a message
 * and calls Check, which either closes the window, leaves the message waiting or calls ShowNext;
 * that starts Show, which slides the bar and then calls Check on the other pop-ups and on itself.
 * The shared state is the run's PopLane, where windows register on their first Check with a
 * message, and the _busy flag they read from one another.
 */
#include "game/interface/windows/collections/PopWindowBase.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

/// The pop-ups of the run, so that each can wait for the others.
struct PopLane {
    // Weak, so the lane does not keep a closed window alive; entries that have expired are skipped
    // when the list is walked.
    std::vector<std::weak_ptr<PopWindowBase>> windows;
};

PopLane& Lane() {
    return *OrlimGame::RunState::Of().Single<PopLane>();
}

/// How many frames a message waits for its window's template before it is given up.
constexpr int TemplateFrames = 300;

} // namespace

PopWindowBase::PopWindowBase(const char* what) : what(what) {
    isModal = false;
    closeIfTouchOutside = false;
}

void PopWindowBase::OnInitialize() {
    WindowBase::OnInitialize();
    bar = FetchBar();
    if (bar) {
        _showPos = bar->AnchoredPosition();
        // The hidden place mirrors the shown one above the edge: shown at y -60 with a Rect().w of
        // 100, the bar hides at y 160.
        _hidePos = {_showPos.x, std::abs(_showPos.y) + bar->Rect().w};
        bar->SetAnchoredPosition(_hidePos);
    } else {
        Engine::Log::Error("{} has no bar to show", what);
    }
    // Set even without a bar, so that Show fails at once instead of waiting out TemplateFrames.
    _initialized = true;
}

void PopWindowBase::Check() {
    if (_busy) {
        return;
    }
    if (QueueEmpty()) {
        if (const auto& windows = Visitor::Window()) {
            windows->Close(std::static_pointer_cast<OrlimGame::OrlimWindow>(shared_from_this()), true);
        }
        return;
    }
    auto& lane = Lane();
    auto self = std::static_pointer_cast<PopWindowBase>(shared_from_this());
    if (std::none_of(lane.windows.begin(), lane.windows.end(),
                     [&self](const auto& weak) { return weak.lock() == self; })) {
        lane.windows.push_back(self);
    }
    for (const auto& weak : lane.windows) {
        auto other = weak.lock();
        if (other && other != self && other->Busy()) {
            // It starts this one when it ends.
            return;
        }
    }
    ShowNext();
}

Engine::Task<> PopWindowBase::Show(std::function<void()> fill) {
    // Set before the first wait, so that a Check in the same frame starts nothing more.
    _busy = true;
    try {
        if (const auto& windows = Visitor::Window()) {
            windows->Open(std::static_pointer_cast<OrlimGame::OrlimWindow>(shared_from_this()));
        }
        for (int frame = 0; !_initialized && frame < TemplateFrames; ++frame) {
            co_await Engine::NextFrame();
        }
        // The bar is checked before `fill` runs, so the derived windows can use their bar there.
        if (!_initialized || !bar) {
            throw std::runtime_error("its window never came up");
        }
        fill();
        co_await Slide(_showPos.y);
        co_await Engine::Delay(2);
        co_await Slide(_hidePos.y);
    } catch (const std::exception& error) {
        Engine::Log::Error("{} gave up a message: {}", what, error.what());
    }
    // Cleared after a failure too, or this window and the others would wait for good. The failed
    // message has already left its queue and is not tried again.
    _busy = false;
    // The others waited while this one showed.
    for (const auto& weak : std::vector(Lane().windows)) {
        auto other = weak.lock();
        if (other && other.get() != this) {
            other->Check();
        }
    }
    Check();
}

Engine::Task<> PopWindowBase::Slide(float y) {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        // Without a tween manager the bar jumps to its place and the message still shows.
        bar->SetAnchoredPosition({bar->AnchoredPosition().x, y});
        co_return;
    }
    co_await tweens
        ->To(
            *bar, [](Engine::RectTransform& r) { return r.AnchoredPosition().y; },
            [](Engine::RectTransform& r, float value) { r.SetAnchoredPosition({r.AnchoredPosition().x, value}); }, y,
            0.5f)
        .Completed();
}

} // namespace Quarrow

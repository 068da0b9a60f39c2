/*
 * Shows a tip when the clock event carries a time that one of the watchers names. The handler
 * looks the time up, checks and sets a mark in the chapter's store, then starts the sound and the
 * animation chain and makes the graphic visible. The end of the last clip, or the lack of clips,
 * leads to StartClosing, which runs Close as a scheduled task that waits, fades and hides. The
 * listener is subscribed only while the component is enabled.
 */
#include "game/core/progress/clock/ClockTimeNotifyListener.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/core/flow/EventConst.h"
#include "game/core/utility/AsyncTaskExt.h"

#include <algorithm>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

constexpr const char* tipPrefix = "clock_tip_";
constexpr float shownSeconds = 2.0f;
constexpr float fadeSeconds = 0.3f;

// OnEnable and OnDisable both build their handle here from the same object and method, so that the
// removal names the same target as the addition.
OrlimGame::EventHandle<OrlimGame::AnyValue> Handler(ClockTimeNotifyListener* listener,
                                                    void (ClockTimeNotifyListener::*method)(OrlimGame::AnyValue)) {
    return OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(listener, method));
}

} // namespace

// The key carries the padded time: 3, 5 and 0 give "clock_tip_03:05:00". A change to the padding
// in ToString would make tips already shown count as new.
std::string ClockTimeNotifyListener::TipKey(const ClockTime& time) {
    return tipPrefix + ToString(time);
}

void ClockTimeNotifyListener::OnAwake() {
    BaseObject::OnAwake();
    // Without a graphic _ctl stays null, and the handler then goes straight to closing.
    if (graphic) {
        _ctl = OrlimGame::SkGraphicCtl::Create(graphic);
    }
}

void ClockTimeNotifyListener::OnEnable() {
    BaseObject::OnEnable();
    Visitor::EventCenter().AddListener(EventConst::ClockTimeNotify,
                                       Handler(this, &ClockTimeNotifyListener::OnClockTimeNotify));
}

void ClockTimeNotifyListener::OnDisable() {
    BaseObject::OnDisable();
    Visitor::EventCenter().RemoveListener(EventConst::ClockTimeNotify,
                                          Handler(this, &ClockTimeNotifyListener::OnClockTimeNotify));
}

void ClockTimeNotifyListener::OnClockTimeNotify(OrlimGame::AnyValue value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an event
    // with a different payload is ignored.
    const auto* time = std::any_cast<ClockTime>(&value);
    if (!time) {
        return;
    }
    // Hour, minute and second must match, and the first match wins: of two watchers with the same
    // time, the second never plays.
    auto watcher = std::find_if(watchers.begin(), watchers.end(),
                                [time](const UIClockTimeWatcher& each) { return each.time == *time; });
    if (watcher == watchers.end()) {
        return;
    }
    const std::string key = TipKey(watcher->time);
    const auto& store = Visitor::SaveData()->Default();
    // Any text under the key counts as shown, not just "true".
    if (!store->GetString(key, "").empty()) {
        return;
    }
    // Marked before anything plays, so that the same time announced again during the animation
    // does not restart the tip.
    store->SetString(key, "true");
    if (!watcher->audioID.empty()) {
        if (const auto& audio = Visitor::Audio()) {
            AsyncTaskExt::PlayDelay(audio->Sound(), watcher->audioID, watcher->audioDelay);
        }
    }
    if (_ctl && !watcher->animNames.empty()) {
        for (size_t i = 0; i < watcher->animNames.size(); ++i) {
            // The first clip replaces what track 0 plays and the others queue behind it: with
            // clips a, b and c, a is set, b and c are added, and c carries the completion.
            if (i == 0) {
                _ctl->SetAnimation(0, watcher->animNames[i], false, {});
            } else {
                _ctl->AddAnimation(0, watcher->animNames[i], false, 0);
            }
        }
        // The last clip's completion ends the tip; a recorded clip queued behind is silent, so record it alone.
        const std::string& last = watcher->animNames.back();
        _ctl->SetAnimOnComplete(0, last, Engine::Bind(this, &ClockTimeNotifyListener::StartClosing));
    } else {
        // Nothing to wait for: the tip closes as after its animation.
        StartClosing();
    }
    // An earlier Close may have left the alpha at 0 and the graphic inactive, so both are restored
    // whichever branch ran.
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
    }
    if (graphic) {
        graphic->Owner().SetActive(true);
    }
}

void ClockTimeNotifyListener::StartClosing() {
    // Close touches members after each wait. The reference lets the scheduler's condition turn
    // false once this object is gone.
    Engine::Ref<ClockTimeNotifyListener> self(*this);
    Engine::Application::Current()->Scheduler().Start(Close(), [self] { return static_cast<bool>(self); }, "clock tip");
}

Engine::Task<> ClockTimeNotifyListener::Close() {
    co_await Engine::Delay(shownSeconds);
    if (canvasGroup) {
        auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>();
        if (tweens) {
            tweens->To(*canvasGroup, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, 0.0f, fadeSeconds);
        }
    }
    // Waits as long as the tween runs, so the graphic is hidden only after the fade, about 2.3
    // seconds after closing began. Without a tween service the tip keeps its alpha for this time
    // and then disappears.
    co_await Engine::Delay(fadeSeconds);
    if (graphic) {
        graphic->Owner().SetActive(false);
    }
}

void ClockTimeNotifyListener::UIClockTimeWatcher::Describe(Engine::TypeBuilder<UIClockTimeWatcher>& type) {
    type.Field("desc", &UIClockTimeWatcher::desc)
        .Field("time", &UIClockTimeWatcher::time)
        .Field("audioID", &UIClockTimeWatcher::audioID)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Field("audioDelay", &UIClockTimeWatcher::audioDelay)
        .Field("animNames", &UIClockTimeWatcher::animNames);
}

// _ctl is left out because OnAwake creates it from the graphic.
void ClockTimeNotifyListener::Describe(Engine::TypeBuilder<ClockTimeNotifyListener>& type) {
    type.Base<BaseObject>()
        .Field("graphic", &ClockTimeNotifyListener::graphic)
        .Field("watchers", &ClockTimeNotifyListener::watchers)
        .Field("canvasGroup", &ClockTimeNotifyListener::canvasGroup);
}

} // namespace Quarrow

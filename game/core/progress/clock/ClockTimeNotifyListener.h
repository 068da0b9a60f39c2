#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/core/BaseObject.h"
#include "framework/core/EventCenter.h"
#include "game/core/progress/clock/Clock.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class CanvasSkeleton;
} // namespace Engine

namespace OrlimGame {
class SkGraphicCtl;
}

namespace Quarrow {

/// The tip on the interface that greets a watched time of the game clock the first time the chapter's clock shows
/// it: a sound and a short animation, then a fade.
class ClockTimeNotifyListener : public OrlimGame::BaseObject {
public:
    /// One watched time, with what it plays.
    struct UIClockTimeWatcher {
        /// A note for the scene's author.
        std::string desc;
        ClockTime time;
        std::string audioID;
        float audioDelay = 0;
        /// Played one after another on track 0 of the graphic.
        std::vector<std::string> animNames;

        static void Describe(Engine::TypeBuilder<UIClockTimeWatcher>& type);
    };

    Engine::Ref<Engine::CanvasSkeleton> graphic;
    std::vector<UIClockTimeWatcher> watchers;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::shared_ptr<OrlimGame::SkGraphicCtl> _ctl;

    /// The save key that marks the watched time as shown in this slot.
    static std::string TipKey(const ClockTime& time);

    static void Describe(Engine::TypeBuilder<ClockTimeNotifyListener>& type);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClockTimeNotify(OrlimGame::AnyValue value);
    void StartClosing();
    /// Waits, fades the tip out and hides the graphic; ends with the object.
    Engine::Task<> Close();
};

} // namespace Quarrow

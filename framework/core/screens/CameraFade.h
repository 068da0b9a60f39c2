#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/logic/OrlimComponent.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace OrlimGame {

/// The black layer over everything that covers scene changes: it darkens before a level is replaced and clears
/// after. Each fade is announced on the global event center as "ChangeFade" (duration, towards clear).
class CameraFade : public OrlimComponent {
public:
    using Action = Engine::Delegate<void()>;

    /// Stays on and dark afterwards.
    void LightToDark(float time, Action complete = {});
    /// Is switched off once clear.
    void DarkToLight(float time, Action complete = {});
    /// Fades towards clear when `forward`, else towards dark, from the opacity it has now.
    void PlayEffect(float time, bool forward);
    /// Leaves the layer as it is now, without running the completion.
    void StopEffect();
    void EffectComplete();
    void ShowTarget(bool show) { SetActive(show); }
    bool IsBusy() const { return _isBusy; }
    bool IsShow() const { return _isShow; }

protected:
    void OnInitialize() override;

private:
    Action _completeHandle;
    bool _isShow = false;
    bool _isBusy = false;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace OrlimGame

#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/logic/OrlimComponent.h"

namespace Engine {
class CanvasGroup;
struct PointerEvent;
} // namespace Engine

namespace OrlimGame {

/// The dark backdrop laid beneath the top-most modal window; a touch on its "Image" child posts "CLICK_MODAL".
class DarkModal : public OrlimComponent {
public:
    void OnClickModal(const Engine::Ref<Engine::SceneObject>& target, const Engine::PointerEvent& eventData);
    void SetAlpha(float alpha);
    /// Stops the fade running, then fades to `alpha` and runs `complete` (which may be empty) at its end.
    void SetAlpha(float alpha, float duration, Engine::Delegate<void()> complete);
    void SetAsLastSibling();
    int Depth() const;
    void SetDepth(int depth);

protected:
    void OnInitialize() override;

private:
    /// Hears clicks on the "Image" child.
    void ListenToClicks();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace OrlimGame

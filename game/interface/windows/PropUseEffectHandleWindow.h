#pragma once

#include "engine/core/Ref.h"
#include "game/interface/windows/WindowBase.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Engine {
class CanvasSkeleton;
class RectTransform;
} // namespace Engine

namespace OrlimGame {
class SkGraphicCtl;
}

namespace Quarrow {

/// A short click animation where the player tapped the scene while holding a prop; it closes itself when done.
class PropUseEffectHandleWindow : public WindowBase {
public:
    PropUseEffectHandleWindow();
    static std::shared_ptr<PropUseEffectHandleWindow> Instance();

    bool IsModal() const override { return false; }
    bool CloseIfTouchOutside() const override { return false; }

protected:
    void OnInitialize() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;

private:
    void PlayEffect(glm::vec2 screenPos);

    std::shared_ptr<OrlimGame::SkGraphicCtl> _ctl;
    Engine::Ref<Engine::CanvasSkeleton> _graphic;
    Engine::Ref<Engine::RectTransform> _transform;
};

} // namespace Quarrow

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/interface/windows/WindowBase.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Engine {
class CanvasSkeleton;
class RectTransform;
class UIImage;
} // namespace Engine

namespace OrlimGame {
class SkGraphicCtl;
struct SkeletonEventData;
} // namespace OrlimGame

namespace Quarrow {

struct PropVO;
class TweenAlpha;

/// The pick-up effect: an animation where the prop was taken, a card with its icon in the middle, and the hand-over
/// of the prop to the backpack when the card goes. Neither modal nor closed by a touch outside or the back key,
/// which would lose the prop on its way.
class PropPickEffectHandleWindow : public WindowBase {
public:
    PropPickEffectHandleWindow();
    static std::shared_ptr<PropPickEffectHandleWindow> Instance();

    bool IsModal() const override { return false; }
    bool CloseIfTouchOutside() const override { return false; }
    /// The prop of the current show.
    const std::string& Id() const { return id; }

protected:
    void OnInitialize() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;
    void OnBack() override {}

private:
    void PlayEffect(glm::vec2 screenPos);
    void OnAnimEvent(const OrlimGame::SkeletonEventData& e);
    void HideSth();
    void ShowCard();
    void HideCard();
    void ClearEvent();
    Engine::Task<> LoadAndSetSpriteAsync(std::shared_ptr<PropVO> row);

    std::shared_ptr<OrlimGame::SkGraphicCtl> _ctl;
    Engine::Ref<Engine::CanvasSkeleton> _graphic;
    Engine::Ref<Engine::RectTransform> _transform;
    Engine::Ref<Engine::UIImage> _card;
    /// Kept for the template's own use; the window does not drive it.
    Engine::Ref<TweenAlpha> _tween;
    std::string id;
};

} // namespace Quarrow

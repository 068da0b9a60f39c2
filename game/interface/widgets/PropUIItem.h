#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/core/logic/OrlimComponent.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class UIImage;
} // namespace Engine

namespace Quarrow {

struct PropVO;

/// One card of the prop bar: a prop's icon in the stack, `CurrentIndex` places back from the front.
class PropUIItem : public OrlimGame::PoolComponent {
public:
    static constexpr const char* IconRootPath = "Icon/PropIcon/";
    static constexpr float Distance = 20;
    static constexpr float Size = 334;
    static constexpr float AlphaDelta = 0.3f;

    int CurrentIndex = 0;

    /// Shows the prop at that place; the card goes behind its siblings. The front card pops when `useTween`.
    void Init(int index, std::shared_ptr<PropVO> propVo, bool useTween);
    void LoadIcon(const std::shared_ptr<PropVO>& propVo);
    Engine::Task<> MoveUp();
    Engine::Task<> MoveDown(int showCount);
    void UpdateDark();
    void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }

    const std::shared_ptr<PropVO>& Vo() const { return _vo; }
    const Engine::Ref<Engine::RectTransform>& IconRect() const { return _iconRectTransForm; }

protected:
    void OnInitialize() override;

private:
    void OnButton();

    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::RectTransform> _iconRectTransForm;
    std::function<void()> _onClick;
    Engine::Ref<Engine::Button> _button;
    std::shared_ptr<PropVO> _vo;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Quarrow

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/EventCenter.h"
#include "framework/core/logic/OrlimComponent.h"
#include "game/interface/widgets/PropUIItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class ContentSizeFitter;
class GridLayout;
class UIImage;
} // namespace Engine

namespace OrlimGame {
template <typename T>
    requires std::derived_from<T, OrlimComponent>
class ComponentPool;
} // namespace OrlimGame

namespace Quarrow {

struct PropVO;

/// The backpack as a stack of cards in a corner of the view: the current card in front, the others peeking out
/// behind; the arrow spreads them in a row; a tap holds that prop. Cards fly in when props are picked up and leave
/// when they are used up.
class PropBarLogic : public OrlimGame::OrlimComponent {
public:
    static constexpr int ShowCount = 30;

    /// Rebuilds the bar from the backpack.
    void Init();
    /// Starts and stops listening to the prop events.
    void Enable();
    void Disable();

    void OnSelectBtnClick();
    void OnArrowRightBtnClick();
    void onBackBtnClick();
    void OnArrowLeftBtnClick();
    void OnPropClick(std::shared_ptr<PropUIItem> card);
    Engine::Task<> ChangeSelect(int index);

    const std::vector<std::shared_ptr<PropUIItem>>& Cards() const { return _cachedPropItems; }
    const std::shared_ptr<PropVO>& CurrentProp() const { return _currentProp; }
    bool IsShowAllProp() const { return isShowAllProp; }

protected:
    void OnInitialize() override;

private:
    void OnPickUpProp(OrlimGame::AnyValue value);
    void OnUseProp(OrlimGame::AnyValue value);
    void OnHoldProp(OrlimGame::AnyValue value);
    void OnCancelHoldProp();
    Engine::Task<> FlyIn(std::shared_ptr<PropUIItem> flying, std::string propId);
    void Arrive(const std::string& propId);

    void RefillCache();
    void RefreshPropList(bool useTween);
    void InitPropList();
    void SetPropStackingOrder();
    void Place(int index, const std::shared_ptr<PropVO>& row, bool useTween);
    void ShowArrowWhenMany();
    void ShowBarByCount();
    static void CancelHold();

    Engine::Ref<Engine::SceneObject> _propParent;
    Engine::Ref<Engine::SceneObject> _propTemplate;
    Engine::Ref<Engine::Button> _arrowRight;
    Engine::Ref<Engine::UIImage> _hand;
    Engine::Ref<Engine::Button> _selectBtn;
    Engine::Ref<Engine::GridLayout> _content;
    Engine::Ref<Engine::ContentSizeFitter> contentSizeFitter;
    Engine::Ref<Engine::SceneObject> _propPos;
    Engine::Ref<Engine::Button> _backBtn;
    int _currentIndex = 0;
    std::vector<std::shared_ptr<PropVO>> _cachedProps;
    std::vector<std::shared_ptr<PropUIItem>> _cachedPropItems;
    std::vector<std::string> _showProps;
    std::vector<std::string> _tempKey;
    std::optional<Engine::Sequence> _handSequence;
    std::shared_ptr<OrlimGame::ComponentPool<PropUIItem>> _propPool;
    std::shared_ptr<PropVO> _currentProp;
    bool isShowAllProp = false;
    bool listening = false;
};

} // namespace Quarrow

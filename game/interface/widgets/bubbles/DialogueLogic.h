#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TaskScheduler.h"
#include "framework/core/logic/OrlimComponent.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <utility>

namespace Engine {
class CanvasGroup;
class RectTransform;
class UIImage;
} // namespace Engine

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

/// One speech bubble: a line of text on a background that fits it, with a tail towards the talker. Taken from the
/// dialogue window's pool, laid out over two frames while invisible, then moved and faded by its group.
class DialogueLogic : public OrlimGame::PoolComponent {
public:
    /// The side of the anchor on which the bubble opens; it picks the pivot, the tail's side and the drift.
    enum class ETalkerDirection { LeftBottom = 0, RightBottom = 1, LeftTop = 2, RightTop = 3 };

    friend constexpr auto DescribeEnum(ETalkerDirection) {
        return std::array{std::pair{"LeftBottom", ETalkerDirection::LeftBottom},
                          std::pair{"RightBottom", ETalkerDirection::RightBottom},
                          std::pair{"LeftTop", ETalkerDirection::LeftTop},
                          std::pair{"RightTop", ETalkerDirection::RightTop}};
    }
    static bool IsLeftSide(ETalkerDirection direction) {
        return direction == ETalkerDirection::LeftBottom || direction == ETalkerDirection::LeftTop;
    }

    const Engine::Ref<Engine::CanvasGroup>& CanvasGroup() const { return _canvasGroup; }
    const Engine::Ref<Engine::UIImage>& ArrowImg() const { return _arrowImg; }
    const Engine::Ref<Engine::RectTransform>& RectTransform() const { return _cachedRT; }
    ETalkerDirection Direction() const { return _direction; }
    /// False from ShowDialogue until the layout has placed the bubble; its group leaves it alone meanwhile.
    bool IsLaidOut() const { return _laidOut; }
    /// Set by the group when the tail starts fading, so that the fade starts once.
    bool _tailFading = false;

    /// Shows the text id `key` in the current language and lays the bubble out at `pos`: an interface world
    /// position when `isUIPos`, else a screen point.
    void ShowDialogue(const std::string& key, const glm::vec3& pos, bool isUIPos, ETalkerDirection direction);

protected:
    void OnInitialize() override;
    void OnDeActiveDisplay() override;

private:
    Engine::Task<> Layout();
    void StopLayout();

    Engine::Ref<OrlimGame::LocalizationLabel> _label;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UIImage> _arrowImg;
    Engine::Ref<Engine::UIImage> _bgImg;
    Engine::Ref<Engine::RectTransform> _cachedRT;
    ETalkerDirection _direction = ETalkerDirection::LeftBottom;
    glm::vec3 _displayPos{0};
    bool _isUIPos = false;
    bool _laidOut = false;
    Engine::Routine _layout;
};

} // namespace Quarrow

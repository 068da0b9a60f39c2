#include "game/interface/widgets/bubbles/DialogueLogic.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/tools/ScreenTools.h"
#include "framework/data/localization/LocalizationLabel.h"

namespace Quarrow {
namespace {

glm::vec2 PivotOf(DialogueLogic::ETalkerDirection direction) {
    switch (direction) {
    case DialogueLogic::ETalkerDirection::LeftBottom: return {0, 0};
    case DialogueLogic::ETalkerDirection::RightBottom: return {1, 0};
    case DialogueLogic::ETalkerDirection::LeftTop: return {0, 1};
    case DialogueLogic::ETalkerDirection::RightTop: return {1, 1};
    }
    return {0, 0};
}

// The tail sits this far in from the bubble's side and this far below its centre line, in interface units.
constexpr float TailInset = 67;
constexpr float TailDrop = 9.5f;

} // namespace

void DialogueLogic::OnInitialize() {
    PoolComponent::OnInitialize();
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    _cachedRT = GetComponent<Engine::RectTransform>();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        _label = parts->Get<OrlimGame::LocalizationLabel>("content");
        _arrowImg = parts->Get<Engine::UIImage>("arrowImg");
        _bgImg = parts->Get<Engine::UIImage>("bg");
    }
}

void DialogueLogic::OnDeActiveDisplay() {
    PoolComponent::OnDeActiveDisplay();
    // Back in the pool: a layout still under way must not place or show the bubble later, nor a pop-in or a tail
    // fade still under way reach the line it shows next.
    StopLayout();
    if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
        if (auto object = Asset()) {
            tweens->Kill(*object);
        }
        if (_arrowImg) {
            tweens->Kill(*_arrowImg);
        }
    }
}

void DialogueLogic::ShowDialogue(const std::string& key, const glm::vec3& pos, bool isUIPos,
                                 ETalkerDirection direction) {
    if (_label) {
        _label->key = key;
        // Switching it off and on shows the new key's text and follows changes of language for it.
        _label->SetEnabled(false);
        _label->SetEnabled(true);
    }
    _displayPos = pos;
    _direction = direction;
    _isUIPos = isUIPos;
    _laidOut = false;
    _tailFading = false;
    StopLayout();
    if (auto driver = OrlimGame::Visitor::Driver()) {
        _layout = driver->StartOneRoutine(Layout());
    }
}

void DialogueLogic::StopLayout() {
    if (!_layout) {
        return;
    }
    if (auto driver = OrlimGame::Visitor::Driver()) {
        driver->StopOneRoutine(_layout);
    }
    _layout = {};
}

Engine::Task<> DialogueLogic::Layout() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    // The background fits itself to the new text at the end of this frame.
    co_await Engine::NextFrame();
    if (!Asset() || !_cachedRT) {
        co_return;
    }
    _cachedRT->SetPivot(PivotOf(_direction));
    const glm::vec2 bgSize = _bgImg ? Engine::RectTransform::Of(_bgImg->Owner())->Size() : _cachedRT->Size();
    _cachedRT->SetSizeDelta(bgSize);
    if (_isUIPos) {
        Asset()->SetPosition(_displayPos);
    } else if (auto parent = Asset()->Parent()) {
        if (auto parentRect = Engine::RectTransform::Of(*parent)) {
            const glm::vec3 local =
                OrlimGame::OrlimTool::ScreenToGUIPos(_displayPos, *parentRect, OrlimGame::Visitor::UICamera());
            _cachedRT->SetAnchoredPosition({local.x, local.y});
        }
    }
    co_await Engine::NextFrame();
    if (!Asset()) {
        co_return;
    }
    if (_arrowImg) {
        if (auto arrow = Engine::RectTransform::Of(_arrowImg->Owner())) {
            const float x = IsLeftSide(_direction) ? bgSize.x * -0.5f + TailInset : bgSize.x * 0.5f - TailInset;
            arrow->SetAnchoredPosition({x, bgSize.y * -0.5f - TailDrop});
            // The tail's picture points down and to the left; a bubble on the right side curls it the other way.
            arrow->Owner().SetLocalScale({IsLeftSide(_direction) ? 1.0f : -1.0f, 1, 1});
        }
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
    _laidOut = true;
}

} // namespace Quarrow

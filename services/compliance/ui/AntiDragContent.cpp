#include "services/compliance/ui/AntiDragContent.h"

#include "engine/input/PointerEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/compliance/tween/AntiTweenPosition.h"

namespace OrlimGame::AntiAddiction {
namespace {

/// The place along one axis that keeps a panel of half extent `half` inside [0, `extent`].
float Inside(float at, float half, float extent) {
    if (at - half < 0) {
        return half;
    }
    if (at + half > extent) {
        return extent - half;
    }
    return at;
}

} // namespace

Engine::RectTransform* AntiDragContent::Rect() {
    if (!_rectTransform) {
        _rectTransform = Engine::RectTransform::Of(Owner());
    }
    return _rectTransform.TryGet();
}

void AntiDragContent::OnBeginDrag(const Engine::PointerEvent& eventData) {
    _offset = glm::vec2(Owner().Position()) - eventData.position;
}

void AntiDragContent::OnDrag(const Engine::PointerEvent& eventData) {
    Owner().SetPosition(glm::vec3(eventData.position + _offset, 0));
}

void AntiDragContent::OnEndDrag(const Engine::PointerEvent& /*eventData*/) {
    Engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    // World units of an overlay's objects are screen units, so the screen's size bounds them.
    const glm::vec2 half = rect->Size() * glm::vec2(Owner().LossyScale()) * 0.5f;
    const glm::vec2 screen = Engine::Canvas::ScreenSize();
    const glm::vec3 at = Owner().Position();
    const glm::vec3 target(Inside(at.x, half.x, screen.x), Inside(at.y, half.y, screen.y), at.z);
    AntiTweenPosition::Begin(Owner(), springBackSeconds, target, true);
}

void AntiDragContent::Describe(Engine::TypeBuilder<AntiDragContent>& type) {
    type.Base<AntiBaseObject>();
}

} // namespace OrlimGame::AntiAddiction

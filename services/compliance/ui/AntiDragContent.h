#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/compliance/ui/AntiKit.h"

#include <glm/glm.hpp>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// Lets the player drag a panel of the compliance interface, and springs it back inside the screen when let go.
class AntiDragContent : public AntiBaseObject,
                        public Engine::BeginDragHandler,
                        public Engine::DragHandler,
                        public Engine::EndDragHandler {
public:
    static constexpr float springBackSeconds = 0.2f;

    void OnBeginDrag(const Engine::PointerEvent& eventData) override;
    void OnDrag(const Engine::PointerEvent& eventData) override;
    void OnEndDrag(const Engine::PointerEvent& eventData) override;

    static void Describe(Engine::TypeBuilder<AntiDragContent>& type);

private:
    Engine::RectTransform* Rect();

    Engine::Ref<Engine::RectTransform> _rectTransform;
    glm::vec2 _offset{0};
};

} // namespace OrlimGame::AntiAddiction

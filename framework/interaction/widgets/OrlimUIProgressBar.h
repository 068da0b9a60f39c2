#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/CallList.h"
#include "framework/core/tools/Rect.h"
#include "framework/interaction/input/OrlimUIInput.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>

namespace Engine {
class BoxCollider2D;
class Camera;
} // namespace Engine

namespace OrlimGame {

/// A value from 0 to 1, continuous or in steps, shown by a thumb placed along a track; the track is the 2D box
/// collider of a background object, read in the bar's own space.
class OrlimUIProgressBar : public OrlimUIInput {
public:
    enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using OnDragFinished = Engine::Delegate<void()>;

    OnDragFinished onDragFinished;
    /// 0 to 20; below 2 the value is continuous.
    int32_t numberOfSteps = 0;
    Engine::Ref<Engine::SceneObject> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    Engine::Ref<Engine::SceneObject> background;
    float currentValue = 1;
    Engine::CallList onChange;
    Engine::Ref<Engine::BoxCollider2D> mCollider;
    Rect restricRect;
    Engine::Ref<Engine::Camera> mCam;
    Engine::Ref<Engine::SceneObject> mTrans;
    float nextPanTime = 0;

    /// The bar whose onChange is being raised; empty otherwise.
    static Engine::Ref<OrlimUIProgressBar> Current();

    /// The shown value: with steps, the raw value snapped to the nearest step, halves to the even one.
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void Set(float v, bool notify);
    int CurrentStep() const { return GetStepByValue(numberOfSteps, value()); }
    void SetCurrentStep(int step);
    float StepPercent() const { return GetStepPercent(numberOfSteps); }
    static float GetStepPercent(int totalSteps);
    float GetValueByStep(int step, int totalSteps) const;
    int GetStepByValue(int totalSteps) const { return GetStepByValue(totalSteps, value()); }
    static int GetStepByValue(int totalSteps, float v);
    bool isHorizontal() const;
    bool isInverted() const;

    Engine::Ref<Engine::Camera> cachedCamera();
    Engine::Ref<Engine::SceneObject> cachedTransform();
    /// Found on first use and kept; it is switched off at once, since it only gives the track its shape.
    Engine::Ref<Engine::BoxCollider2D> CurrentCollider();
    Engine::Ref<Engine::SceneObject> LimitTran() const { return background; }
    /// The track in the bar's space; an empty rectangle without a track collider.
    Rect GetLocalBound();
    const Rect& RestricRect() const { return restricRect; }
    void SetRestricRect(const Rect& rect) { restricRect = rect; }
    /// The value under a screen point, measured in the bar's space; the current value without a background.
    float ScreenToValue(glm::vec2 screenPoint);

    virtual void Upgrade() {}
    /// Places the thumb for the shown value; nothing without a thumb or a track collider.
    virtual void ForceUpdate();
    /// Moves the value by a delta along the bar, one step at a time, at most every 0.3 s, when it has steps.
    virtual void OnPan(glm::vec2 delta);
    /// Not clamped; the current value without a track collider.
    virtual float LocalToValue(glm::vec2 local);

    void OnAfterLoad() override;

    static void Describe(Engine::TypeBuilder<OrlimUIProgressBar>& type);

protected:
    void OnStart() override;
    void RaiseChange();
};

constexpr auto DescribeEnum(OrlimUIProgressBar::FillDirection) {
    using D = OrlimUIProgressBar::FillDirection;
    return std::array{std::pair{"LeftToRight", D::LeftToRight}, std::pair{"RightToLeft", D::RightToLeft},
                      std::pair{"BottomToTop", D::BottomToTop}, std::pair{"TopToBottom", D::TopToBottom}};
}

} // namespace OrlimGame

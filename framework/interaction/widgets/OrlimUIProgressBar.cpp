/*
 * Keeps a raw value from 0 to 1, derives a stepped value from it and places a thumb along a track.
 * Changes go through Set, which clamps, stores, moves the thumb and raises onChange only if the
 * shown value differs. LocalToValue and ForceUpdate are inverse mappings over the rectangle from
 * GetLocalBound, so they have to agree on direction and space. Loading clamps the stored fields,
 * and the first start raises onChange and places the thumb.
 */
#include "framework/interaction/widgets/OrlimUIProgressBar.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/LayerTools.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/core/tools/Rounding.h"
#include "framework/core/tools/ScreenTools.h"
#include "framework/interaction/widgets/RaisingSlot.h"

#include <algorithm>

namespace OrlimGame {
namespace {

constexpr int maxSteps = 20;
constexpr float panInterval = 0.3f;

float GameTime() {
    Engine::Application* application = Engine::Application::Current();
    return application ? static_cast<float>(application->GetTime().Now()) : 0;
}

} // namespace

Engine::Ref<OrlimUIProgressBar> OrlimUIProgressBar::Current() {
    return RaisingSlot<OrlimUIProgressBar>::Current();
}

float OrlimUIProgressBar::value() const {
    if (numberOfSteps < 2) {
        return currentValue;
    }
    // The steps include both ends, so 5 steps have 4 gaps: 0.6 gives 2.4, rounds to 2 and shows
    // 0.5. A raw 0.625 gives 2.5 and also rounds to 2.
    const float last = static_cast<float>(numberOfSteps - 1);
    return RoundHalfEven(currentValue * last) / last;
}

void OrlimUIProgressBar::Set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == currentValue) {
        return;
    }
    const float before = value();
    currentValue = v;
    // The raw value is kept even when nothing visible changes: with 5 steps, going from 0.5 to 0.6
    // moves no thumb and raises nothing. Before the start only the value is stored, and OnStart
    // does the rest.
    if (!IsStarted() || before == value()) {
        return;
    }
    ForceUpdate();
    // Only calls set in the scene file make a change worth telling; run-time listeners alone never do.
    if (notify && OrlimTool::IsActive(Engine::Ref<Engine::Component>(this)) && !onChange.Calls().empty()) {
        RaiseChange();
    }
}

void OrlimUIProgressBar::SetCurrentStep(int step) {
    if (numberOfSteps < 2) {
        Engine::Log::Error("numberOfSteps为0，无法通过step设置value");
        return;
    }
    // Set clamps the result, so step 2 of 5 gives 0.5 and step 9 of 5 ends at 1.
    Set(static_cast<float>(step) / static_cast<float>(numberOfSteps - 1), true);
}

float OrlimUIProgressBar::GetStepPercent(int totalSteps) {
    return totalSteps < 2 ? 0 : 1.0f / static_cast<float>(totalSteps - 1);
}

float OrlimUIProgressBar::GetValueByStep(int step, int totalSteps) const {
    return totalSteps < 2 ? value() : static_cast<float>(step) / static_cast<float>(totalSteps - 1);
}

int OrlimUIProgressBar::GetStepByValue(int totalSteps, float v) {
    // There is no step to name below 2 steps, so CurrentStep gives -1 on a continuous bar.
    if (totalSteps < 2) {
        return -1;
    }
    return static_cast<int>(RoundHalfEven(v * static_cast<float>(totalSteps - 1)));
}

bool OrlimUIProgressBar::isHorizontal() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
}

bool OrlimUIProgressBar::isInverted() const {
    // Local y grows upwards, so TopToBottom is the inverted vertical direction.
    return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
}

Engine::Ref<Engine::Camera> OrlimUIProgressBar::cachedCamera() {
    // Searched again while empty, then kept; a later change of the object's layer doesn't update
    // it.
    if (!mCam) {
        mCam = OrlimTool::FindCameraForLayer(Owner().Layer());
    }
    return mCam;
}

Engine::Ref<Engine::SceneObject> OrlimUIProgressBar::cachedTransform() {
    if (!mTrans) {
        mTrans = OwnerRef();
    }
    return mTrans;
}

Engine::Ref<Engine::BoxCollider2D> OrlimUIProgressBar::CurrentCollider() {
    if (!mCollider && background) {
        mCollider = background->GetComponent<Engine::BoxCollider2D>();
        if (mCollider) {
            mCollider->SetEnabled(false);
        }
    }
    return mCollider;
}

Rect OrlimUIProgressBar::GetLocalBound() {
    auto collider = CurrentCollider();
    if (!collider) {
        // Returns the last rectangle computed or given through SetRestricRect, which need not be
        // empty.
        return restricRect;
    }
    glm::vec2 origin(0);
    // The bar's own object is the origin of this space. Any other background adds only its local
    // position, so it has to be a direct child without rotation or scale of its own.
    if (&*background != &Owner()) {
        origin = glm::vec2(background->LocalPosition());
    }
    const glm::vec2 size = collider->Size();
    const glm::vec2 offset = collider->Offset();
    // Goes from centre to lower corner: a background at x 1 with a collider 4 wide and no offset
    // spans x -1 to 3.
    restricRect = Rect{origin.x + offset.x - size.x / 2, origin.y + offset.y - size.y / 2, size.x, size.y};
    return restricRect;
}

float OrlimUIProgressBar::ScreenToValue(glm::vec2 screenPoint) {
    if (!background) {
        return value();
    }
    const glm::vec3 world = OrlimTool::ScreenToWorldPos(screenPoint, cachedCamera());
    return LocalToValue(glm::vec2(cachedTransform()->InverseTransformPoint(world)));
}

float OrlimUIProgressBar::LocalToValue(glm::vec2 local) {
    if (!CurrentCollider()) {
        return value();
    }
    const Rect r = GetLocalBound();
    // With a track from x -1 and 4 wide, local x 0 gives 0.25, or 0.75 when inverted. Points off
    // the track give values outside 0 to 1.
    const float t = isHorizontal() ? (local.x - r.x) / r.width : (local.y - r.y) / r.height;
    return isInverted() ? 1 - t : t;
}

void OrlimUIProgressBar::ForceUpdate() {
    if (!thumb || !CurrentCollider()) {
        return;
    }
    const Rect r = GetLocalBound();
    const float shown = value();
    // Only the coordinate along the bar is replaced, so the thumb keeps its offset across the
    // track and its depth.
    glm::vec3 p = thumb->LocalPosition();
    switch (fillDirection) {
    case FillDirection::LeftToRight: p.x = r.x + r.width * shown; break;
    case FillDirection::RightToLeft: p.x = r.x + r.width * (1 - shown); break;
    case FillDirection::BottomToTop: p.y = r.y + r.height * shown; break;
    case FillDirection::TopToBottom: p.y = r.y + r.height * (1 - shown); break;
    }
    thumb->SetLocalPosition(p);
}

void OrlimUIProgressBar::OnPan(glm::vec2 delta) {
    if (numberOfSteps >= 2) {
        const float now = GameTime();
        if (now < nextPanTime) {
            return;
        }
        nextPanTime = now + panInterval;
        // A reference into delta, so the switch below reads the replaced amount. With 5 steps a
        // pan of 0.02 becomes 0.25, enough to reach the next step whatever the size of the
        // gesture.
        float& along = isHorizontal() ? delta.x : delta.y;
        if (along != 0) {
            along = (along > 0 ? 1.0f : -1.0f) * StepPercent();
        }
    }
    if (!Enabled()) {
        return;
    }
    float moved = currentValue;
    switch (fillDirection) {
    case FillDirection::LeftToRight: moved += delta.x; break;
    case FillDirection::RightToLeft: moved -= delta.x; break;
    case FillDirection::BottomToTop: moved += delta.y; break;
    case FillDirection::TopToBottom: moved -= delta.y; break;
    }
    moved = std::clamp(moved, 0.0f, 1.0f);
    Set(moved, true);
    // Set has already stored this number; the second write matters only if something called from
    // Set changed the value, and then the panned value wins.
    currentValue = moved;
}

void OrlimUIProgressBar::OnAfterLoad() {
    OrlimUIInput::OnAfterLoad();
    currentValue = std::clamp(currentValue, 0.0f, 1.0f);
    numberOfSteps = std::clamp(numberOfSteps, 0, maxSteps);
}

void OrlimUIProgressBar::OnStart() {
    OrlimUIInput::OnStart();
    Upgrade();
    // Raised at start whatever the value is, unless some bar's onChange is already running.
    if (!Current()) {
        RaiseChange();
    }
    // Comes after the event so that the thumb also shows a value set by a listener.
    ForceUpdate();
}

void OrlimUIProgressBar::RaiseChange() {
    RaisingSlot<OrlimUIProgressBar>::Scope scope(*this);
    onChange.Invoke();
}

} // namespace OrlimGame

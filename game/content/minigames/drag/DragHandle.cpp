/*
 * Slides a handle along a track with the mouse and snaps it to named stops. A press stores the
 * grab offset, each drag step moves the handle and looks up the nearest stop's value, and the
 * release snaps it there and runs OnValueChange. The handle holds the current value, while the
 * stops only supply places and values. OnAwake has to run first, since it sets cachedTransform and
 * the drag limits.
 */
#include "game/content/minigames/drag/DragHandle.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/ScreenTools.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"

#include <algorithm>

namespace Quarrow {
namespace {

void PlaySound(const std::string& audioId) {
    if (const auto& audio = OrlimGame::Visitor::Audio()) {
        audio->Sound().Play(audioId, false);
    }
}

/// Keeps the handle on its parent's local y axis.
void CentreOnTrack(Engine::SceneObject& object) {
    glm::vec3 local = object.LocalPosition();
    local.x = 0;
    object.SetLocalPosition(local);
}

} // namespace

// Stops without a transform are skipped, so a returned stop has one and AdsorbAndSetValue can use
// it unchecked. At distances 3, 2, 2 the second stop wins. The pointer leads into infos and may
// dangle once that vector changes.
const DragAdsorbHandle::PosInfo* DragAdsorbHandle::GetMostClosedValue(glm::vec3 position) const {
    const PosInfo* nearest = nullptr;
    float best = 0;
    for (const auto& info : infos) {
        if (!info.transform) {
            continue;
        }
        const float distance = glm::distance(info.transform->Position(), position);
        if (!nearest || distance < best) {
            nearest = &info;
            best = distance;
        }
    }
    return nearest;
}

// With no usable stop the handle's own value comes back, which OnDragMove takes as no change.
std::string DragAdsorbHandle::GetValue(const DragHandle& handle) const {
    const PosInfo* info = GetMostClosedValue(handle.Owner().Position());
    return info ? info->value : handle.value;
}

const DragAdsorbHandle::PosInfo* DragAdsorbHandle::GetInfo(const std::string& value) const {
    auto found = std::find_if(infos.begin(), infos.end(), [&](const PosInfo& info) { return info.value == value; });
    return found == infos.end() ? nullptr : &*found;
}

void DragAdsorbHandle::Adsorb(DragHandle& handle, const Engine::SceneObject& transform) const {
    // World position first, local x after: the other way round, the stop's own sideways offset
    // would come back.
    handle.Owner().SetPosition(transform.Position());
    CentreOnTrack(handle.Owner());
}

void DragAdsorbHandle::AdsorbToValue(DragHandle& handle, const std::string& value) const {
    if (const PosInfo* info = GetInfo(value); info && info->transform) {
        Adsorb(handle, *info->transform);
    }
}

void DragAdsorbHandle::AdsorbAndSetValue(DragHandle& handle) const {
    const PosInfo* info = GetMostClosedValue(handle.Owner().Position());
    if (!info) {
        return;
    }
    Adsorb(handle, *info->transform);
    handle.value = info->value;
}

void DragAdsorbHandle::PosInfo::Describe(Engine::TypeBuilder<PosInfo>& type) {
    type.Field("value", &PosInfo::value).Field("transform", &PosInfo::transform);
}

void DragAdsorbHandle::Describe(Engine::TypeBuilder<DragAdsorbHandle>& type) {
    type.Base<BaseObject>().Field("infos", &DragAdsorbHandle::infos);
}

void DragHandle::OnAwake() {
    BaseObject::OnAwake();
    cachedTransform = OwnerRef();
    if (isOff) {
        isOff->SetActive(!isCanDrag);
    }
    if (isOn) {
        isOn->SetActive(isCanDrag);
    }
    // The corners may stand in either order: y of 3 and -2 gives min.y -2 and max.y 3, as
    // std::clamp needs a low bound not above the high one. If either is missing, both limits stay
    // 0.
    if (minPos && maxPos) {
        const glm::vec3 a = minPos->Position();
        const glm::vec3 b = maxPos->Position();
        min = {std::min(a.x, b.x), std::min(a.y, b.y)};
        max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
}

glm::vec3 DragHandle::MouseWorld() {
    auto* application = Engine::Application::Current();
    auto* input = application ? application->FindService<Engine::Input>() : nullptr;
    return OrlimGame::OrlimTool::ScreenToWorldPos(input ? input->MousePosition() : glm::vec2(0));
}

void DragHandle::OnMouseDown() {
    OnDragBeginHandle(MouseWorld());
    PlaySound("button03");
}

void DragHandle::OnMouseDrag() {
    if (isCanDrag) {
        OnDragMoveHandle(MouseWorld());
    }
}

// Unlike a drag step, the release doesn't look at isCanDrag, so a locked handle also runs the snap
// and OnValueChange.
void DragHandle::OnMouseUp() {
    OnDragEndHandle(MouseWorld());
    PlaySound("button04");
}

void DragHandle::OnDragBeginHandle(glm::vec3) {
    // Keeps the grabbed spot under the mouse: handle at y 5 and mouse at 4 give 1, so a mouse at 6
    // asks for 7 before clamping.
    offset = cachedTransform->Position() - MouseWorld();
    OnDragBegin();
}

void DragHandle::OnDragMoveHandle(glm::vec3) {
    glm::vec3 position = MouseWorld() + offset;
    position.x = std::clamp(position.x, min.x, max.x);
    position.y = std::clamp(position.y, min.y, max.y);
    position.z = cachedTransform->Position().z;
    cachedTransform->SetPosition(position);
    CentreOnTrack(*cachedTransform);
    OnDragMove();
}

void DragHandle::OnDragEndHandle(glm::vec3) {
    OnDragEnd();
}

void DragHandle::OnDragBegin() {
    _tempValue = value;
    _tempCurValue = value;
}

// _tempValue is the last value seen in this drag, so the sound hook runs once per change of stop,
// not on each mouse move. OnValueChange waits for the release.
void DragHandle::OnDragMove() {
    if (!handle) {
        return;
    }
    _tempCurValue = handle->GetValue(*this);
    if (_tempCurValue != _tempValue) {
        value = _tempCurValue;
        _tempValue = _tempCurValue;
        OnDraggingValueChanged();
    }
}

void DragHandle::OnDragEnd() {
    if (handle) {
        // The snap comes first, because listeners of OnValueChange read the value it sets.
        handle->AdsorbAndSetValue(*this);
    }
    OnValueChange.Invoke();
}

void DragHandle::OnDraggingValueChanged() {
    if (!audioId.empty()) {
        PlaySound(audioId);
    }
}

// Doesn't run OnValueChange, so restoring a save starts no check. A value that no stop has is
// still stored; only the move is skipped.
void DragHandle::SetValue(const std::string& v) {
    value = v;
    _tempValue = v;
    if (handle) {
        handle->AdsorbToValue(*this, v);
    }
}

void DragHandle::IsPutStone() {
    isCanDrag = true;
    if (isOff) {
        isOff->SetActive(false);
    }
    if (isOn) {
        isOn->SetActive(true);
    }
}

void DragHandle::Describe(Engine::TypeBuilder<DragHandle>& type) {
    type.Base<BaseObject>()
        .Field("handle", &DragHandle::handle)
        .Field("value", &DragHandle::value)
        .Field("OnValueChange", &DragHandle::OnValueChange)
        .Field("audioId", &DragHandle::audioId)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Field("minPos", &DragHandle::minPos)
        .Field("maxPos", &DragHandle::maxPos)
        .Field("isOff", &DragHandle::isOff)
        .Field("isOn", &DragHandle::isOn)
        .Field("isCanDrag", &DragHandle::isCanDrag)
        .Method("SetValue", &DragHandle::SetValue)
        .Method("IsPutStone", &DragHandle::IsPutStone);
}

} // namespace Quarrow

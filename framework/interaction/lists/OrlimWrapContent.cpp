/*
 * Makes a limited set of children serve as an endless list by moving a child that leaves one end
 * to the other. OnStart sorts and spaces the children, wraps once and then binds OnMove to the
 * view's onClipMove, so each later call of it wraps again. CollectChildren fills the view and
 * child list that the other methods share, so a child added afterwards takes part only after
 * another sort.
 */
#include "framework/interaction/lists/OrlimWrapContent.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/interaction/lists/OrlimWrapView.h"

#include <algorithm>
#include <cmath>

namespace OrlimGame {

void OrlimWrapContent::OnStart() {
    BaseObject::OnStart();
    SortBasedOnWrapViewMovement();
    WrapContent();
    if (mWrapView) {
        mWrapView->onClipMove += Engine::Bind(this, &OrlimWrapContent::OnMove);
    }
    // Cleared after the first WrapContent, which thereby reports unmoved children too; later
    // passes report only those they move.
    mFirstTime = false;
}

bool OrlimWrapContent::CollectChildren() {
    mTrans = OwnerRef();
    mWrapView = OrlimTool::FindInParents<OrlimWrapView>(OwnerRef());
    // Without a wrap view above it, the sorts leave the children as they are and WrapContent
    // returns at once.
    if (!mWrapView) {
        return false;
    }
    mChildren.clear();
    for (const auto& child : Owner().Children()) {
        if (!hideInactive || child->ActiveInHierarchy()) {
            mChildren.push_back(child);
        }
    }
    return true;
}

void OrlimWrapContent::SortBasedOnWrapViewMovement() {
    if (!CollectChildren()) {
        return;
    }
    if (isHorizontal) {
        std::sort(mChildren.begin(), mChildren.end(),
                  [](const auto& a, const auto& b) { return a->LocalPosition().x < b->LocalPosition().x; });
    } else {
        std::sort(mChildren.begin(), mChildren.end(),
                  [](const auto& a, const auto& b) { return a->LocalPosition().y > b->LocalPosition().y; });
    }
    ResetChildPositions();
}

void OrlimWrapContent::SortAlphabetically() {
    if (!CollectChildren()) {
        return;
    }
    // Names are compared by character code, so "item10" comes before "item2".
    std::sort(mChildren.begin(), mChildren.end(), [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    ResetChildPositions();
}

void OrlimWrapContent::ResetChildPositions() {
    for (size_t i = 0; i < mChildren.size(); ++i) {
        // With itemSize = 100 the third child goes to x = 200, or to y = -200 in a vertical list.
        const float at = itemSize * static_cast<float>(i);
        mChildren[i]->SetLocalPosition(isHorizontal ? glm::vec3(at, 0, 0) : glm::vec3(0, -at, 0));
        UpdateItem(mChildren[i], static_cast<int>(i));
    }
}

void OrlimWrapContent::OnMove(OrlimWrapView&) {
    WrapContent();
}

void OrlimWrapContent::WrapContent() {
    if (!mWrapView) {
        return;
    }
    const float extent = itemSize * static_cast<float>(mChildren.size()) / 2;
    const float span = extent * 2;
    const auto& corners = mWrapView->WorldCorners();
    // The corners are brought into this object's space, because the children's local positions are
    // measured there.
    const glm::vec3 low = Owner().InverseTransformPoint(corners[0]);
    const glm::vec3 high = Owner().InverseTransformPoint(corners[2]);
    const int axis = isHorizontal ? 0 : 1;
    const float min = low[axis];
    const float max = high[axis];
    const float centre = min + (max - min) / 2;
    const float clip = mWrapView->clipOffset[axis];
    const float own = Owner().LocalPosition()[axis];
    for (size_t i = 0; i < mChildren.size(); ++i) {
        const auto& item = mChildren[i];
        glm::vec3 place = item->LocalPosition();
        float distance = place[axis] - centre;
        if (distance < -extent || distance > extent) {
            // Five items of 100 give an extent of 250 and a span of 500: with the centre at 0, a
            // child at 260 goes to -240, next in line at the other end.
            place[axis] += distance < -extent ? span : -span;
            item->SetLocalPosition(place);
            UpdateItem(item, static_cast<int>(i));
            // Measured again, because the culling below needs the distance after the move.
            distance = place[axis] - centre;
        } else if (mFirstTime) {
            UpdateItem(item, static_cast<int>(i));
        }
        if (cullContent) {
            const float shown = distance + clip - own;
            item->SetActive(min - itemSize < shown && shown < max + itemSize);
        }
    }
}

void OrlimWrapContent::UpdateItem(const Engine::Ref<Engine::SceneObject>& item, int wrapIndex) {
    if (onInitializeItem.Empty()) {
        return;
    }
    const float place = isHorizontal ? item->LocalPosition().x : item->LocalPosition().y;
    // Rounding makes -199.99 / 100 into -2, where a plain cast would give -1. Indices fall below 0
    // going down a vertical list, and itemSize must not be 0.
    const int realIndex = static_cast<int>(std::nearbyint(place / itemSize));
    onInitializeItem(item, wrapIndex, realIndex);
}

void OrlimWrapContent::Describe(Engine::TypeBuilder<OrlimWrapContent>& type) {
    type.Base<BaseObject>()
        .Field("itemSize", &OrlimWrapContent::itemSize)
        .Field("cullContent", &OrlimWrapContent::cullContent)
        .Field("hideInactive", &OrlimWrapContent::hideInactive)
        .Field("isHorizontal", &OrlimWrapContent::isHorizontal);
}

} // namespace OrlimGame

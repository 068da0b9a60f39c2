/*
 * Finds a scroll view among the object's parents and hands it the four drag events while this
 * component is active and enabled. The search first runs at start and again at later enablings, so
 * an object moved under another scroll view can pick up the new one.
 */
#include "framework/interaction/drag/OrlimDragScrollView.h"

#include "engine/ui/ScrollView.h"
#include "framework/core/tools/ObjectTools.h"

namespace OrlimGame {

void OrlimDragScrollView::OnEnable() {
    BaseObject::OnEnable();
    mTrans = OwnerRef();
    // Before the start this waits for OnStart; afterwards OnDisable has emptied mScroll, so
    // enabling again searches again.
    if (mStarted && (mAutoFind || !mScroll)) {
        FindScrollView();
    }
}

void OrlimDragScrollView::OnStart() {
    BaseObject::OnStart();
    mStarted = true;
    FindScrollView();
}

void OrlimDragScrollView::OnDisable() {
    BaseObject::OnDisable();
    mScroll = {};
}

void OrlimDragScrollView::FindScrollView() {
    auto found = OrlimTool::FindInParents<Engine::ScrollView>(OwnerRef());
    // A scroll view set by hand that differs from the one found is kept. If both are the same, it
    // counts as found and later searches may replace it.
    if (!scrollView || (mAutoFind && !(found == scrollView))) {
        scrollView = found;
        mAutoFind = true;
    } else if (scrollView == found) {
        mAutoFind = true;
    }
    mScroll = scrollView;
}

bool OrlimDragScrollView::Forwards() const {
    return scrollView && IsActiveAndEnabled();
}

void OrlimDragScrollView::OnBeginDrag(const Engine::PointerEvent& event) {
    if (Forwards()) {
        scrollView->OnBeginDrag(event);
    }
}

void OrlimDragScrollView::OnDrag(const Engine::PointerEvent& event) {
    if (Forwards()) {
        scrollView->OnDrag(event);
    }
}

void OrlimDragScrollView::OnEndDrag(const Engine::PointerEvent& event) {
    if (Forwards()) {
        scrollView->OnEndDrag(event);
    }
}

void OrlimDragScrollView::OnInitializePotentialDrag(const Engine::PointerEvent& event) {
    if (Forwards()) {
        scrollView->OnInitializePotentialDrag(event);
    }
}

} // namespace OrlimGame

/*
 * Places the children of an object on a grid and shifts them by a pivot. Reposition gathers the
 * list with GetChildList, hands it to ResetPosition and then calls onReposition; AddChild and
 * RemoveChild go straight to ResetPosition, so they do not call that delegate. Start and Update
 * lay out and then disable the component, and SetRepositionNow enables it again for another round.
 */
#include "framework/interaction/layout/OrlimGrid.h"

#include "engine/core/Application.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/components/SpringPosition.h"
#include "framework/core/tools/Rounding.h"

#include <algorithm>
#include <string>

namespace OrlimGame {
namespace {

using Engine::Ref;
using Engine::SceneObject;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Names as a reader orders them: letters without regard to case first, and at a tie the lowercase letter before
/// its capital; other characters by their code.
int CompareNames(const std::string& a, const std::string& b) {
    // Holds the first difference in case only, used when nothing else decides: "ab" against "AA"
    // sets it to -1, but the second letters then return 1.
    int caseOrder = 0;
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Where char is signed, bytes from 128 up would be negative and sort before the letters;
        // the unsigned cast puts them after.
        const auto la = static_cast<unsigned char>(Lower(a[i]));
        const auto lb = static_cast<unsigned char>(Lower(b[i]));
        if (la != lb) {
            return la < lb ? -1 : 1;
        }
        if (caseOrder == 0 && a[i] != b[i]) {
            caseOrder = a[i] == la ? -1 : 1;
        }
    }
    // A name that begins another comes first whatever its case, so "ITEM" stands before "item2".
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return caseOrder;
}

// With a cell of 100, 130 becomes 100 and 170 becomes 200. The test for a positive cell also keeps
// the division away from 0.
float Snap(float value, float cell) {
    return cell > 0 ? RoundHalfEven(value / cell) * cell : value;
}

/// Equal items keep their child order. An insertion sort: grids are small, and it stays within the list whatever
/// a custom comparison answers.
template <typename Less>
void StableSort(OrlimGrid::Transforms& list, Less less) {
    for (size_t i = 1; i < list.size(); ++i) {
        for (size_t j = i; j > 0 && less(list[j], list[j - 1]); --j) {
            std::swap(list[j], list[j - 1]);
        }
    }
}

bool Running() {
    return Engine::Application::Current() != nullptr;
}

} // namespace

void OrlimGrid::SetRepositionNow(bool value) {
    if (value) {
        // The flag only records the request for RepositionPending; it is the enabling that brings
        // the layout about.
        mReposition = true;
        SetEnabled(true);
    }
}

OrlimGrid::Transforms OrlimGrid::GetChildList() {
    Transforms list;
    for (const auto& child : Owner().Children()) {
        if (!hideInactive || child->ActiveInHierarchy()) {
            list.push_back(child);
        }
    }
    // CellSnap takes each cell from the child's own position, so the order of the list would not
    // change where a child lands.
    if (sorting == Sorting::None || arrangement == Arrangement::CellSnap) {
        return list;
    }
    switch (sorting) {
    case Sorting::Alphabetic:
        StableSort(list, [](const auto& a, const auto& b) { return CompareNames(a->Name(), b->Name()) < 0; });
        break;
    case Sorting::Horizontal:
        StableSort(list, [](const auto& a, const auto& b) { return a->LocalPosition().x < b->LocalPosition().x; });
        break;
    case Sorting::Vertical:
        // The larger y goes first, so the list runs from top to bottom.
        StableSort(list, [](const auto& a, const auto& b) { return a->LocalPosition().y > b->LocalPosition().y; });
        break;
    case Sorting::Custom:
        if (onCustomSort) {
            auto compare = onCustomSort;
            StableSort(list, [&compare](const auto& a, const auto& b) { return compare(a, b) < 0; });
        } else {
            Sort(list);
        }
        break;
    case Sorting::None: break;
    }
    return list;
}

Ref<SceneObject> OrlimGrid::GetChild(int index) {
    auto list = GetChildList();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return {};
    }
    return list[static_cast<size_t>(index)];
}

int OrlimGrid::GetIndex(const Ref<SceneObject>& trans) {
    auto list = GetChildList();
    auto found = std::ranges::find(list, trans);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void OrlimGrid::AddChild(const Ref<SceneObject>& trans) {
    if (!trans) {
        return;
    }
    // The parent is set first, so that GetChildList already finds the new child.
    trans->SetParent(OwnerRef());
    ResetPosition(GetChildList());
}

bool OrlimGrid::RemoveChild(const Ref<SceneObject>& trans) {
    auto list = GetChildList();
    auto found = std::ranges::find(list, trans);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    ResetPosition(list);
    return true;
}

void OrlimGrid::Init() {
    // An override has to set this flag too, or Reposition calls Init again each time it runs on an
    // active object.
    mInitDone = true;
}

void OrlimGrid::Reposition() {
    if (Running() && !mInitDone && Owner().ActiveInHierarchy()) {
        Init();
    }
    ResetPosition(GetChildList());
    // A copy is called, so a handler may replace or clear onReposition while it runs.
    if (auto told = onReposition) {
        told();
    }
}

void OrlimGrid::Reposition(bool smooth) {
    const bool kept = animateSmoothly;
    // The guard puts the old value back on every way out, including an exception from a handler;
    // until then the whole layout reads the temporary value.
    Engine::ScopeGuard restore([this, kept] { animateSmoothly = kept; });
    animateSmoothly = smooth;
    Reposition();
}

void OrlimGrid::ResetPosition(const Transforms& list) {
    mReposition = false;
    const bool smooth = animateSmoothly && Running();
    // x counts places along a line and y counts lines, so in a vertical arrangement the horizontal
    // position comes from y.
    int x = 0;
    int y = 0;
    int maxX = 0;
    int maxY = 0;
    for (const auto& child : list) {
        const glm::vec3 current = child->LocalPosition();
        glm::vec3 pos{0, 0, current.z};
        if (arrangement == Arrangement::CellSnap) {
            pos.x = Snap(current.x, cellWidth);
            pos.y = Snap(current.y, cellHeight);
        } else if (arrangement == Arrangement::Horizontal) {
            pos.x = cellWidth * static_cast<float>(x);
            pos.y = -cellHeight * static_cast<float>(y);
        } else {
            pos.x = cellWidth * static_cast<float>(y);
            pos.y = -cellHeight * static_cast<float>(x);
        }
        pos.x += offset.x;
        pos.y += offset.y;
        const glm::vec3 step = pos - current;
        // This is a squared distance: a child less than 0.01 units from its cell is put there
        // directly, without a spring.
        if (smooth && glm::dot(step, step) >= 0.0001f) {
            SpringPosition::Begin(child, pos, 15)->ignoreTimeScale = true;
        } else {
            child->SetLocalPosition(pos);
        }
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // With maxPerLine = 3, five children get (0,0), (1,0), (2,0), (0,1) and (1,1), which
        // leaves maxX = 2 and maxY = 1.
        if (maxPerLine <= 0 || x + 1 < maxPerLine) {
            ++x;
        } else {
            x = 0;
            ++y;
        }
    }

    // The maxima count steps between cells, not cells. Three columns and two rows of 100 by 50
    // with p = (0.5, 0.5) give dx = 100 and dy = -25, so x runs from -100 to 100 and y from 25 to
    // -25. With p.y = 1 the top row stays where it is.
    const glm::vec2 p = glm::clamp(OrlimMath::GetPivotOffset(pivot), glm::vec2(0), glm::vec2(1));
    const bool rows = arrangement == Arrangement::Horizontal;
    const float width = static_cast<float>(rows ? maxX : maxY);
    const float height = static_cast<float>(rows ? maxY : maxX);
    const float dx = cellWidth * width * p.x;
    const float dy = -(cellHeight * height) * (1 - p.y);
    for (const auto& child : Owner().Children()) {
        auto spring = child->GetComponent<SpringPosition>();
        // A spring started above aims at the unshifted cell, so the shift goes to its target and
        // not to the child's present position.
        if (spring && animateSmoothly) {
            spring->SetEnabled(false);
            spring->target.x -= dx;
            spring->target.y -= dy;
            spring->SetEnabled(true);
            continue;
        }
        if (spring) {
            spring->SetEnabled(false);
        }
        glm::vec3 pos = child->LocalPosition();
        pos.x -= dx;
        pos.y -= dy;
        child->SetLocalPosition(pos);
    }
}

void OrlimGrid::Sort(Transforms&) {}

void OrlimGrid::Start() {
    if (!mInitDone) {
        Init();
    }
    // The first layout uses no springs, even with animateSmoothly set.
    Reposition(false);
    SetEnabled(false);
}

void OrlimGrid::Update() {
    Reposition();
    SetEnabled(false);
}

void OrlimGrid::Describe(Engine::TypeBuilder<OrlimGrid>& type) {
    // Reposition is overloaded, so the cast at the end picks the version without arguments.
    type.Base<Engine::Script>()
        .Field("offset", &OrlimGrid::offset)
        .Field("arrangement", &OrlimGrid::arrangement)
        .Field("sorting", &OrlimGrid::sorting)
        .Field("pivot", &OrlimGrid::pivot)
        .Field("maxPerLine", &OrlimGrid::maxPerLine)
        .Field("cellWidth", &OrlimGrid::cellWidth)
        .Field("cellHeight", &OrlimGrid::cellHeight)
        .Field("animateSmoothly", &OrlimGrid::animateSmoothly)
        .Field("hideInactive", &OrlimGrid::hideInactive)
        .Method("repositionNow", &OrlimGrid::SetRepositionNow)
        .Method("Reposition", static_cast<void (OrlimGrid::*)()>(&OrlimGrid::Reposition));
}

} // namespace OrlimGame

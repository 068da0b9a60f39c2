#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Script.h"
#include "framework/core/tools/OrlimMath.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace OrlimGame {

/// Lays out the children of its object in rows or columns of fixed cells, or snaps them to the cells, and shifts the
/// arrangement so that a chosen point of its bounds sits at the object's origin. It lays out on its first frame and
/// once more each time it is switched on, then switches itself off.
class OrlimGrid : public Engine::Script {
public:
    using Transforms = std::vector<Engine::Ref<Engine::SceneObject>>;
    /// The numbers are stored in scene files.
    enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1, CellSnap = 2 };
    enum class Sorting : int32_t { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
    using OnReposition = Engine::Delegate<void()>;
    /// Below 0 when the first belongs before the second, above 0 when after.
    using CustomSort =
        Engine::Delegate<int(const Engine::Ref<Engine::SceneObject>&, const Engine::Ref<Engine::SceneObject>&)>;

    glm::vec2 offset{0, 0};
    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    OrlimPivot pivot = OrlimPivot::TopLeft;
    /// 0 or less: one line without end.
    int32_t maxPerLine = 0;
    float cellWidth = 1;
    float cellHeight = 1;
    bool animateSmoothly = false;
    bool hideInactive = false;
    OnReposition onReposition;
    CustomSort onCustomSort;

    /// The write-only `repositionNow`: writing true asks for a layout on the next frame; false does nothing.
    void SetRepositionNow(bool value);

    /// The children in child order, without the inactive ones under `hideInactive`, then sorted.
    Transforms GetChildList();
    /// Nothing for an index outside the list.
    Engine::Ref<Engine::SceneObject> GetChild(int index);
    /// -1 when it is not in the list.
    int GetIndex(const Engine::Ref<Engine::SceneObject>& trans);
    /// Makes it a child and lays out at once; nothing for a missing object.
    void AddChild(const Engine::Ref<Engine::SceneObject>& trans);
    /// Lays out the list without it at once, leaving it a child; false, and nothing done, when it is not listed.
    bool RemoveChild(const Engine::Ref<Engine::SceneObject>& trans);

    virtual void Init();
    /// Lays out now, then tells `onReposition`.
    virtual void Reposition();
    /// The same, moving with springs or not for this call only.
    void Reposition(bool smooth);
    virtual void ResetPosition(const Transforms& list);

    bool RepositionPending() const { return mReposition; }
    bool InitDone() const { return mInitDone; }

    static void Describe(Engine::TypeBuilder<OrlimGrid>& type);

protected:
    void Start() override;
    void Update() override;
    /// The order for `Custom` sorting without `onCustomSort`; the base keeps the child order.
    virtual void Sort(Transforms& list);

    bool mReposition = false;
    bool mInitDone = false;
};

constexpr auto DescribeEnum(OrlimGrid::Arrangement) {
    using A = OrlimGrid::Arrangement;
    return std::array{std::pair{"Horizontal", A::Horizontal}, std::pair{"Vertical", A::Vertical},
                      std::pair{"CellSnap", A::CellSnap}};
}

constexpr auto DescribeEnum(OrlimGrid::Sorting) {
    using S = OrlimGrid::Sorting;
    return std::array{std::pair{"None", S::None}, std::pair{"Alphabetic", S::Alphabetic},
                      std::pair{"Horizontal", S::Horizontal}, std::pair{"Vertical", S::Vertical},
                      std::pair{"Custom", S::Custom}};
}

} // namespace OrlimGame

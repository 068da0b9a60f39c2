/*
 * Builds a grid of copies of a template object and converts between cells and positions. ReCreat
 * empties the owner, sizes the instances table and calls OnCreat for each cell, which copies,
 * names, places and stores one object; ReadyCreat, IsCreated and CreatComplete are hooks for
 * subclasses along that path. OnStart and Update decide when ReCreat runs by itself. Object
 * lookups read the table, while the conversions use the present counts, size and space, so after a
 * change to these fields the two agree again only once the grid is rebuilt.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/BaseObject.h"
#include "framework/core/TypeName.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/core/tools/OrlimPoint2.h"
#include "framework/interaction/lists/OrlimDirection.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <string>
#include <vector>

namespace OrlimGame {

/// A grid of template copies under the component, columns by rows, that keeps the component T of each cell and
/// converts between cells and positions. Columns count right from 0, rows down from 0; a cell's local position is
/// ((size.x + space.x) × column, -(size.y + space.y) × row, 0).
template <typename T>
class OrlimInstanceList : public BaseObject {
public:
    using CreateCompleteHandle = Engine::Chain<>;

    // Called last in ReCreat, after CreatComplete, so listeners find the new table in place.
    CreateCompleteHandle On_CreateCompleteHandle;
    // A count of 0 or less builds an empty grid; clamped conversions then fall back to index 0.
    int32_t hCount = 1;
    int32_t vCount = 1;
    glm::vec2 size{1, 1};
    // The gap is added to size to give the distance from one cell to the next, 1.1 with the
    // defaults.
    glm::vec2 space{0.1f, 0.1f};
    Engine::Ref<Engine::SceneObject> template_;
    // When false, nothing is built at start, and the grid waits for ReCreat or UpdateNow.
    bool autoCreate = true;
    /// Set to have the grid rebuilt on the next frame; it clears itself.
    bool UpdateNow = false;
    /// [column][row], made anew at each rebuild.
    std::vector<std::vector<Engine::Ref<T>>> instances;

    /// Destroys every child, the list's own or not, and makes the grid, rows outer and columns inner.
    void ReCreat() {
        // This hook runs before the old children are removed, so an override can still read them.
        ReadyCreat();
        OrlimTool::CleanChildren(OwnerRef());
        // The table must have its size before the cells are made, since SetSceneObject drops an
        // object whose cell is not in it. The max keeps a negative count from becoming a huge
        // unsigned size.
        instances.assign(static_cast<size_t>(std::max(hCount, 0)),
                         std::vector<Engine::Ref<T>>(static_cast<size_t>(std::max(vCount, 0))));
        for (int y = 0; y < vCount; ++y) {
            for (int x = 0; x < hCount; ++x) {
                OnCreat(x, y);
            }
        }
        CreatComplete();
        if (!On_CreateCompleteHandle.Empty()) {
            On_CreateCompleteHandle();
        }
    }

    void SetLocalPosition(int x, int y, Engine::SceneObject& transform) const {
        // The cell is clamped, so an index outside the grid puts the object on the nearest edge
        // cell.
        transform.SetLocalPosition(GetLocalPosition(x, y, true));
    }
    void SetLocalPosition(OrlimPoint2 index, Engine::SceneObject& transform) const {
        SetLocalPosition(index.IntX(), index.IntY(), transform);
    }

    // With 4 columns, 3 rows and the default size and space, (2, 1) gives (2.2, -1.1, 0), and (9,
    // 1) is clamped to column 3 and gives (3.3, -1.1, 0). The inner max keeps the upper bound of
    // std::clamp from falling below the lower one when a count is 0.
    glm::vec3 GetLocalPosition(int x, int y, bool clamp) const {
        if (clamp) {
            x = std::clamp(x, 0, std::max(hCount - 1, 0));
            y = std::clamp(y, 0, std::max(vCount - 1, 0));
        }
        return {(size.x + space.x) * static_cast<float>(x), -(size.y + space.y) * static_cast<float>(y), 0};
    }
    glm::vec3 GetLocalPosition(int x, int y) const { return GetLocalPosition(x, y, true); }
    glm::vec3 GetLocalPosition(OrlimPoint2 index) const { return GetLocalPosition(index.IntX(), index.IntY(), true); }
    glm::vec3 GetLocalPosition(OrlimPoint2 index, bool clamp) const {
        return GetLocalPosition(index.IntX(), index.IntY(), clamp);
    }

    /// The list's rotation and scale are not applied.
    glm::vec3 GetPosition(int x, int y, bool clamp) const {
        const glm::vec3 origin = Owner().Position();
        const glm::vec3 local = GetLocalPosition(x, y, clamp);
        // z is 0 even when the owner lies at another depth.
        return {local.x + origin.x, local.y + origin.y, 0};
    }
    glm::vec3 GetPosition(int x, int y) const { return GetPosition(x, y, true); }
    glm::vec3 GetPosition(OrlimPoint2 index) const { return GetPosition(index.IntX(), index.IntY(), true); }
    glm::vec3 GetPosition(OrlimPoint2 index, bool clamp) const {
        return GetPosition(index.IntX(), index.IntY(), clamp);
    }

    // A cell reaches from its own position rightwards and downwards to the next one. With a
    // distance of 1.1 and the list at the origin, (2.5, -1.2) gives quotients of about 2.27 and
    // 1.09, so cell (2, 1). Floor, unlike a cast to int, turns x = -0.3 into column -1, which
    // shows an unclamped caller that the point is outside.
    OrlimPoint2 GetIndexByPosition(glm::vec3 position, bool clamp) const {
        const OrlimPoint2 exact = Quotients(position);
        OrlimPoint2 cell(std::floor(exact.x), std::floor(exact.y));
        return clamp ? Clamped(cell) : cell;
    }
    OrlimPoint2 GetIndexByPosition(glm::vec3 position) const { return GetIndexByPosition(position, true); }
    // Keeps the fraction: x = 2.75 at a distance of 1.1 gives 2.5, halfway between columns 2 and
    // 3. Clamping stops at the last index itself.
    OrlimPoint2 GetFloatIndexByPosition(glm::vec3 position, bool clamp) const {
        const OrlimPoint2 exact = Quotients(position);
        return clamp ? Clamped(exact) : exact;
    }
    OrlimPoint2 GetFloatIndexByPosition(glm::vec3 position) const { return GetFloatIndexByPosition(position, true); }

    // Neighbours are not held to the grid: GetLeft(0, 2) is (-1, 2), which FixIndex or
    // CheckOutSide can then deal with. Rows count downwards, so up means y - 1.
    static OrlimPoint2 GetLeft(int x, int y) { return Cell(x - 1, y); }
    static OrlimPoint2 GetRight(int x, int y) { return Cell(x + 1, y); }
    static OrlimPoint2 GetUp(int x, int y) { return Cell(x, y - 1); }
    static OrlimPoint2 GetDown(int x, int y) { return Cell(x, y + 1); }
    static OrlimPoint2 GetLeft(OrlimPoint2 p) { return GetLeft(p.IntX(), p.IntY()); }
    static OrlimPoint2 GetRight(OrlimPoint2 p) { return GetRight(p.IntX(), p.IntY()); }
    static OrlimPoint2 GetUp(OrlimPoint2 p) { return GetUp(p.IntX(), p.IntY()); }
    static OrlimPoint2 GetDown(OrlimPoint2 p) { return GetDown(p.IntX(), p.IntY()); }
    static OrlimPoint2 GetLeftMost(int row) { return Cell(0, row); }
    // In a grid without columns this is column -1, which CheckOutSide reports as outside.
    OrlimPoint2 GetRightMost(int row) const { return Cell(hCount - 1, row); }
    static OrlimPoint2 GetUpMost(int column) { return Cell(column, 0); }
    OrlimPoint2 GetDownMost(int column) const { return Cell(column, vCount - 1); }
    static OrlimPoint2 GetLeftMost(OrlimPoint2 p) { return GetLeftMost(p.IntY()); }
    OrlimPoint2 GetRightMost(OrlimPoint2 p) const { return GetRightMost(p.IntY()); }
    static OrlimPoint2 GetUpMost(OrlimPoint2 p) { return GetUpMost(p.IntX()); }
    OrlimPoint2 GetDownMost(OrlimPoint2 p) const { return GetDownMost(p.IntX()); }

    /// (0, 0) for `none` or a value outside the enumeration.
    static OrlimPoint2 GetPointByDirection(OrlimPoint2 current, OrlimDirection direction) {
        switch (direction) {
        case OrlimDirection::left: return GetLeft(current);
        case OrlimDirection::right: return GetRight(current);
        case OrlimDirection::up: return GetUp(current);
        case OrlimDirection::down: return GetDown(current);
        // This is the first cell and not the current one, so a caller that wants to stay in place
        // has to test for none beforehand.
        default: return {0, 0};
        }
    }

    OrlimPoint2 FixIndex(int x, int y) const { return Clamped(Cell(x, y)); }
    OrlimPoint2 FixIndex(OrlimPoint2 p) const { return FixIndex(p.IntX(), p.IntY()); }
    // Goes by the present counts, whereas Inside goes by the table that was built; they can differ
    // between a change of the counts and the rebuild.
    bool CheckOutSide(int x, int y) const { return x < 0 || x > hCount - 1 || y > vCount - 1 || y < 0; }
    bool CheckOutSide(OrlimPoint2 p) const { return CheckOutSide(p.IntX(), p.IntY()); }

    /// Nothing outside the grid or before it was built.
    Engine::Ref<T> GetSceneObject(int x, int y) const {
        if (!Inside(x, y)) {
            return {};
        }
        return instances[static_cast<size_t>(x)][static_cast<size_t>(y)];
    }
    Engine::Ref<T> GetSceneObject(OrlimPoint2 p) const { return GetSceneObject(p.IntX(), p.IntY()); }
    void SetSceneObject(const Engine::Ref<Engine::SceneObject>& object, OrlimPoint2 index) {
        SetSceneObject(object, index.IntX(), index.IntY());
    }

protected:
    virtual void OnCreat(int x, int y) {
        if (!template_) {
            return;
        }
        auto copy = OrlimTool::Instance(*template_, OwnerRef());
        if (!copy) {
            return;
        }
        // The copy in column 2 of row 0 is named "2_0".
        copy->SetName(std::to_string(x) + "_" + std::to_string(y));
        SetLocalPosition(x, y, *copy);
        SetSceneObject(copy, x, y);
        // The hook comes last, so an override finds the copy named and placed. It is called even
        // if SetSceneObject found no T on the copy.
        IsCreated(copy, x, y);
    }
    virtual void ReadyCreat() {}
    virtual void CreatComplete() {}
    virtual void IsCreated(const Engine::Ref<Engine::SceneObject>& /*created*/, int /*x*/, int /*y*/) {}
    /// A cell outside the grid stores nothing; an object without T is logged and leaves the cell as it was.
    virtual void SetSceneObject(const Engine::Ref<Engine::SceneObject>& object, int x, int y) {
        if (!Inside(x, y)) {
            return;
        }
        // Stays empty when no object is given, so passing an empty reference clears the cell.
        Engine::Ref<T> value;
        if (object) {
            // A scene object is itself the value to store; the branch that asks for a component is
            // not instantiated for that T.
            if constexpr (std::same_as<T, Engine::SceneObject>) {
                value = object;
            } else {
                value = object->GetComponent<T>();
                if (!value) {
                    Engine::Log::Error("在该对象未找到组件{}", SimpleTypeName(typeid(T)));
                    return;
                }
            }
        }
        instances[static_cast<size_t>(x)][static_cast<size_t>(y)] = value;
    }

    void OnStart() override {
        BaseObject::OnStart();
        if (autoCreate) {
            ReCreat();
        }
    }
    void Update() override {
        if (UpdateNow) {
            // Cleared before the rebuild, so a hook or listener that sets it during ReCreat gets
            // another rebuild on the next frame.
            UpdateNow = false;
            ReCreat();
        }
    }

    /// For the Describe of a concrete list, whose base in the registry is BaseObject.
    template <typename L>
    static void DescribeList(Engine::TypeBuilder<L>& type) {
        // The word template is reserved in C++, so the member carries an underscore that the
        // registered field name lacks.
        type.template Base<BaseObject>()
            .Field("hCount", &OrlimInstanceList::hCount)
            .Field("vCount", &OrlimInstanceList::vCount)
            .Field("size", &OrlimInstanceList::size)
            .Field("space", &OrlimInstanceList::space)
            .Field("template", &OrlimInstanceList::template_)
            .Field("autoCreate", &OrlimInstanceList::autoCreate)
            .Field("UpdateNow", &OrlimInstanceList::UpdateNow);
    }

private:
    static OrlimPoint2 Cell(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
    bool Inside(int x, int y) const {
        // The order matters: the signs are tested before the casts to unsigned, and the column is
        // known to exist before its rows are measured.
        return x >= 0 && y >= 0 && static_cast<size_t>(x) < instances.size() &&
               static_cast<size_t>(y) < instances[static_cast<size_t>(x)].size();
    }
    // The inverse of GetPosition: it takes off the owner's position and divides by the cell
    // distance, with the minus turning downward y into positive rows. Size plus space must not be
    // 0 on either axis.
    OrlimPoint2 Quotients(glm::vec3 position) const {
        const glm::vec3 origin = Owner().Position();
        return {(position.x - origin.x) / (size.x + space.x), -(position.y - origin.y) / (size.y + space.y)};
    }
    OrlimPoint2 Clamped(OrlimPoint2 p) const {
        return {std::clamp(p.x, 0.0f, static_cast<float>(std::max(hCount - 1, 0))),
                std::clamp(p.y, 0.0f, static_cast<float>(std::max(vCount - 1, 0)))};
    }
};

/// The grid of plain scene objects: each cell holds the object made for it.
class InstanceList : public OrlimInstanceList<Engine::SceneObject> {
public:
    static void Describe(Engine::TypeBuilder<InstanceList>& type);
};

} // namespace OrlimGame

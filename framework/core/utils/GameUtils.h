#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/core/tools/TransformExtension.h"
#include "framework/core/utils/GameRandom.h"

#include <glm/glm.hpp>

#include <array>
#include <concepts>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

/// The game's second toolbox beside OrlimTool: wrapping indices, remapping values, resizing boxes, the screen's
/// edges, keeping template copies at a count and collecting components below an object.
namespace OrlimGame::GameUtils {

/// 0 when max ≤ 0; else i brought into 0 … max - 1 by whole turns of max.
int LoopIndex(int i, int max);
/// The same for floats. A value whose remainder lies between max - 1 and max has no place in 0 … max - 1: it keeps
/// that remainder. An infinite value gives 0, NaN stays NaN.
float LoopIndex(float i, float max);
/// i brought into the closed range min … max by whole turns of (max - min), so that min and max are one place. An
/// empty or reversed range gives min; an infinite value gives min.
int LoopIndex(int i, int min, int max);
float LoopIndex(float i, float min, float max);
/// The value taken from the range a … b to the range c … d, not clamped.
float Remap(float value, float a, float b, float c, float d);
/// (value - 0.5) × lines per page ÷ max lines + value.
float ZeroToOneExtendValue(float value, float maxLines, float linesPerPage);
/// Gives the box the new width (or height) with its shape kept; the integer forms drop the fraction, and so does the
/// float form by height.
void ChangeBoxSizeByXSize(int newWidth, int& width, int& height);
void ChangeBoxSizeByXSize(float newWidth, float& width, float& height);
void ChangeBoxSizeByYSize(int newHeight, int& width, int& height);
void ChangeBoxSizeByYSize(float newHeight, float& width, float& height);
/// Each of x, y and z between its bounds; a reversed pair of bounds gives the upper one.
glm::vec3 Clamp(const glm::vec3& value, const glm::vec3& min, const glm::vec3& max);

/// For a world point seen through the main camera: the world point where it leaves the screen soonest (pushed
/// straight to the nearest edge), then the screen corner farthest from it. The screen is the camera's pixel size,
/// or 1920 × 1080 without a camera.
std::array<glm::vec2, 2> GetOutsideScreenPoint(glm::vec2 world, const Engine::Ref<Engine::Camera>& camera);

/// A random entry, or T's default for an empty list.
template <typename T>
T GetRandomItem(const std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

namespace Detail {
template <typename T>
Engine::SceneObject& ObjectOf(T& item) {
    if constexpr (std::same_as<T, Engine::SceneObject>) {
        return item;
    } else {
        return item.Owner();
    }
}
} // namespace Detail

/// Brings the list to exactly `number` live copies of the template: drops destroyed entries, destroys the last ones
/// beyond the number (at the frame's end), and adds copies. A copy under `parent` is named after the template, " id:"
/// and its index; one without a parent goes to the top of the scene with the engine's name for a copy. A missing
/// template logs "预制体为空" and changes nothing.
template <typename T>
void SetInstancesNumber(std::vector<Engine::Ref<T>>& list, const Engine::Ref<T>& original, int number,
                        const Engine::Ref<Engine::SceneObject>& parent = {}) {
    if (!original) {
        Engine::Log::Error("预制体为空");
        return;
    }
    std::erase_if(list, [](const Engine::Ref<T>& entry) { return !entry; });
    const size_t wanted = number > 0 ? static_cast<size_t>(number) : 0;
    while (list.size() > wanted) {
        OrlimTool::DestroyObject(Engine::Ref<Engine::SceneObject>(&Detail::ObjectOf(*list.back())));
        list.pop_back();
    }
    const Engine::SceneObject& source = Detail::ObjectOf(*original);
    while (list.size() < wanted) {
        auto copy = OrlimTool::Instance(source, parent);
        if (!copy) {
            return;
        }
        if (parent) {
            copy->SetName(source.Name() + " id:" + std::to_string(list.size()));
        }
        if constexpr (std::same_as<T, Engine::SceneObject>) {
            list.push_back(copy);
        } else {
            list.push_back(copy->template GetComponent<T>());
        }
    }
}

/// Appends the T of every object below `parent`, depth first, a child before its own children; the parent's own is
/// left out. Returns the list.
template <typename T>
std::vector<Engine::Ref<T>>& GetComponentsInSubset(std::vector<Engine::Ref<T>>& list,
                                                   const Engine::SceneObject& parent) {
    for (const auto& child : TransformEx::GetAllChilds(parent)) {
        if (!child) {
            continue;
        }
        if (auto found = child->template GetComponent<T>()) {
            list.push_back(found);
        }
        if (child->ChildCount() > 0) {
            GetComponentsInSubset(list, *child);
        }
    }
    return list;
}

} // namespace OrlimGame::GameUtils

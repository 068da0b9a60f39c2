#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawRegistry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace Engine {

/// An orthographic view of the world from its object's place, drawn into part of the screen or of a texture.
/// Cameras draw in order of depth, those into textures first.
class Camera : public Component {
public:
    /// Half the visible height in world units: 10.8 shows the design screen at 100 design pixels a unit.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value);
    float Depth() const { return depth; }
    void SetDepth(float value);
    /// The object layers it shows, one bit each.
    uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t value);
    bool Clears() const { return clear; }
    void SetClears(bool value);
    const Color& ClearColor() const { return clearColor; }
    void SetClearColor(const Color& value);
    /// The part of its target it draws into: x, y, width, height, from 0 to 1, from the lower left.
    const glm::vec4& Viewport() const { return viewport; }
    void SetViewport(const glm::vec4& value);
    /// A texture made with Texture::MakeTarget, or null for the screen.
    const std::shared_ptr<Texture>& Target() const { return target; }
    void SetTarget(std::shared_ptr<Texture> value);

    bool Shows(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
    /// Its viewport in the target's units (design pixels for the screen, texels for a texture), from the lower left.
    glm::vec4 TargetRect(glm::vec2 targetSize) const;
    /// From world space to the target's units, y up.
    glm::mat4 WorldToTarget(glm::vec2 targetSize) const;
    /// A world point where it shows on the target, and back; the way back lands on the plane z = 0.
    glm::vec2 WorldToScreen(const glm::vec3& world, glm::vec2 targetSize) const;
    glm::vec3 ScreenToWorld(glm::vec2 point, glm::vec2 targetSize) const;

    uint64_t Version() const { return version; }
    const DrawSlot& Slot() const { return slot; }
    DrawSlot& Slot() { return slot; }

    /// The scene's main camera: the first enabled camera, in order of switching on, whose object is tagged
    /// "MainCamera"; null when there is none or no application runs.
    static Ref<Camera> Main();

    static void Describe(TypeBuilder<Camera>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed() { ++version; }

    static constexpr const char* mainTag = "MainCamera";

    float orthographicSize = 10.8f;
    float depth = 0;
    uint32_t cullingMask = 0xffffffffu;
    bool clear = true;
    Color clearColor{0, 0, 0, 1};
    glm::vec4 viewport{0, 0, 1, 1};
    std::shared_ptr<Texture> target;
    uint64_t version = 1;
    DrawSlot slot;
};

} // namespace Engine

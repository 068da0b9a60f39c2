#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class Camera;
class RectTransform;
class Texture;
} // namespace Engine

/// Between world positions, screen points and interface rectangles. Screen points are the game's screen pixels
/// from its lower left; the art is laid out at 100 of them a world unit. Forms without a camera use the main one.
namespace OrlimGame::OrlimTool {

/// The game's screen in pixels: the renderer's, else the interface's, else the design size.
glm::vec2 ScreenSize();

/// x and y in screen pixels, z how far in front of the camera in world units. A missing camera logs
/// "Camera can not be null" and gives (0, 0, 0).
glm::vec3 WorldToScreenPos(const glm::vec3& world);
glm::vec3 WorldToScreenPos(const glm::vec3& world, const Engine::Ref<Engine::Camera>& camera);
/// The same as WorldToScreenPos through the main camera.
glm::vec3 WorldToUIPosition(const glm::vec3& world);
/// ScreenToWorldPos of the point's x and y; its z is not used.
glm::vec3 UIToWorldPosition(const glm::vec3& point);
/// Where the camera's ray through the screen point meets the plane z = 0; (0, 0, 0) without a camera or for a
/// camera whose view has no area, and the ray's start for a view that runs along the plane.
glm::vec3 ScreenToWorldPos(glm::vec2 screenPoint);
glm::vec3 ScreenToWorldPos(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera);
/// The rectangle's own point under the screen point seen through `camera`, with z = 0; no camera for a rectangle on
/// an overlay canvas. (0, 0, 0) when the point lies outside the camera's view or can't be brought onto the rectangle.
glm::vec3 ScreenToGUIPos(const glm::vec3& screenPoint, const Engine::RectTransform& rect,
                         const Engine::Ref<Engine::Camera>& camera = {});

/// The pixels of art a camera shows: (screen width ÷ screen height × 2 × size × 100, 2 × size × 100).
glm::vec2 GetCameraSizeInPixel(const Engine::Camera& camera);
glm::vec2 GetCameraSizeInPixel(float orthographicSize);

/// A new texture of the screen's pixels inside the rectangle (x, y, width, height in screen pixels from the lower
/// left; the sizes truncated), opaque, as the current frame shows them. Null, logged, without a renderer, for an
/// empty rectangle or when the pixels can't be read; the part of the rectangle off the screen is black.
std::shared_ptr<Engine::Texture> CaptureScreenshot(const glm::vec4& rect);

} // namespace OrlimGame::OrlimTool

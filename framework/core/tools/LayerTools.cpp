/*
 * Translates layer names and numbers into signed mask bits, tests and edits masks, and finds a
 * camera that draws a layer. Names become numbers through the current application's world, and
 * each name or object overload ends in the one signed mask test. Adding and removing use that same
 * test to decide whether the bit must change, with layer 31 handled apart. Camera masks are
 * compared by a separate, sign-blind test.
 */
#include "framework/core/tools/LayerTools.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cstdint>

namespace OrlimGame::OrlimTool {
namespace {

// Compares with 0 for inequality, so layer 31 counts here, unlike in IsInLayerMask.
bool Draws(const Engine::Camera& camera, int32_t bit) {
    return (static_cast<int32_t>(camera.CullingMask()) & bit) != 0;
}

} // namespace

int32_t LayerBit(int layer) {
    // The shift count wraps as a 32-bit shift does, -1 included.
    return static_cast<int32_t>(1u << (static_cast<unsigned>(layer) & 31u));
}

int LayerOf(std::string_view layerName) {
    // Without a running application every name is unknown, so name tests against a mask fail.
    Engine::Application* application = Engine::Application::Current();
    if (!application) {
        return -1;
    }
    return application->GetWorld().GetLayers().Find(layerName).value_or(-1);
}

int32_t MaskOfLayerName(std::string_view layerName) {
    return layerName.empty() ? -1 : LayerBit(LayerOf(layerName));
}

bool IsInLayerMask(int layer, int32_t mask) {
    // With mask -1 and layer 31 the AND is INT32_MIN, which is negative, so the answer is false.
    return (mask & LayerBit(layer)) > 0;
}

bool IsInLayerMask(int layer, std::string_view layerName) {
    return IsInLayerMask(layer, LayerBit(LayerOf(layerName)));
}

bool IsInLayerMask(const Engine::SceneObject& object, std::string_view layerName) {
    return IsInLayerMask(object.Layer(), layerName);
}

bool IsInLayerMask(const Engine::SceneObject& object, int32_t mask) {
    return IsInLayerMask(object.Layer(), mask);
}

int32_t AddToLayerMask(int32_t mask, int layer) {
    const int32_t bit = LayerBit(layer);
    if (bit == INT32_MIN) {
        // The signed test never sees the sign bit, so adding it by the test would take it away again.
        return mask | bit;
    }
    if (IsInLayerMask(layer, mask)) {
        return mask;
    }
    // The bit is known to be clear, so the sum carries nothing: mask 5 with layer 1 gives 5 + 2 =
    // 7.
    return mask + bit;
}

int32_t RemoveFromLayerMask(int32_t mask, int layer) {
    const int32_t bit = LayerBit(layer);
    if (bit == INT32_MIN) {
        return mask & ~bit;
    }
    if (!IsInLayerMask(layer, mask)) {
        return mask;
    }
    // The bit is known to be set, so nothing is borrowed: 7 without layer 1 is 5.
    return mask - bit;
}

Engine::Ref<Engine::Camera> FindCameraForLayer(int layer) {
    const int32_t bit = LayerBit(layer);
    if (auto main = Engine::Camera::Main(); main && Draws(*main, bit)) {
        return main;
    }
    auto registry = Engine::DrawRegistry::OfRunningApplication();
    if (!registry) {
        return {};
    }
    for (const auto& entry : registry->Cameras()) {
        // The lock gives null for a camera that is gone, and the loop passes over it.
        auto camera = entry.lock();
        if (camera && camera->IsActiveAndEnabled() && Draws(*camera, bit)) {
            return Engine::Ref<Engine::Camera>(camera.get());
        }
    }
    return {};
}

} // namespace OrlimGame::OrlimTool

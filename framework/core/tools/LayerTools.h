#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string_view>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

/// Layer masks as the game's scripts keep them: signed 32-bit numbers, bit n for layer n and -1 for every layer.
namespace OrlimGame::OrlimTool {

/// The bit of a layer, its number taken modulo 32.
int32_t LayerBit(int layer);
/// The layer number of a name as the world's layers give it, or -1 for a name no layer has.
int LayerOf(std::string_view layerName);
/// The mask that picking by a layer name uses: -1 for an empty name, else the bit of the name's layer (so an unknown
/// name, numbered -1, gives the bit of layer 31).
int32_t MaskOfLayerName(std::string_view layerName);

/// The mask holds the layer when their AND, read as a signed number, is above 0: layer 31, the sign bit, is never
/// inside a mask, and an unknown layer name never matches.
bool IsInLayerMask(const Engine::SceneObject& object, std::string_view layerName);
bool IsInLayerMask(int layer, std::string_view layerName);
bool IsInLayerMask(int layer, int32_t mask);
bool IsInLayerMask(const Engine::SceneObject& object, int32_t mask);

/// The mask with the layer's bit added or removed; unchanged when it is already so. Layer 31's bit, the sign bit, is
/// set or cleared outright, since the signed test above never finds it.
int32_t AddToLayerMask(int32_t mask, int layer);
int32_t RemoveFromLayerMask(int32_t mask, int layer);

/// The main camera when it draws the layer; else the first enabled camera, in the order they were switched on, that
/// does; else nothing.
Engine::Ref<Engine::Camera> FindCameraForLayer(int layer);

} // namespace OrlimGame::OrlimTool

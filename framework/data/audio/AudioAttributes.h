#pragma once

#include "engine/core/Type.h"

namespace OrlimGame {

/// Marks a text field as an audio id of the audio settings, for the tools that offer the ids.
struct AudioIdAttribute : Engine::FieldAttribute {};

/// Marks a text field as a material id of the audio settings.
struct AudioMaterialIdAttribute : Engine::FieldAttribute {};

} // namespace OrlimGame

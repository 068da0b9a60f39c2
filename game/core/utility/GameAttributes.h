#pragma once

#include "engine/core/Type.h"

namespace Quarrow {

// Marks on described text fields that say what the text names, so that the resource check can find every id that a
// scene or template gives and test it. The framework's LocalizeIdAttribute (text ids) and AudioIdAttribute (audio
// ids) serve for those two kinds.

/// A story flag: a member name of EMiniGame; "None" and the empty text mean none.
struct FlagIdAttribute : Engine::FieldAttribute {};
/// A prop: an id of the prop table.
struct PropIdAttribute : Engine::FieldAttribute {};
/// A scene of the pack, by name; "None" and the empty text mean none.
struct LevelNameAttribute : Engine::FieldAttribute {};

} // namespace Quarrow

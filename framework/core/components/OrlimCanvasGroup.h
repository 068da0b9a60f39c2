#pragma once

#include "framework/core/BaseObject.h"

namespace OrlimGame {

/// One opacity for an interface object and the interface skeletons below it, which canvas groups alone don't fade.
class OrlimCanvasGroup : public BaseObject {
public:
    /// Set in the scene; the operations don't read it.
    float alpha = 1;
    float currentAlpha = 1;

    /// Gives each interface skeleton on the object or its active children a group of its own that ignores the
    /// groups above and the alpha in its colour, then sets the first group found, the object's own first.
    void SetAlpha(float value);
    float Alpha() const { return currentAlpha; }

    static void Describe(Engine::TypeBuilder<OrlimCanvasGroup>& type);
};

} // namespace OrlimGame

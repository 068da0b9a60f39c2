#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Sets for an object and everything below it how opaque it is drawn, whether its controls respond and whether it
/// takes touches at all. An alpha of 0 hides it but still takes touches; turning blocksRaycasts off lets them
/// through.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// Starts afresh here rather than within the groups above.
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    static void Describe(TypeBuilder<CanvasGroup>& type);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine

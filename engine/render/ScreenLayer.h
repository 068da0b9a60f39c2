#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DrawRegistry.h"
#include "engine/render/DrawSink.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {

class Camera;

/// The base of what draws in screen units (design pixels from the lower left, over the screen's fixed size): the
/// hook of the interface's canvases. Without a camera it draws over everything, after the cameras, ordered by its
/// sort order; with one it draws through that camera, after the camera's world, into the camera's viewport.
class ScreenLayer : public Component {
public:
    /// Higher draws on top of lower.
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value);
    const Ref<Camera>& GetCamera() const { return camera; }
    void SetCamera(Ref<Camera> value);

    /// Moves whenever what it draws may have changed. What the renderer can't see (the state of the interface's
    /// elements) is reported with MarkChanged.
    uint64_t Version() const { return version; }
    void MarkChanged() { ++version; }
    /// Appends everything it shows, in drawing order, in screen units. Called once a drawn frame for an overlay,
    /// once for each drawing of its camera otherwise.
    virtual void Append(DrawSink& sink) = 0;

    const DrawSlot& Slot() const { return slot; }
    DrawSlot& Slot() { return slot; }

    static void Describe(TypeBuilder<ScreenLayer>& type);

protected:
    /// A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder = 0;
    Ref<Camera> camera;
    uint64_t version = 1;
    DrawSlot slot;
};

} // namespace Engine

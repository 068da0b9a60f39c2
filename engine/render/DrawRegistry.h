#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Camera;
class DrawRegistry;
class Drawable;
class Light2D;
class ScreenLayer;

/// Where a component stands in the registry that holds it.
struct DrawSlot {
    std::weak_ptr<DrawRegistry> registry;
    size_t index = SIZE_MAX;
    /// The order of registration: the last tie-break of drawing order.
    uint64_t sequence = 0;
    /// The number of the last drawn frame in which some camera showed it.
    uint64_t drawnIn = 0;
};

/// The enabled drawers, cameras, screen layers and lights of a run, registered as they switch on and off, so that
/// drawing never walks the hierarchy. Also sums up their changes, so that a frame in which nothing changed can be
/// skipped.
class DrawRegistry : public std::enable_shared_from_this<DrawRegistry> {
public:
    /// The registry of the running application's renderer, or null when nothing draws.
    static std::shared_ptr<DrawRegistry> OfRunningApplication();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(ScreenLayer& layer);
    void Remove(ScreenLayer& layer);
    void Add(Light2D& light);
    void Remove(Light2D& light);

    /// The live entries, in order of registration; holes left by removals are closed first.
    const std::vector<std::weak_ptr<Drawable>>& Drawables();
    const std::vector<std::weak_ptr<Camera>>& Cameras();
    const std::vector<std::weak_ptr<ScreenLayer>>& ScreenLayers();
    const std::vector<std::weak_ptr<Light2D>>& Lights();
    /// Changes whenever an entry comes or goes.
    uint64_t Version() const { return version; }
    /// Moves whenever an entry's properties or its object's transform change. Walks the entries.
    uint64_t ChangeSum();

private:
    template <typename T>
    struct List {
        std::vector<std::weak_ptr<T>> entries;
        size_t holes = 0;
    };

    template <typename T>
    void AddTo(List<T>& list, T& item);
    template <typename T>
    void RemoveFrom(List<T>& list, T& item);
    template <typename T>
    static void Compact(List<T>& list);

    List<Drawable> drawables;
    List<Camera> cameras;
    List<ScreenLayer> layers;
    List<Light2D> lights;
    uint64_t version = 1;
    uint64_t nextSequence = 1;
};

} // namespace Engine

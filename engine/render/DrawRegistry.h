#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Camera;
class DrawRegistry;
class SpriteRenderer;

/// Where a component stands in the registry that holds it.
struct DrawSlot {
    std::weak_ptr<DrawRegistry> registry;
    size_t index = SIZE_MAX;
    /// The order of registration: the last tie-break of drawing order.
    uint64_t sequence = 0;
};

/// The enabled sprite renderers and cameras of a run, registered as they switch on and off, so that drawing never
/// walks the hierarchy. Also sums up their changes, so that a frame in which nothing changed can be skipped.
class DrawRegistry : public std::enable_shared_from_this<DrawRegistry> {
public:
    /// The registry of the running application's renderer, or null when nothing draws.
    static std::shared_ptr<DrawRegistry> OfRunningApplication();

    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);

    /// The live entries, in order of registration; holes left by removals are closed first.
    const std::vector<std::weak_ptr<SpriteRenderer>>& Renderers();
    const std::vector<std::weak_ptr<Camera>>& Cameras();
    /// Changes whenever an entry comes or goes.
    uint64_t Version() const { return version; }
    /// Moves whenever an entry's properties or its object's transform change. Walks the entries.
    uint64_t ChangeSum();

private:
    template <typename T>
    void AddTo(std::vector<std::weak_ptr<T>>& list, size_t& holes, T& item);
    template <typename T>
    void RemoveFrom(std::vector<std::weak_ptr<T>>& list, size_t& holes, T& item);
    template <typename T>
    void Compact(std::vector<std::weak_ptr<T>>& list, size_t& holes);

    std::vector<std::weak_ptr<SpriteRenderer>> renderers;
    std::vector<std::weak_ptr<Camera>> cameras;
    size_t rendererHoles = 0;
    size_t cameraHoles = 0;
    uint64_t version = 1;
    uint64_t nextSequence = 1;
};

} // namespace Engine

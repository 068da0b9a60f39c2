#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace OrlimGame {

/// The framework's share of one run: what the registry holds and the single instances of its classes. It belongs to
/// the running application and dies with it, so a second run starts clean.
class RunState {
public:
    /// The running application's, made on first use; raises std::logic_error when no application runs.
    static RunState& Of();
    /// The same, or null when no application runs.
    static RunState* Find();

    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    ~RunState() {
        while (!slotBoxes.empty()) {
            slotBoxes.pop_back();
        }
    }

    /// The one instance of T in this run, made on first use with T's plain constructor.
    template <typename T>
    std::shared_ptr<T> Single() {
        auto& slot = singles[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return std::static_pointer_cast<T>(slot);
    }
    template <typename T>
    void SetSingle(std::shared_ptr<T> value) {
        singles[std::type_index(typeid(T))] = std::move(value);
    }
    template <typename T>
    std::shared_ptr<T> FindSingle() const {
        auto found = singles.find(std::type_index(typeid(T)));
        return found == singles.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

    /// The registry's place for a service of type T that a launcher stores; empty until then.
    template <typename T>
    std::shared_ptr<T>& Slot() {
        auto [found, added] = slotIndex.try_emplace(std::type_index(typeid(T)), slotBoxes.size());
        if (added) {
            slotBoxes.push_back(std::make_shared<std::shared_ptr<T>>());
        }
        return *std::static_pointer_cast<std::shared_ptr<T>>(slotBoxes[found->second]);
    }

    bool isReady = false;

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> singles;
    // Services are let go in the reverse order of their first mention, so later ones may use earlier ones.
    std::unordered_map<std::type_index, std::size_t> slotIndex;
    std::vector<std::shared_ptr<void>> slotBoxes;
};

/// A plain class with one lazily made instance per run.
template <typename T>
class Singleton {
public:
    static T& Instance() { return *RunState::Of().Single<T>(); }
};

} // namespace OrlimGame

#pragma once

#include "engine/core/Log.h"
#include "framework/core/RunState.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/data/save/BaseSaveData.h"
#include "framework/data/save/ISubSaveData.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrlimGame {

/// The base of a save record: the one record of type T in the run, bound to the store that registers it, with
/// child records that follow its every step after it. A record overrides the On...Handle hooks, calling the base
/// first, and marks itself dirty when its state changes.
template <typename T>
class SubSaveData : public Singleton<T>, public ISubSaveData {
public:
    /// The run's record, shared, as a store registers it.
    static std::shared_ptr<T> Shared() { return RunState::Of().Single<T>(); }

    void Internal_Init(BaseSaveData& store) final {
        owner = std::static_pointer_cast<BaseSaveData>(store.shared_from_this());
        OnInitHandle();
        for (const auto& child : Snapshot()) {
            child->Internal_Init(store);
        }
    }
    void Internal_SaveDataBefore(const std::string& slotName) final {
        OnSaveBeforeHandle(slotName);
        for (const auto& child : Snapshot()) {
            child->Internal_SaveDataBefore(slotName);
        }
    }
    void Internal_SaveDataAfter(const std::string& slotName) final {
        isDirty = false;
        OnSaveAfterHandle(slotName);
        for (const auto& child : Snapshot()) {
            child->Internal_SaveDataAfter(slotName);
        }
    }
    void Internal_LoadDataAfter(const std::string& slotName) final {
        OnLoadAfterHandle(slotName);
        for (const auto& child : Snapshot()) {
            child->Internal_LoadDataAfter(slotName);
        }
    }
    void Internal_DataDeleted() final {
        OnDataDeletedHandle();
        for (const auto& child : Snapshot()) {
            child->Internal_DataDeleted();
        }
    }
    bool IsDirty() const override {
        return isDirty || std::any_of(children.begin(), children.end(), [](const auto& c) { return c->IsDirty(); });
    }

    /// Marked for the owner's next automatic save.
    void SetDirty() {
        isDirty = true;
        OnDirtyHandle();
    }
    void SetDirty(bool dirty) { isDirty = dirty; }
    /// The owner's save, at once; ignored by an owner that is loading or saving.
    void SaveNow() {
        if (auto store = Owner()) {
            store->SaveDataNow();
        }
    }

    /// The store it is registered with; none before.
    std::shared_ptr<BaseSaveData> Owner() const { return owner.lock(); }

protected:
    virtual void OnInitHandle() {}
    virtual void OnSaveBeforeHandle(const std::string& /*slotName*/) {}
    virtual void OnSaveAfterHandle(const std::string& /*slotName*/) {}
    virtual void OnLoadAfterHandle(const std::string& /*slotName*/) {}
    virtual void OnDataDeletedHandle() {}
    virtual void OnDirtyHandle() {}

    template <typename D>
    static std::string ToJson(const D& data) {
        return JsonUtil::ToJson(data);
    }
    /// Nothing for an empty text, and nothing, logged, for one that does not read as K: a record that can't be read
    /// starts empty rather than keeping the state of the data set loaded before.
    template <typename K>
    static std::optional<K> FromJson(const std::string& json) {
        if (json.empty()) {
            return std::nullopt;
        }
        try {
            return JsonUtil::FromJson<K>(json);
        } catch (const JsonError& error) {
            Engine::Log::Error("a save record could not be read and starts empty: {}", error.what());
            return std::nullopt;
        }
    }

    /// Adds a child once; it is bound to an owner by the parent's init, not here.
    void CreateChildren(std::shared_ptr<ISubSaveData> child) {
        if (child && std::find(children.begin(), children.end(), child) == children.end()) {
            children.push_back(std::move(child));
        }
    }

private:
    // A hook may add children; those listed when the step began take part.
    std::vector<std::shared_ptr<ISubSaveData>> Snapshot() const { return children; }

    std::vector<std::shared_ptr<ISubSaveData>> children;
    bool isDirty = false;
    std::weak_ptr<BaseSaveData> owner;
};

} // namespace OrlimGame

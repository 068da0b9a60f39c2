#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/tools/ListEx.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/core/utils/GameUtils.h"

#include <functional>
#include <vector>

namespace OrlimGame {

/// A template component and the parent its copies go under; held in a field of a scene component.
template <typename T>
class BaseContainer {
public:
    Engine::Ref<T> template_;
    Engine::Ref<Engine::SceneObject> parent;

    virtual ~BaseContainer() = default;

    Engine::Ref<T> CreateInstance() const {
        return template_ ? OrlimTool::Instance<T>(template_->Owner(), parent) : Engine::Ref<T>();
    }
};

/// Copies of a template component under a parent, kept in step with a list of data items: one copy an item.
template <typename T, typename D>
class InstanceContainer : public BaseContainer<T> {
public:
    std::vector<Engine::Ref<T>> objects;

    const std::vector<Engine::Ref<T>>& Objects() const { return objects; }
    void SetObjects(std::vector<Engine::Ref<T>> value) { objects = std::move(value); }
    int Count() const { return static_cast<int>(objects.size()); }

    /// Destroyed entries are dropped, surplus ones destroyed from the end and missing ones made; then each copy
    /// gets the item of its index.
    void SetDatas(const std::vector<D>& datas) {
        GameUtils::SetInstancesNumber(objects, this->template_, static_cast<int>(datas.size()), this->parent);
        for (size_t i = 0; i < objects.size() && i < datas.size(); ++i) {
            OnSetData(objects[i], datas[i], static_cast<int>(i));
        }
    }
    virtual Engine::Ref<T> AddData(const D& data) {
        auto instance = this->CreateInstance();
        objects.push_back(instance);
        OnSetData(instance, data, Count() - 1);
        return instance;
    }
    /// Nothing from an empty container.
    Engine::Ref<T> GetRandomItem() const { return ListEx::GetRandom(objects); }
    void RemoveObject(const std::function<bool(const Engine::Ref<T>&)>& predicate) {
        std::erase_if(objects, [&predicate](const Engine::Ref<T>& entry) {
            if (!predicate(entry)) {
                return false;
            }
            DestroyEntry(entry);
            return true;
        });
    }
    void Clear() {
        for (const auto& entry : objects) {
            DestroyEntry(entry);
        }
        objects.clear();
    }
    void SetActive(bool flag) {
        if (this->parent) {
            this->parent->SetActive(flag);
        }
    }

protected:
    virtual void OnSetData(const Engine::Ref<T>& instance, const D& data, int /*index*/) { OnSetData(instance, data); }
    virtual void OnSetData(const Engine::Ref<T>& /*instance*/, const D& /*data*/) {}

private:
    static void DestroyEntry(const Engine::Ref<T>& entry) {
        if (entry) {
            OrlimTool::DestroyObject(entry->OwnerRef());
        }
    }
};

} // namespace OrlimGame

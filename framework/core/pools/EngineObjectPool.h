#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/pools/TemplatePool.h"
#include "framework/core/tools/ObjectTools.h"

#include <concepts>

namespace OrlimGame {

/// A pool of copies of a template scene object, made under a parent (the active scene's roots for none). `T` is
/// the scene object, or a component type: then the pool hands out that component of each copy.
template <typename T>
    requires std::same_as<T, Engine::SceneObject> || std::derived_from<T, Engine::Component>
class EngineObjectPool : public TemplatePool<Engine::Ref<T>> {
public:
    explicit EngineObjectPool(Engine::Ref<Engine::SceneObject> templateObject)
        : EngineObjectPool(std::move(templateObject), {}) {}
    /// An empty template is an error; the pool keeps it all the same, and its copies are empty.
    EngineObjectPool(Engine::Ref<Engine::SceneObject> templateObject, Engine::Ref<Engine::SceneObject> parent)
        : _template(std::move(templateObject)), _parent(std::move(parent)) {
        if (!_template) {
            Engine::Log::Error("the template of a scene-object pool must not be empty; its copies will be empty");
        }
    }

    void UpdateParent(Engine::Ref<Engine::SceneObject> parent) { _parent = std::move(parent); }
    const Engine::Ref<Engine::SceneObject>& Parent() const { return _parent; }
    const Engine::Ref<Engine::SceneObject>& Template() const { return _template; }

protected:
    Engine::Ref<T> CreateInstance() override {
        if (!_template) {
            return {};
        }
        return OrlimTool::Instance<T>(*_template, _parent);
    }
    void DestroyInstance(Engine::Ref<T> obj) override {
        if constexpr (std::same_as<T, Engine::SceneObject>) {
            OrlimTool::DestroyObject(obj);
        } else if (obj) {
            OrlimTool::DestroyObject(obj->OwnerRef());
        }
    }

private:
    Engine::Ref<Engine::SceneObject> _template;
    Engine::Ref<Engine::SceneObject> _parent;
};

} // namespace OrlimGame

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/EventName.h"
#include "framework/core/EventProcess.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/OrlimComponent.h"
#include "framework/core/pools/TemplatePool.h"
#include "framework/core/tools/ObjectTools.h"

#include <concepts>
#include <memory>
#include <string>

namespace OrlimGame {

/// A pool of interface logic objects made by the logic manager, each with a copy of a template loaded from a path
/// (or of a template object) under a parent. A spawned component returns itself by posting "RECYCLE" with itself.
/// A component spawned before its template has loaded comes back at once; its scene object follows, and the
/// spawn's activation takes effect then.
template <typename T>
    requires std::derived_from<T, OrlimComponent>
class ComponentPool : public TemplatePool<std::shared_ptr<T>> {
public:
    ComponentPool(std::string templatePath, Engine::Ref<Engine::SceneObject> parent)
        : _templatePath(std::move(templatePath)), _parent(std::move(parent)) {}
    ComponentPool(Engine::Ref<Engine::SceneObject> templateObject, Engine::Ref<Engine::SceneObject> parent)
        : _parent(std::move(parent)), _template(std::move(templateObject)) {}

    /// Listens to a spawned component's "RECYCLE".
    void OnRecycle(std::shared_ptr<OrlimComponent> com) {
        if (auto typed = std::dynamic_pointer_cast<T>(com)) {
            this->Despawn(typed);
        }
    }
    /// Copies the component's loaded template under the pool's parent.
    void InstanceUI(const std::shared_ptr<T>& com) { Visitor::Logic()->CreateAsset(com, com->Template(), _parent); }

protected:
    std::shared_ptr<T> CreateInstance() override {
        if (_templatePath.empty()) {
            auto com = Visitor::Logic()->template Instance<T>();
            if (_template) {
                Visitor::Logic()->BindAsset(com, OrlimTool::Instance(*_template, _parent));
            }
            return com;
        }
        auto com = Visitor::Logic()->template Instance<T>(_templatePath, false, {});
        if (com->IsTemplateComplete()) {
            InstanceUI(com);
        } else {
            // Weak both ways: an unfinished load keeps neither the component nor the pool.
            std::weak_ptr<T> weakCom = com;
            std::weak_ptr<ComponentPool> weakPool = std::static_pointer_cast<ComponentPool>(this->shared_from_this());
            EventProcess<>::Create(*com, EventName::UI_LOAD_COMPLETE, EventHandle<>([weakCom, weakPool] {
                auto loaded = weakCom.lock();
                auto pool = weakPool.lock();
                if (loaded && pool && !loaded->IsDistroyed()) {
                    pool->InstanceUI(loaded);
                }
            }),
                                   true);
        }
        return com;
    }
    void OnObjectSpawned(std::shared_ptr<T> com) override {
        TemplatePool<std::shared_ptr<T>>::OnObjectSpawned(com);
        com->AddListener(EventName::RECYCLE, RecycleHandle());
        com->SetActive(true);
    }
    void OnObjectDeSpawned(std::shared_ptr<T> com) override {
        TemplatePool<std::shared_ptr<T>>::OnObjectDeSpawned(com);
        com->SetActive(false);
        com->RemoveListener(EventName::RECYCLE, RecycleHandle());
    }
    void DestroyInstance(std::shared_ptr<T> com) override { com->Destroy(); }

private:
    EventHandle<std::shared_ptr<OrlimComponent>> RecycleHandle() {
        return EventHandle<std::shared_ptr<OrlimComponent>>::Bind(this, &ComponentPool::OnRecycle);
    }

    std::string _templatePath;
    Engine::Ref<Engine::SceneObject> _parent;
    Engine::Ref<Engine::SceneObject> _template;
};

} // namespace OrlimGame

#pragma once

#include "engine/core/Ref.h"
#include "framework/core/TypeName.h"
#include "framework/core/logic/OrlimLogic.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {
class SceneObject;
class Template;
} // namespace Engine

namespace OrlimGame {

/// Makes logic objects and gives them their scene objects: a logic object of a type, perhaps kept under a key so that
/// later requests get the same one, with its template loaded through the loader service and copied when asked.
class LogicManager {
public:
    template <typename T>
    std::shared_ptr<T> Instance() {
        auto logic = Engine::Make<T>();
        logic->Ready();
        return logic;
    }
    template <typename T>
    std::shared_ptr<T> Instance(const Engine::Ref<Engine::SceneObject>& sceneObject) {
        auto logic = Instance<T>();
        logic->SetAsset(sceneObject);
        return logic;
    }
    /// Returns at once; the template arrives later, and is copied under `parent` when `instantiate` is set.
    template <typename T>
    std::shared_ptr<T> Instance(const std::string& path, bool instantiate,
                                const Engine::Ref<Engine::SceneObject>& parent) {
        auto logic = Instance<T>();
        LoadAsset(path, logic, instantiate, parent);
        return logic;
    }
    template <typename T>
    std::shared_ptr<T> Instantiate(const std::string& path, const Engine::Ref<Engine::SceneObject>& parent) {
        return Instance<T>(path, true, parent);
    }
    /// The logic object kept under `key`, or a new one kept there; another type under the key is an error.
    template <typename T>
    std::shared_ptr<T> Multiton(const std::string& key, const std::string& path, bool instantiate,
                                const Engine::Ref<Engine::SceneObject>& parent) {
        auto found = logicDic.find(key);
        if (found != logicDic.end() && found->second && !found->second->IsDistroyed()) {
            auto typed = std::dynamic_pointer_cast<T>(found->second);
            if (!typed) {
                throw std::logic_error("the logic object kept under \"" + key + "\" is of another type");
            }
            return typed;
        }
        auto logic = Instance<T>(path, instantiate, parent);
        logicDic[key] = logic;
        return logic;
    }
    /// The one logic object of class T, kept under the class's name without its namespace.
    template <typename T>
    std::shared_ptr<T> Singleton(const std::string& path, bool instantiate,
                                 const Engine::Ref<Engine::SceneObject>& parent) {
        return Multiton<T>(SimpleTypeName(typeid(T)), path, instantiate, parent);
    }
    /// The same under a name the caller gives, which should be the class's own.
    template <typename T>
    std::shared_ptr<T> Singleton(const std::string& name, const std::string& path, bool instantiate,
                                 const Engine::Ref<Engine::SceneObject>& parent) {
        return Multiton<T>(name, path, instantiate, parent);
    }

    void LoadAsset(const std::string& path, const std::shared_ptr<OrlimLogic>& logic, bool instantiate,
                   const Engine::Ref<Engine::SceneObject>& parent);
    void AssetTemplateLoaded(const std::shared_ptr<OrlimLogic>& logic, std::shared_ptr<Engine::Template> templateAsset,
                             bool instantiate, const Engine::Ref<Engine::SceneObject>& parent);
    void CreateAsset(const std::shared_ptr<OrlimLogic>& logic, const std::shared_ptr<Engine::Template>& templateAsset,
                     const Engine::Ref<Engine::SceneObject>& parent);
    void BindAsset(const std::shared_ptr<OrlimLogic>& logic, const Engine::Ref<Engine::SceneObject>& sceneObject) {
        logic->SetAsset(sceneObject);
    }

private:
    void HandOver(const std::string& path, const std::shared_ptr<OrlimLogic>& logic,
                  std::shared_ptr<Engine::Template> templateAsset, bool instantiate,
                  const Engine::Ref<Engine::SceneObject>& parent);

    std::map<std::string, std::shared_ptr<OrlimLogic>> logicDic;
};

} // namespace OrlimGame

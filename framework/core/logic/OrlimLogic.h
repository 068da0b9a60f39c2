#pragma once

#include "engine/core/Ref.h"
#include "framework/core/EventDispatcher.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class SceneObject;
class Template;
} // namespace Engine

namespace OrlimGame {

/// A plain object that owns one scene object, usually a copy of a template. Requests to show, hide or move it made
/// before the scene object is bound are remembered and replayed at binding, so it can be used at once while its
/// template loads.
class OrlimLogic : public EventDispatcher {
public:
    /// Runs OnReady; the logic manager calls it right after making the object.
    void Ready() { OnReady(); }
    void SetTemplate(std::shared_ptr<Engine::Template> value);
    /// Binds the scene object: the hooks, then the remembered requests, then "UI_CREATE_COMPLETE".
    void SetAsset(const Engine::Ref<Engine::SceneObject>& asset);
    void SetActive(bool active);
    /// Keeps the world position.
    void SetParent(const Engine::Ref<Engine::SceneObject>& parent);
    void SetParent(const Engine::Ref<Engine::SceneObject>& parent, bool worldPositionStays);
    /// Destroys the scene object, posts "UI_DESTROY", drops every listener, then runs OnDestroy; once.
    void Destroy();

    void PushCache(const std::string& key, std::any value) { caches[key] = std::move(value); }
    bool HasCache(const std::string& key) const { return caches.count(key) > 0; }
    /// Takes the value out, then hands it to `handle` when one is given; nothing when the key is not stored.
    template <typename T>
    void AutoGetCache(const std::string& key, const std::function<void(T)>& handle) {
        auto found = caches.find(key);
        if (found == caches.end()) {
            return;
        }
        std::any value = std::move(found->second);
        caches.erase(found);
        if (handle) {
            handle(std::any_cast<T>(value));
        }
    }

    Engine::SceneObject* Transform() const;
    const Engine::Ref<Engine::SceneObject>& Asset() const { return asset; }
    const std::shared_ptr<Engine::Template>& Template() const { return templateAsset; }
    bool IsActive() const { return activated; }
    bool IsCreateComplete() const { return isCreateComplete; }
    bool IsTemplateComplete() const { return isTemplateComplete; }
    bool IsDistroyed() const { return isDistroyed; }

protected:
    virtual void OnReady() {}
    virtual void OnAssetComplete() {}
    virtual void OnBindAsset(const Engine::Ref<Engine::SceneObject>& /*bound*/) {}
    virtual void OnCreationComplete() {}
    virtual void OnInitialize() {}
    virtual void OnActiveDisplay() {}
    virtual void OnDeActiveDisplay() {}
    virtual void OnDestroy() {}

private:
    void ActiveDisplay();
    void DeactiveDisplay();

    bool activated = false;
    bool isTemplateComplete = false;
    bool isCreateComplete = false;
    bool isInitComplete = false;
    bool isDistroyed = false;
    Engine::Ref<Engine::SceneObject> asset;
    std::shared_ptr<Engine::Template> templateAsset;
    std::map<std::string, std::any> caches;
};

} // namespace OrlimGame

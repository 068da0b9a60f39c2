/*
 * Takes a logic object from template to bound scene object, through display changes, to
 * destruction, dispatching events along the way. SetAsset is the turning point: until
 * isInitComplete is set, SetActive and SetParent only cache their values, and SetAsset applies
 * them near its end. The object must be owned by a shared_ptr, since SetAsset and Destroy call
 * shared_from_this.
 */
#include "framework/core/logic/OrlimLogic.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/EventName.h"

namespace OrlimGame {
namespace {
const std::string activeKey = "_Active_";
const std::string parentKey = "_Parent_";
const std::string worldPositionKey = "_WorldPositionStays_";
} // namespace

// A null template still counts as complete and raises UI_LOAD_COMPLETE, so listeners cannot take
// that event as proof of a template.
void OrlimLogic::SetTemplate(std::shared_ptr<Engine::Template> value) {
    templateAsset = std::move(value);
    isTemplateComplete = true;
    DispatchEvent(EventName::UI_LOAD_COMPLETE);
}

void OrlimLogic::SetAsset(const Engine::Ref<Engine::SceneObject>& bound) {
    if (!bound) {
        Engine::Log::Error("资源为空");
        // Binding goes no further: every step after it works on the scene object.
        return;
    }
    if (isDistroyed) {
        return;
    }
    // The hooks and events below may release the last outside reference; the pin keeps this object
    // alive until the method returns.
    auto pin = shared_from_this();
    asset = bound;
    templateAsset.reset();
    isCreateComplete = true;
    OnAssetComplete();
    OnBindAsset(bound);
    OnCreationComplete();
    OnInitialize();
    // Set after the hooks, so a SetActive or SetParent made inside them is cached and applied
    // below.
    isInitComplete = true;
    if (isDistroyed) {
        return;
    }
    if (asset && asset->ActiveInHierarchy()) {
        ActiveDisplay();
    }
    // The cached value comes after the first display: an active object with false cached goes
    // through ActiveDisplay and then DeactiveDisplay.
    AutoGetCache<bool>(activeKey, [this](bool active) { SetActive(active); });
    if (HasCache(parentKey)) {
        auto parent = std::any_cast<Engine::Ref<Engine::SceneObject>>(caches[parentKey]);
        caches.erase(parentKey);
        if (HasCache(worldPositionKey)) {
            bool stays = std::any_cast<bool>(caches[worldPositionKey]);
            caches.erase(worldPositionKey);
            SetParent(parent, stays);
        } else {
            SetParent(parent);
        }
    }
    DispatchEvent(EventName::UI_CREATE_COMPLETE);
}

void OrlimLogic::SetActive(bool active) {
    if (!isInitComplete) {
        PushCache(activeKey, active);
        return;
    }
    // The object itself is asked, not only the record: one bound while its scene still woke counts as shown only
    // once it is, and switching it off must reach it all the same.
    if (asset && asset->ActiveSelf() != active) {
        asset->SetActive(active);
    }
    if (active == activated) {
        return;
    }
    if (active) {
        ActiveDisplay();
    } else {
        DeactiveDisplay();
    }
}

void OrlimLogic::SetParent(const Engine::Ref<Engine::SceneObject>& parent) {
    if (!isInitComplete) {
        PushCache(parentKey, parent);
        return;
    }
    if (asset) {
        asset->SetParent(parent, true);
    }
}

void OrlimLogic::SetParent(const Engine::Ref<Engine::SceneObject>& parent, bool worldPositionStays) {
    if (!isInitComplete) {
        PushCache(parentKey, parent);
        PushCache(worldPositionKey, worldPositionStays);
        return;
    }
    if (asset) {
        asset->SetParent(parent, worldPositionStays);
    }
}

void OrlimLogic::ActiveDisplay() {
    if (activated) {
        return;
    }
    // Set before the hook, so a nested call returns at once instead of displaying twice.
    activated = true;
    OnActiveDisplay();
    DispatchEvent(EventName::UI_ACTIVATE);
}

void OrlimLogic::DeactiveDisplay() {
    if (!activated) {
        return;
    }
    activated = false;
    OnDeActiveDisplay();
    DispatchEvent(EventName::UI_DEACTIVATE);
}

void OrlimLogic::Destroy() {
    if (isDistroyed) {
        return;
    }
    auto pin = shared_from_this();
    // Set first, so a Destroy called from a handler or from OnDestroy returns at once.
    isDistroyed = true;
    if (asset) {
        if (Engine::Application* application = Engine::Application::Current()) {
            application->GetWorld().Destroy(asset);
        }
    }
    asset.Reset();
    isCreateComplete = false;
    activated = false;
    isTemplateComplete = false;
    DispatchEvent(EventName::UI_DESTROY);
    // Listeners are removed only after UI_DESTROY has reached them; OnDestroy then runs with the
    // asset already released.
    RemoveAllEvent();
    OnDestroy();
}

Engine::SceneObject* OrlimLogic::Transform() const {
    return asset.TryGet();
}

} // namespace OrlimGame

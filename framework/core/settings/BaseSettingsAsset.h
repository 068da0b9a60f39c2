#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace OrlimGame {

/// The base of settings assets, data objects loaded from the resources by name: loading runs two creation steps.
class BaseSettingsAsset : public Engine::Asset {
public:
    std::string desc;

    bool IsStarted() const { return isStarted; }
    /// The start steps: OnReadyStart, then started, then OnStart.
    void StartSteps() {
        OnReadyStart();
        isStarted = true;
        OnStart();
    }
    void OnLoaded() override {
        OnReadyAwake();
        OnAwake();
    }
    /// For an authoring tool that draws the asset's guides.
    void EditorGuidesHandle() { OnEditorGuidesHandle(); }

    static void Describe(Engine::TypeBuilder<BaseSettingsAsset>& type);

protected:
    virtual void OnReadyAwake() {}
    virtual void OnAwake() {}
    virtual void OnReadyStart() {}
    virtual void OnStart() {}
    virtual void OnDisableHandle() {}
    virtual void OnEditorGuidesHandle() {}

private:
    bool isStarted = false;
};

} // namespace OrlimGame

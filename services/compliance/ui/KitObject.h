#pragma once

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Script.h"

namespace OrlimGame::WindowKit {

/// The base of a kit's scene scripts: waking and the first frame each split into two steps, and a record of whether
/// the first frame has run. `Family` keeps the two kits' classes apart.
template <typename Family>
class KitObject : public Engine::Script {
public:
    bool IsStarted() const { return isStarted; }

    /// For an authoring tool that draws the object's guides, and those it shows while the object is selected.
    virtual void OnEditorGuidesHandle() {}
    virtual void OnEditorGuidesSelectedHandle() {}

    static void Describe(Engine::TypeBuilder<KitObject>& type) { type.template Base<Engine::Script>(); }

protected:
    virtual void OnReadyAwake() {}
    virtual void OnAwake() {}
    virtual void OnReadyStart() {}
    virtual void OnStart() {}

    void Awake() final {
        OnReadyAwake();
        OnAwake();
    }
    void Start() final {
        OnReadyStart();
        isStarted = true;
        OnStart();
    }

    bool isStarted = false;
};

} // namespace OrlimGame::WindowKit

#pragma once

#include "engine/scene/Script.h"

namespace OrlimGame {

/// The base of the program's scene scripts: creation and the first frame each split into two steps, and a record of
/// whether the first frame has run. An override of a step calls the base step first.
class BaseObject : public Engine::Script {
public:
    bool IsStarted() const { return isStarted; }

    /// For an authoring tool that draws the object's guides, and those it shows while the object is selected.
    virtual void OnEditorGuidesHandle() {}
    virtual void OnEditorGuidesSelectedHandle() {}

    static void Describe(Engine::TypeBuilder<BaseObject>& type);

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

private:
    bool isStarted = false;
};

} // namespace OrlimGame

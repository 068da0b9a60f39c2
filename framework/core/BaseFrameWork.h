#pragma once

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Script.h"

namespace OrlimGame {

/// The base of a launcher: the one script in the first scene that starts the framework. Its object outlives scene
/// loads; it marks the registry ready, lets the launcher store its services, launches on the first frame, and
/// hands the application's pause, focus and quit notices to the application hub.
class BaseFrameWork : public Engine::Script {
public:
    static void Describe(Engine::TypeBuilder<BaseFrameWork>& type);

protected:
    /// Where a launcher makes its services and stores them in the registry; the registry is already ready.
    virtual void OnInitialized() {}
    /// The launcher's first frame: where it starts the first flow or the login step.
    virtual void OnLaunch() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();
    /// For developers, called by name: tells the framework that memory runs low, without unloading anything.
    void FakeLowMemory();
};

} // namespace OrlimGame

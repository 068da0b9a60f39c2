#pragma once

#include "game/interface/screens/ViewBase.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Quarrow {

/// The health notice shown at start-up; after two seconds the menu takes over.
class HealthView : public ViewBase {
public:
    static std::shared_ptr<HealthView> Instance();

protected:
    void OnInitialize() override;
    void OnShowed() override;

private:
    Engine::Ref<Engine::SceneObject> healthPrompt;
};

/// A timed logo screen: after two seconds the menu takes over.
class LogoView : public ViewBase {
public:
    static std::shared_ptr<LogoView> Instance();

protected:
    void OnShowed() override;
};

} // namespace Quarrow

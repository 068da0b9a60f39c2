#pragma once

#include "game/core/scene/clickables/Clickable.h"

#include <string>

namespace Quarrow {

/// A note lying in a scene: a tap finds it and takes it away; once found it is gone from the scene for good.
class ClickNewNote : public Clickable {
public:
    std::string noteID;

    static void Describe(Engine::TypeBuilder<ClickNewNote>& type);

protected:
    void OnStart() override;
    void OnClickDown() override;
};

/// A tappable object that sets a story flag the first time it is tapped.
class M_c3_Click : public Clickable {
public:
    std::string unlockMiniGame;
    /// Kept for the scenes that set it; nothing reads it.
    Engine::Ref<Engine::SceneObject> interactionFinishShowObj;

    static void Describe(Engine::TypeBuilder<M_c3_Click>& type);

protected:
    void OnClick() override;
};

} // namespace Quarrow

#pragma once

#include "game/core/scene/clickables/Clickable.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Quarrow {

class TweenBase;

/// A prop lying in a scene, picked up by a tap: shown once its flag is set, gone for good once picked in the
/// chapter.
class Prop : public Clickable {
public:
    std::string propID;
    /// The flag that must be set before the prop shows; "None" for none. The empty text is never set.
    std::string requireGameUnlocked = "None";
    /// How long the picked prop stays in the scene.
    float destroyDelay = 0;
    /// Looks again at every unlock of a flag.
    bool manageSelf = true;
    bool changeIconWhenPickUp = true;
    std::shared_ptr<Engine::Sprite> pickUpSprite;
    /// Hidden with the prop.
    Engine::Ref<Engine::SceneObject> clickHideObj;
    /// When set, the pick-start triggers fire; the prop does not play it.
    Engine::Ref<TweenBase> tween;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onPickStartTriggers;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onPickedTriggers;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onDestroyPropTriggers;
    /// The pick-up's sound; empty for none.
    std::string audioId;
    Engine::Ref<Engine::SpriteRenderer> _icon;
    bool _picked = false;

    /// Shows, hides or removes the prop, as the chapter's record and flags say.
    virtual void Check();
    /// Records the pick and announces it; what it saves reaches the disk in one write.
    void PickUp();
    void Show();
    void Hide();
    void DestroyProp(float delayTime);

    static void Describe(Engine::TypeBuilder<Prop>& type);

protected:
    /// After the picked triggers.
    virtual void OnPickUp() {}

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnClickDown() override;

private:
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
    bool listening = false;
};

/// A prop that several objects hand out: each object is gone once its own flag is set, and its pick sets it.
class CanMultipleReceiveProp : public Prop {
public:
    std::string selfGameID;

    void Check() override;

    static void Describe(Engine::TypeBuilder<CanMultipleReceiveProp>& type);

protected:
    void OnPickUp() override;
};

} // namespace Quarrow

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

#include <memory>
#include <string>

namespace Engine {

class SceneObject;
class World;
template <typename T>
class TypeBuilder;

/// Part of a scene object: switched on and off with it, and told so through the hooks below.
class Component : public Object {
public:
    enum Hook : unsigned { UpdateHook = 1, LateUpdateHook = 2, FixedUpdateHook = 4 };

    /// The object this component is part of; it exists for as long as the component does.
    SceneObject& Owner() const;
    Ref<SceneObject> OwnerRef() const;
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy, and woken.
    bool IsActiveAndEnabled() const { return live; }
    bool Started() const { return started; }
    const std::shared_ptr<const TypeInfo>& Type() const { return type; }
    std::string Label() const override;

    static void Describe(TypeBuilder<Component>& type);

    /// After the component's described fields were read from a file or copied, references included; before it wakes.
    virtual void OnAfterLoad() {}

protected:
    /// Once, inside the call that first makes the object active, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// On the first frame after it was first enabled, before its first Update.
    virtual void Start() {}
    // A class that does not override a per-frame hook is called once, then taken off that step's list.
    virtual void Update() { unusedHooks |= UpdateHook; }
    virtual void LateUpdate() { unusedHooks |= LateUpdateHook; }
    virtual void FixedUpdate() { unusedHooks |= FixedUpdateHook; }
    virtual void OnDisable() {}
    /// When destroyed, if it ever woke.
    virtual void OnDestroy() {}
    /// After the component went off, for the engine's own subclasses: routines end here.
    virtual void Stopped() {}

private:
    friend class World;
    friend class SceneObject;

    std::weak_ptr<SceneObject> owner;
    std::shared_ptr<SceneObject> ownerKept;
    std::shared_ptr<const TypeInfo> type;
    double destroyAt = 0;
    size_t slots[3] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
    unsigned unusedHooks = 0;
    bool enabled = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    bool destroyQueued = false;
    bool destroying = false;
};

} // namespace Engine

#pragma once

#include "engine/core/Color.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGeometry.h"
#include "engine/skeleton/SkeletonPose.h"

#include <memory>
#include <string>

namespace Engine {

class Object;
template <typename T>
class TypeBuilder;

/// What the world and the interface kinds of skeleton share: the settings that scene files give, the pose and the
/// animation state, and the step that advances them. The state exists as soon as the component does, and both are
/// built from the settings the first time anything asks for them, so a script may subscribe and play in its own
/// wake, whichever wakes first.
class SkeletonPlayer {
public:
    SkeletonPlayer() = default;
    virtual ~SkeletonPlayer() = default;
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    const std::shared_ptr<SkeletonData>& Data() const { return data; }
    /// Takes other data and rebuilds; the same data again changes nothing.
    void SetData(std::shared_ptr<SkeletonData> value);
    /// Builds the pose and the state anew from the settings, as at first: tracks emptied, the skin and the starting
    /// clip set. Subscribers to the state stay.
    void Rebuild();
    /// After every rebuild.
    NoticeList<> onRebuilt;

    AnimationState& State();
    SkeletonPose& Pose();

    /// The clip playing on track 0, or the empty text.
    const std::string& ClipName();
    /// Plays the clip on track 0 as the loop setting says, from its start even when it is the one playing, and
    /// makes it the starting clip. The empty name clears track 0; an unknown one is logged and changes nothing.
    void SetClip(const std::string& name);
    /// Makes `name` the clip that a rebuild starts on track 0, without playing it now.
    void SetStartingClip(std::string name) { clip = std::move(name); }
    const std::string& StartingClip() const { return clip; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Multiplies the game time that the clips advance by; below 0 counts as 0.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);
    /// The skin setting, or the empty text for the default skin alone.
    const std::string& SkinName() const { return skin; }
    /// Shows the skin and keeps it as the setting, the slots back at rest; false, with a log line, for a skin the
    /// data lacks.
    bool SetSkin(const std::string& name);
    float DefaultMix() const { return defaultMix; }
    void SetDefaultMix(float seconds);
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);

    /// Advances the clips by `seconds` of game time times the time scale, delivers the notices that came due and
    /// poses the skeleton.
    void Advance(float seconds);
    /// Poses the skeleton as the state stands, without advancing it: after a seek, for instance.
    void PoseNow();
    /// The posed skeleton's triangles, in the space of the object that shows it.
    void BuildGeometry(SkeletonGeometry& out);
    /// Bumped whenever what the skeleton shows changed.
    uint64_t PoseVersion() const { return version; }

    /// Describes the settings as fields of the component type T.
    template <typename T>
    static void DescribeSettings(TypeBuilder<T>& type);

protected:
    /// The component that this is part of: for log lines and for the animator's hold on it.
    virtual const Object& Host() const = 0;
    /// For the component's enable and disable: only an enabled skeleton advances each frame.
    void StartStepping();
    void StopStepping();

private:
    void EnsureBuilt();
    std::string HostLabel() const;

    std::shared_ptr<SkeletonData> data;
    std::string skin;
    std::string clip;
    bool loop = true;
    float timeScale = 1;
    float defaultMix = 0;
    Color color;

    std::shared_ptr<SkeletonData> built;
    bool everBuilt = false;
    bool rebuilding = false;
    SkeletonPose pose;
    AnimationState state;
    std::vector<BonePose> shownBones;
    std::vector<SlotPose> shownSlots;
    uint64_t version = 1;
};

} // namespace Engine

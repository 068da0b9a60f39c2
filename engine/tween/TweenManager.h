#pragma once

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAccessor.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenRecord.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Time;

/// The run's tweens: made here, kept in one pool and stepped once a frame in the order they were made, so that of
/// two tweens on one value the later one writes last. Owned by the application through Make<TweenManager>().
///
/// A tween reads its start value when its delay ends and writes its end value exactly. It holds its target
/// weakly: once the target is destroyed the tween is dropped without a word. Getters and setters take the target
/// (`getter(T&)`, `setter(T&, V)`, member pointers too) and must capture at most TweenAccessor::Capacity bytes.
class TweenManager : public Object {
public:
    explicit TweenManager(uint64_t seed = 0x7a11);
    /// The running application's, or null when none runs or it has no tweens.
    static TweenManager* OfRunningApplication();
    ~TweenManager() override;

    /// Moves a property from the value it has when the tween begins to `end`.
    template <typename T, TweenValue V, typename Get, typename Set>
        requires std::derived_from<T, Object>
    Tween To(T& target, Get getter, Set setter, const V& end, float duration) {
        auto accessor = TweenAccessor::Make<T, V>(std::move(getter), std::move(setter));
        return Create(Detail::TweenKind::Value, target, std::move(accessor), Detail::Widen(end), duration);
    }

    /// Turns a rotation to `endDegrees`, Euler angles in degrees, through a quaternion getter and setter.
    template <typename T, typename Get, typename Set>
        requires std::derived_from<T, Object>
    Tween Rotate(T& target, Get getter, Set setter, const glm::vec3& endDegrees, float duration) {
        auto accessor = TweenAccessor::Make<T, glm::vec3>(
            [getter](T& object) { return glm::degrees(glm::eulerAngles(glm::quat(std::invoke(getter, object)))); },
            [setter](T& object, glm::vec3 degrees) { std::invoke(setter, object, glm::quat(glm::radians(degrees))); });
        return Create(Detail::TweenKind::Value, target, std::move(accessor), Detail::Widen(endDegrees), duration);
    }

    /// Knocks a property by `punch` and lets it swing back to rest: `vibrato` swings, the far ones scaled by
    /// `elasticity` in [0, 1]. Punches and shakes on one property share its rest value, so they end there however
    /// they overlap.
    template <typename T, TweenValue V, typename Get, typename Set>
        requires std::derived_from<T, Object>
    Tween Punch(T& target, Get getter, Set setter, const V& punch, float duration, int vibrato = 10,
                float elasticity = 1) {
        auto accessor = TweenAccessor::Make<T, V>(std::move(getter), std::move(setter));
        Tween tween = Create(Detail::TweenKind::Punch, target, std::move(accessor), Detail::Widen(punch), duration);
        SetShape(tween, vibrato, elasticity);
        return tween;
    }

    /// Shakes a property by up to `strength` on each axis through `vibrato` random points, calming to rest.
    template <typename T, TweenValue V, typename Get, typename Set>
        requires std::derived_from<T, Object>
    Tween Shake(T& target, Get getter, Set setter, const V& strength, float duration, int vibrato = 10) {
        auto accessor = TweenAccessor::Make<T, V>(std::move(getter), std::move(setter));
        Tween tween = Create(Detail::TweenKind::Shake, target, std::move(accessor), Detail::Widen(strength), duration);
        SetShape(tween, vibrato, 1);
        return tween;
    }

    Sequence MakeSequence();

    /// Steps every playing tween by the frame's scaled time, or its real time for unscaled ones.
    void Update(const Time& time);
    /// Kills the tweens on `target` and the sequences holding any, completing them only when asked. Returns how
    /// many tweens and sequences it ended.
    int Kill(const Object& target, bool complete = false);
    /// Tweens and sequences alive, those inside sequences included.
    size_t Count() const { return live; }

private:
    friend class Tween;
    friend class Sequence;
    using Record = Detail::TweenRecord;
    using Callback = Delegate<void()>;
    using Slot = Callback Detail::TweenExtras::*;
    enum class Outcome { Completed, Killed, Failed, Dropped };
    enum class Placement { Append, Join, Insert };

    Tween Create(Detail::TweenKind kind, Object& target, TweenAccessor accessor, const glm::vec4& end, float duration);
    void SetShape(const Tween& tween, int vibrato, float elasticity);
    uint32_t Allocate(Detail::TweenKind kind, float duration);
    Record* Find(uint32_t index, uint32_t generation);
    bool Same(uint32_t index, uint32_t generation, uint32_t epoch) const {
        const Record& record = records[index];
        return record.alive && record.generation == generation && record.epoch == epoch;
    }
    uint32_t Root(uint32_t index) const;
    void Place(uint32_t sequence, uint32_t generation, const Tween& tween, Placement placement, float seconds);
    void AddInterval(uint32_t sequence, uint32_t generation, float seconds);

    // Playback, in TweenPlayback.cpp.
    void Step(uint32_t index, float seconds);
    bool Begin(uint32_t index);
    bool ReadStart(uint32_t index);
    const Record* SharedRest(uint32_t index) const;
    bool MoveTo(uint32_t index, int32_t loop, float position);
    bool Show(uint32_t index);
    bool Write(uint32_t index, const glm::vec4& value);
    bool Write(uint32_t index, Object& target, const glm::vec4& value);
    bool MoveChildren(uint32_t sequence, float local);
    void MoveChild(uint32_t child, float local);
    void Rewind(uint32_t index);
    bool Finish(uint32_t index);
    /// Runs a callback if there is one; false when the tween ended or was moved meanwhile.
    bool Fire(uint32_t index, Slot slot, const char* name) {
        const Record& record = records[index];
        return !record.extras || !((*record.extras).*slot) || Call(index, slot, name);
    }
    bool Call(uint32_t index, Slot slot, const char* name);

    // Controls and endings, in TweenControls.cpp.
    void Restart(uint32_t index);
    void Goto(uint32_t index, float seconds);
    void Complete(uint32_t index);
    void KillTween(uint32_t index, bool complete);
    void Silence(uint32_t index, Outcome outcome);
    void Retire(uint32_t index, Outcome outcome);
    void MarkDead(uint32_t index, Outcome outcome);
    void Resolve(uint32_t index, bool completed);
    void Sweep();

    Detail::TweenPool records;
    /// The top-level tweens in the order they were made.
    std::vector<uint32_t> order;
    std::vector<uint32_t> freeSlots;
    /// Ended this frame; their slots are freed once the frame's pass is over.
    std::vector<uint32_t> dying;
    /// The punches and shakes that have begun, to find a shared rest value.
    std::vector<uint32_t> additive;
    /// Stands for a target already gone, so that a task awaiting its tween ends quietly.
    std::shared_ptr<Object> gone;
    Random random;
    size_t live = 0;
    bool updating = false;
    bool inCallback = false;
    bool orderChanged = false;
};

} // namespace Engine

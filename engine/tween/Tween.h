#pragma once

#include "engine/core/Completion.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCompletion.h"
#include "engine/tween/TweenRecord.h"

#include <cstdint>

namespace Engine {

class TweenManager;

/// A handle on a tween or a sequence: sets it up and controls it. Every call on a tween that has ended does
/// nothing, so a handle may be kept as long as one likes.
class Tween {
public:
    using Callback = Delegate<void()>;

    Tween() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    /// One loop, in seconds, without the delay.
    float Duration() const;
    /// Seconds played since the delay ended, loops included.
    float Elapsed() const;

    Tween& SetEase(Ease ease);
    /// The curve is copied; one that fails AnimationCurve::Check() is refused and logged.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    /// `loops` is a count, or -1 for forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetTimeScale(float scale);
    /// Plays in real time, on through the game's time scale and pauses.
    Tween& SetUnscaled(bool unscaled);

    /// When it begins, after its delay; again after Restart.
    Tween& OnStart(Callback callback);
    /// After each step that wrote its value.
    Tween& OnUpdate(Callback callback);
    /// At the end of each loop, the last one included.
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    /// When Kill ends it, after OnComplete when Kill was asked to complete it.
    Tween& OnKill(Callback callback);

    void Play();
    void Pause();
    /// Back to the start value, and from the delay on again.
    void Restart();
    /// Jumps to `seconds` past the delay, loops included; at or past the end it completes.
    void Goto(float seconds);
    /// Jumps to the end and completes; a tween that loops forever completes at the end of its current loop.
    void Complete();
    /// Ends it where it stands, without completing unless `complete` is asked. A tween in a sequence is killed
    /// with its sequence.
    void Kill(bool complete = false);
    /// True once it completes, false once it is killed or was already gone when asked. A task awaiting it ends
    /// quietly when its target is destroyed.
    TweenCompletion Completed() const;

protected:
    friend class TweenManager;
    Tween(Ref<TweenManager> manager, uint32_t index, uint32_t generation)
        : manager(std::move(manager)), index(index), generation(generation) {}

    Detail::TweenRecord* Record() const;
    /// The record, or null after logging that `what` cannot be done to a tween inside a sequence.
    Detail::TweenRecord* OwnRecord(const char* what) const;

    Ref<TweenManager> manager;
    uint32_t index = 0;
    uint32_t generation = 0;
};

/// A tween made of tweens placed on one timeline. It can change only until it first plays.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Places the tween at the end of the sequence.
    Sequence& Append(const Tween& tween);
    /// Places the tween where the last placed one begins.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float seconds, const Tween& tween);
    /// Adds a pause at the end.
    Sequence& AppendInterval(float seconds);

private:
    friend class TweenManager;
    using Tween::Tween;
};

} // namespace Engine

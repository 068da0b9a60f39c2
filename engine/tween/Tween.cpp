/*
 * Turns calls on a tween handle into reads and writes of the record that its manager keeps. A
 * handle holds only a manager reference, a slot index and a generation, so each call first looks
 * the record up and does nothing, or gives a neutral answer, when the lookup fails. Timing and
 * playback calls go through OwnRecord, which refuses tweens nested in a sequence; eases and
 * callbacks go through Record and still work there. Settings are written straight into the record,
 * while jumps, kills and sequence building are passed on to TweenManager, which owns the rules for
 * them.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace Engine {
namespace {

using Detail::TweenKind;

// Infinity would pass the comparison alone, so finiteness is tested too. Zero is accepted.
// SetTimeScale uses the same test for a plain factor.
bool IsSeconds(float value) {
    return std::isfinite(value) && value >= 0;
}

} // namespace

// Null when the manager is gone, the tween has ended, or its slot now serves another tween. A
// handle of generation 3 stops matching once Sweep has moved its slot on to generation 4.
Detail::TweenRecord* Tween::Record() const {
    TweenManager* owner = manager.TryGet();
    return owner ? owner->Find(index, generation) : nullptr;
}

// An ended tween gives null without a log; only a nested one is reported. `what` completes the
// sentence "cannot ...".
Detail::TweenRecord* Tween::OwnRecord(const char* what) const {
    Detail::TweenRecord* record = Record();
    if (record && record->Nested()) {
        Log::Error("a tween inside a sequence cannot {}: its sequence decides", what);
        return nullptr;
    }
    return record;
}

bool Tween::IsActive() const {
    return Record() != nullptr;
}

bool Tween::IsPlaying() const {
    if (!Record()) {
        return false;
    }
    TweenManager& owner = *manager;
    // A nested tween moves with its outermost sequence, so the root's flag answers for it, not its
    // own.
    return owner.records[owner.Root(index)].playing;
}

float Tween::Duration() const {
    const Detail::TweenRecord* record = Record();
    return record ? record->duration : 0;
}

// With a duration of 2, three completed loops and a position of 0.5, this gives 3 * 2 + 0.5 = 6.5.
float Tween::Elapsed() const {
    const Detail::TweenRecord* record = Record();
    return record ? static_cast<float>(record->completedLoops) * record->duration + record->position : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (Detail::TweenRecord* record = Record()) {
        if (record->kind == TweenKind::Sequence) {
            Log::Error("a sequence takes no ease: its children keep their own");
        } else {
            record->ease = ease;
            // Drops any curve set earlier, so the ease named last is the only one the record
            // holds.
            record->curve.reset();
        }
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (Detail::TweenRecord* record = Record()) {
        if (record->kind == TweenKind::Sequence) {
            Log::Error("a sequence takes no ease: its children keep their own");
        } else if (std::string problem = curve.Check(); !problem.empty()) {
            // A refused curve leaves the ease or curve set before it in place.
            Log::Error("a tween cannot ease by a curve: {}", problem);
        } else {
            // The record holds its own constant copy, so the caller may change or destroy the
            // curve afterwards.
            record->curve = std::make_shared<const AnimationCurve>(curve);
        }
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Place adds the delay into a child's begin time when it joins a sequence, so a later change
    // would not move it. Set the delay before placing the tween.
    if (Detail::TweenRecord* record = OwnRecord("change its delay")) {
        if (!IsSeconds(seconds)) {
            Log::Error("a tween's delay must be a finite number of seconds, not {}", seconds);
        } else {
            record->delay = seconds;
        }
    }
    return *this;
}

// Corrects the arguments step by step before storing them, so the record receives a usable pair: 0
// or -2 loops become 1, while -1 is kept if the tween has a duration.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Detail::TweenRecord* record = OwnRecord("change its loops")) {
        if (loops == 0 || loops < -1) {
            Log::Error("a tween plays a number of loops, or -1 for forever, not {}; it plays once", loops);
            loops = 1;
        }
        // A sequence is exempt because it starts with a duration of 0 and grows as tweens are
        // placed in it, so its final length is not known here.
        if (loops < 0 && record->kind != TweenKind::Sequence && record->duration <= 0) {
            Log::Error("a tween that loops forever needs a duration; it plays once");
            loops = 1;
        }
        if (type == LoopType::Incremental && record->kind == TweenKind::Sequence) {
            Log::Error("a sequence cannot loop incrementally; it restarts instead");
            type = LoopType::Restart;
        }
        record->loops = loops;
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (Detail::TweenRecord* record = OwnRecord("change its time scale")) {
        // A scale of 0 is allowed; a refused one leaves the old scale standing.
        if (!IsSeconds(scale)) {
            Log::Error("a tween's time scale must be finite and not negative, not {}", scale);
        } else {
            record->timeScale = scale;
        }
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (Detail::TweenRecord* record = OwnRecord("change its clock")) {
        record->unscaled = unscaled;
    }
    return *this;
}

// Like the other callback setters, this replaces the callback stored before it, and works on a
// tween inside a sequence too.
Tween& Tween::OnStart(Callback callback) {
    if (Detail::TweenRecord* record = Record()) {
        record->Extras().onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    if (Detail::TweenRecord* record = Record()) {
        record->Extras().onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    if (Detail::TweenRecord* record = Record()) {
        record->Extras().onStepComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (Detail::TweenRecord* record = Record()) {
        record->Extras().onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (Detail::TweenRecord* record = Record()) {
        record->Extras().onKill = std::move(callback);
    }
    return *this;
}

void Tween::Play() {
    if (Detail::TweenRecord* record = OwnRecord("play")) {
        record->playing = true;
    }
}

void Tween::Pause() {
    if (Detail::TweenRecord* record = OwnRecord("pause")) {
        record->playing = false;
    }
}

void Tween::Restart() {
    // A record that was found proves the manager is still there, so it is used without a second
    // check. The same holds for the calls below.
    if (OwnRecord("restart")) {
        manager->Restart(index);
    }
}

void Tween::Goto(float seconds) {
    if (OwnRecord("go to a time")) {
        manager->Goto(index, seconds);
    }
}

void Tween::Complete() {
    if (OwnRecord("complete")) {
        manager->Complete(index);
    }
}

void Tween::Kill(bool complete) {
    // Record, not OwnRecord: killing a nested tween is allowed, and KillTween climbs to the root
    // and ends the whole sequence.
    if (Record()) {
        manager->KillTween(index, complete);
    }
}

// Hands out the completion kept in the record's extras, made at the first request, so that all who
// wait on one tween get the result Resolve sets. A tween already gone gets a fresh completion
// settled to false, and a sequence has no target to be tied to.
TweenCompletion Tween::Completed() const {
    Detail::TweenRecord* record = Record();
    if (!record) {
        Completion<bool> gone;
        gone.SetResult(false);
        return TweenCompletion(std::move(gone), {}, false);
    }
    Detail::TweenExtras& extras = record->Extras();
    if (!extras.completion) {
        extras.completion.emplace();
    }
    if (record->kind == TweenKind::Sequence) {
        return TweenCompletion(*extras.completion, {}, false);
    }
    // If the target is already destroyed, the manager's permanently destroyed object stands in, so
    // the awaiting task is still tied to a destroyed subject instead of to none.
    std::shared_ptr<Object> target = record->target.TryGet() ? record->target.Pin() : manager->gone;
    return TweenCompletion(*extras.completion, target, true);
}

Sequence& Sequence::Append(const Tween& tween) {
    // Only the missing manager is handled here; Place checks both handles itself. The trailing 0
    // is unused for Append and Join, which take their time from the sequence.
    if (TweenManager* owner = manager.TryGet()) {
        owner->Place(index, generation, tween, TweenManager::Placement::Append, 0);
    } else {
        Log::Error("a tween was added to a sequence that has no manager");
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (TweenManager* owner = manager.TryGet()) {
        owner->Place(index, generation, tween, TweenManager::Placement::Join, 0);
    } else {
        Log::Error("a tween was added to a sequence that has no manager");
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (TweenManager* owner = manager.TryGet()) {
        owner->Place(index, generation, tween, TweenManager::Placement::Insert, seconds);
    } else {
        Log::Error("a tween was added to a sequence that has no manager");
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* owner = manager.TryGet()) {
        owner->AddInterval(index, generation, seconds);
    } else {
        Log::Error("an interval was added to a sequence that has no manager");
    }
    return *this;
}

} // namespace Engine

/*
 * Moves tweens through time and writes their values. Update walks the top-level tweens; one that
 * stays inside its loop is written at once, the rest go through Step, which waits out the delay,
 * and MoveTo, which crosses loop ends and finishes. A sequence shows itself by placing its
 * children, which come back through Begin and MoveTo, so nesting is recursion. Getters, setters
 * and callbacks can end or move the tween being worked on, so the bool methods here return false
 * when the caller must stop working on it.
 */
#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine {
namespace {

using Detail::TweenKind;
using Detail::TweenRecord;

// Land caps its loop number here, because casting a double beyond the int32_t range is undefined.
constexpr int32_t MostLoops = std::numeric_limits<int32_t>::max() - 1;

float Progress(const TweenRecord& record, float t) {
    return record.curve ? record.curve->Evaluate(t) : ApplyEase(record.ease, t);
}

// Loops count from 0, so a yoyo's odd ones run back.
bool Backward(const TweenRecord& record) {
    return record.loopType == LoopType::Yoyo && (record.completedLoops & 1) != 0;
}

// The value of a tween, punch or shake at its loop and position.
glm::vec4 ValueAt(const TweenRecord& record) {
    // Without a duration the tween stands at its end, which also avoids dividing by zero. On an
    // odd yoyo loop the share is mirrored: 0.5 s into 2 s gives 0.25, then 0.75.
    float t = record.duration > 0 ? record.position / record.duration : 1;
    if (Backward(record)) {
        t = 1 - t;
    }
    switch (record.kind) {
    case TweenKind::Value: {
        // The ends bypass the ease, so neither rounding nor a curve that misses 0 or 1 can shift
        // them.
        glm::vec4 value = t >= 1   ? record.end
                          : t <= 0 ? record.start
                                   : record.start + record.change * Progress(record, t);
        if (record.loopType == LoopType::Incremental) {
            // Each loop done adds the whole change: from 0 to 10 with a linear ease, halfway
            // through loop 2 shows 5 + 20 = 25.
            value += record.change * static_cast<float>(record.completedLoops);
        }
        return value;
    }
    case TweenKind::Punch:
        return record.start + record.change * Detail::PunchWave(Progress(record, t), record.vibrato, record.elasticity);
    case TweenKind::Shake:
        return record.start + record.change * Detail::ShakeWave(Progress(record, t), record.vibrato, record.seed);
    case TweenKind::Sequence: break;
    }
    return record.start;
}

// Where `seconds` into the loop `from` lands: a later loop, or the very end of the last one.
void Land(const TweenRecord& record, int32_t from, float seconds, int32_t& loop, float& position) {
    const int32_t last = record.loops - 1;
    if (record.duration <= 0) {
        loop = std::max(last, from);
        position = 0;
        return;
    }
    // With a duration of 2 and 3 loops from loop 0, 5 s lands in loop 2 at 1, while 6 s would be
    // loop 3 and so becomes the end of loop 2, at 2.
    const float whole = std::floor(seconds / record.duration);
    const double target = static_cast<double>(from) + whole;
    if (record.loops >= 0 && target >= last) {
        if (target > last || seconds - whole * record.duration >= record.duration) {
            loop = last;
            position = record.duration;
            return;
        }
    }
    loop = static_cast<int32_t>(std::min<double>(target, MostLoops));
    position = std::clamp(seconds - whole * record.duration, 0.0f, record.duration);
}

} // namespace

void TweenManager::Update(const Time& time) {
    if (updating || inCallback) {
        Log::Error("the tweens cannot be updated from inside one of their own callbacks");
        return;
    }
    FlagScope scope(updating);
    // Declared after the flag's scope and so run before it ends: Sweep works while `updating` is
    // still set, on early exits too.
    ScopeGuard sweep([this] { Sweep(); });
    const float scaled = time.DeltaTime();
    const float unscaled = time.UnscaledDeltaTime();
    // Tweens made during the pass are appended and wait for the next frame.
    const size_t count = order.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t i = order[k];
        Record& record = records[i];
        // A tween inside a sequence is placed by its parent; stepping it here as well would move
        // it twice.
        if (!record.alive || record.Nested()) {
            continue;
        }
        if (record.kind == TweenKind::Sequence) {
            if (record.playing) {
                Step(i, (record.unscaled ? unscaled : scaled) * record.timeScale);
            }
            continue;
        }
        // Looked up before the pause check, so a paused tween whose target is gone is dropped too.
        Object* target = record.target.TryGet();
        if (!target) {
            Retire(i, Outcome::Dropped);
            continue;
        }
        if (!record.playing) {
            continue;
        }
        const float seconds = (record.unscaled ? unscaled : scaled) * record.timeScale;
        const float next = record.position + seconds;
        // Most frames of most tweens stay inside the loop they are in; everything else takes the long way.
        if (record.begun && next < record.duration) {
            record.position = next;
            if (Write(i, *target, ValueAt(record))) {
                Fire(i, &Detail::TweenExtras::onUpdate, "update");
            }
            continue;
        }
        Step(i, seconds);
    }
}

void TweenManager::Step(uint32_t i, float seconds) {
    Record& record = records[i];
    record.stepped = true;
    if (!record.begun) {
        // With a delay of 1 s and 0.9 s waited, a step of 0.25 s reaches 1.15 and leaves 0.15 s
        // for the tween itself.
        record.waited += seconds;
        if (record.waited < record.delay) {
            return;
        }
        // What the step had left after the delay goes to the tween.
        seconds = record.waited - record.delay;
        record.waited = record.delay;
        if (!Begin(i)) {
            return;
        }
    }
    const float next = record.position + seconds;
    if (next < record.duration) {
        record.position = next;
        if (Show(i)) {
            Fire(i, &Detail::TweenExtras::onUpdate, "update");
        }
        return;
    }
    int32_t loop = 0;
    float position = 0;
    Land(record, record.completedLoops, next, loop, position);
    MoveTo(i, loop, position);
}

bool TweenManager::Begin(uint32_t i) {
    Record& record = records[i];
    record.begun = true;
    // Land would keep such a tween at position 0 of the same loop, and MoveTo would not find an
    // end to finish it at.
    if (record.loops < 0 && record.duration <= 0) {
        Log::Error("a tween that loops forever needs a duration; it plays once");
        record.loops = 1;
    }
    // Rewind clears `begun` but keeps `startRead`, so a replayed child fires onStart again yet
    // starts from the value it first read.
    if (!record.startRead && !ReadStart(i)) {
        return false;
    }
    return Fire(i, &Detail::TweenExtras::onStart, "start");
}

bool TweenManager::ReadStart(uint32_t i) {
    Record& record = records[i];
    record.startRead = true;
    if (record.kind == TweenKind::Sequence) {
        return true;
    }
    if (record.kind != TweenKind::Value) {
        // The property may be mid-swing. If it rests at 5 and another punch holds it at 7, reading
        // it now would make 7 the rest; the other's 5 is taken instead.
        if (const Record* other = SharedRest(i)) {
            record.start = other->start;
            additive.push_back(i);
            return true;
        }
    }
    Object* target = record.target.TryGet();
    if (!target) {
        Silence(i, Outcome::Dropped);
        return false;
    }
    // Noted before the getter runs, since it may end or move this very tween; the value read is
    // then discarded.
    const uint32_t generation = record.generation;
    const uint32_t epoch = record.epoch;
    glm::vec4 value{0};
    try {
        value = record.accessor.Get(*target);
    } catch (const std::exception& error) {
        Log::Error("a tween could not read its start value: {}", error.what());
        Silence(i, Outcome::Failed);
        return false;
    } catch (...) {
        Log::Error("a tween could not read its start value");
        Silence(i, Outcome::Failed);
        return false;
    }
    if (!Same(i, generation, epoch)) {
        return false;
    }
    record.start = value;
    if (record.kind == TweenKind::Value) {
        record.change = record.end - value;
    } else {
        additive.push_back(i);
    }
    return true;
}

const TweenManager::Record* TweenManager::SharedRest(uint32_t i) const {
    const Record& record = records[i];
    for (uint32_t other : additive) {
        const Record& candidate = records[other];
        // Only one still at work counts: after it has finished or been silenced, the property may
        // have been given a new rest value.
        if (other != i && candidate.alive && candidate.startRead && !candidate.finished && !candidate.silenced &&
            candidate.target.Identity() == record.target.Identity() &&
            candidate.accessor.SameProperty(record.accessor)) {
            return &candidate;
        }
    }
    return nullptr;
}

// Goes to a position in a loop, in either direction, and finishes the tween when it arrives at the
// last loop's end going forward.
bool TweenManager::MoveTo(uint32_t i, int32_t loop, float position) {
    Record& record = records[i];
    const bool forward = loop > record.completedLoops || (loop == record.completedLoops && position >= record.position);
    // Loop ends matter one by one only to sequences and to those who listen for them.
    const bool walk = record.kind == TweenKind::Sequence || (record.extras && record.extras->onStepComplete);
    if (!walk) {
        record.completedLoops = loop;
    }
    while (record.completedLoops < loop) {
        record.position = record.duration;
        if (!Show(i) || !Fire(i, &Detail::TweenExtras::onStepComplete, "step complete")) {
            return false;
        }
        ++record.completedLoops;
        record.position = 0;
        // Puts the children back before their beginnings, so that they begin anew in the next
        // loop. A yoyo leaves them where they are, as its next loop runs back from there.
        if (record.kind == TweenKind::Sequence && record.loopType != LoopType::Yoyo &&
            !MoveChildren(i, Detail::Before)) {
            return false;
        }
    }
    // Going back, each loop is shown at its start before the one before it is entered at its end;
    // no step completes on the way.
    while (record.completedLoops > loop) {
        record.position = 0;
        if (!Show(i)) {
            return false;
        }
        --record.completedLoops;
        record.position = record.duration;
    }
    record.position = position;
    if (!Show(i)) {
        return false;
    }
    // The walk above fires onStepComplete for the loops before the last, and the last one's fires
    // below: 3 loops played through give 2 + 1.
    const bool final = record.loops >= 0 && loop >= record.loops - 1 && position >= record.duration;
    if (!final || !forward || record.finished) {
        // Stays finished only while it remains at the end. Moving away clears the flag, so
        // reaching the end again completes it again.
        record.finished = record.finished && final;
        return Fire(i, &Detail::TweenExtras::onUpdate, "update");
    }
    return Fire(i, &Detail::TweenExtras::onUpdate, "update") &&
           Fire(i, &Detail::TweenExtras::onStepComplete, "step complete") && Finish(i);
}

bool TweenManager::Show(uint32_t i) {
    const Record& record = records[i];
    if (record.kind == TweenKind::Sequence) {
        return MoveChildren(i, Backward(record) ? record.duration - record.position : record.position);
    }
    return Write(i, ValueAt(record));
}

bool TweenManager::Write(uint32_t i, const glm::vec4& value) {
    Object* target = records[i].target.TryGet();
    if (!target) {
        Silence(i, Outcome::Dropped);
        return false;
    }
    return Write(i, *target, value);
}

// Taken directly by Update, which has already looked up the target. A setter that throws ends the
// tween's work as failed instead of throwing again every frame.
bool TweenManager::Write(uint32_t i, Object& target, const glm::vec4& value) {
    Record& record = records[i];
    const uint32_t generation = record.generation;
    const uint32_t epoch = record.epoch;
    try {
        record.accessor.Set(target, value);
    } catch (const std::exception& error) {
        Log::Error("a tween could not set its value: {}", error.what());
        Silence(i, Outcome::Failed);
        return false;
    } catch (...) {
        Log::Error("a tween could not set its value");
        Silence(i, Outcome::Failed);
        return false;
    }
    return Same(i, generation, epoch);
}

bool TweenManager::MoveChildren(uint32_t s, float local) {
    Record& sequence = records[s];
    // Before the first showing `shownAt` is Before, so rewinding a sequence not yet shown does
    // nothing.
    if (local == sequence.shownAt) {
        return true;
    }
    const bool forward = local > sequence.shownAt;
    sequence.shownAt = local;
    if (!sequence.extras) {
        return true;
    }
    const uint32_t generation = sequence.generation;
    const uint32_t epoch = sequence.epoch;
    // Forward, earlier children go first so that a later one reads what they left; backward, the reverse.
    const std::vector<uint32_t>& children = sequence.extras->children;
    const size_t count = children.size();
    for (size_t n = 0; n < count; ++n) {
        MoveChild(children[forward ? n : count - 1 - n], local);
        // A child's setter or callback may have killed or moved the sequence, and the remaining
        // children must not be placed for an outdated time.
        if (!Same(s, generation, epoch)) {
            return false;
        }
    }
    return true;
}

void TweenManager::MoveChild(uint32_t c, float sequenceLocal) {
    Record& child = records[c];
    if (!child.alive || child.silenced) {
        return;
    }
    // Marked without a message; the check above skips it from then on.
    if (child.kind != TweenKind::Sequence && !child.target) {
        child.silenced = true;
        return;
    }
    const float local = sequenceLocal - child.begin;
    if (local < 0) {
        // Rewound once on crossing back over its beginning, not again for each earlier time.
        if (child.lastLocal != Detail::Before) {
            child.lastLocal = Detail::Before;
            Rewind(c);
        }
        return;
    }
    // A child beginning at 2 with a span of 3 is held at 3 when the sequence reaches 7. The next
    // time gives 3 again and returns below, so a child at its end writes no more.
    const float clamped = std::min(local, child.Span());
    if (clamped == child.lastLocal) {
        return;
    }
    if (!child.begun && !Begin(c)) {
        return;
    }
    child.lastLocal = clamped;
    int32_t loop = 0;
    float position = 0;
    // Counted from loop 0, since `clamped` covers the child's whole span, whereas Step counts from
    // the current loop.
    Land(child, 0, clamped, loop, position);
    MoveTo(c, loop, position);
}

void TweenManager::Rewind(uint32_t i) {
    Record& record = records[i];
    record.completedLoops = 0;
    record.position = 0;
    record.finished = false;
    record.begun = false;
    // A start value that was not read cannot be put back, and nothing has been written yet.
    if (!record.startRead) {
        return;
    }
    if (record.kind == TweenKind::Sequence) {
        MoveChildren(i, Detail::Before);
    } else {
        Write(i, record.start);
    }
}

bool TweenManager::Finish(uint32_t i) {
    records[i].finished = true;
    if (!Fire(i, &Detail::TweenExtras::onComplete, "complete")) {
        return false;
    }
    Resolve(i, true);
    // A nested tween stays alive, as its sequence may loop or run back over it. A top-level one is
    // retired, and false tells the callers to leave it alone.
    if (records[i].Nested()) {
        return true;
    }
    Retire(i, Outcome::Completed);
    return false;
}

bool TweenManager::Call(uint32_t i, Slot slot, const char* name) {
    Record& record = records[i];
    const uint32_t generation = record.generation;
    const uint32_t epoch = record.epoch;
    // Taken out for the call, so that the callback may replace itself.
    Callback call = std::move((*record.extras).*slot);
    (*record.extras).*slot = Callback();
    {
        FlagScope scope(inCallback);
        try {
            // An exception is logged and goes no further; unlike a failing setter, it does not
            // stop the tween.
            call();
        } catch (const std::exception& error) {
            Log::Error("a tween's {} callback failed: {}", name, error.what());
        } catch (...) {
            Log::Error("a tween's {} callback failed", name);
        }
    }
    // Put back only if the slot still belongs to this tween and is empty, so a replacement set by
    // the callback wins. The epoch is left out here: a tween that was merely moved keeps its
    // callback.
    if (record.generation == generation && record.extras && !((*record.extras).*slot)) {
        (*record.extras).*slot = std::move(call);
    }
    return Same(i, generation, epoch);
}

} // namespace Engine

/*
 * Moves a tween to another point of its timeline and takes it through its end. Ending has two
 * stages: MarkDead takes the tween out of use, queues its slot and settles its completion, and
 * Sweep later empties the slot for reuse. Callbacks can run in between and end or restart the same
 * tween, so the code notes the generation beforehand and compares it afterwards. References to
 * records are held across those calls, so records must stay at their addresses when slots are
 * added.
 */
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void TweenManager::Restart(uint32_t i) {
    Record& record = records[i];
    ++record.epoch;
    const uint32_t generation = record.generation;
    Rewind(i);
    // Both tests are needed: the tween may have ended during the rewind, or its slot may already
    // belong to a new, living tween.
    if (!record.alive || record.generation != generation) {
        return;
    }
    // Clearing the time waited makes the delay run again in full.
    record.waited = 0;
    record.playing = true;
}

void TweenManager::Goto(uint32_t i, float seconds) {
    if (!std::isfinite(seconds)) {
        Log::Error("a tween cannot go to {} seconds", seconds);
        return;
    }
    Record& record = records[i];
    ++record.epoch;
    if (!record.begun) {
        // Counts the delay as served, since the target time is measured from its end.
        record.waited = record.delay;
        if (!Begin(i)) {
            return;
        }
    }
    int32_t loop = 0;
    float position = 0;
    // The same reckoning as a step from the very start.
    const int32_t completed = record.completedLoops;
    const float at = std::max(seconds, 0.0f);
    // Splits the time into whole loops and a rest. With a duration of 2 and endless loops, 5
    // seconds gives floor(2.5) = 2 whole loops and a position of 1.
    if (record.duration > 0 && (record.loops < 0 || at < record.Span())) {
        const float whole = std::floor(at / record.duration);
        // Limits the loop so that the cast cannot overflow. The comparison is in double because a
        // float would round 2147483646 up to 2147483648, which no int32_t holds.
        loop = static_cast<int32_t>(std::min<double>(whole, std::numeric_limits<int32_t>::max() - 1));
        // Rounding can leave the rest slightly outside the loop, so it is clamped.
        position = std::clamp(at - whole * record.duration, 0.0f, record.duration);
    } else {
        // Three loops end in loop 2. An endless sequence of no duration has loops - 1 = -2, and
        // there the completed count is used instead.
        loop = std::max(record.loops - 1, completed);
        position = record.duration;
    }
    MoveTo(i, loop, position);
}

void TweenManager::Complete(uint32_t i) {
    Record& record = records[i];
    ++record.epoch;
    if (!record.begun) {
        record.waited = record.delay;
        if (!Begin(i)) {
            return;
        }
    }
    if (record.loops < 0) {
        // Makes an endless tween finite: after 4 completed loops it gets 5, and loop 4, the
        // current one, becomes its last.
        record.loops = record.completedLoops + 1;
    }
    MoveTo(i, record.loops - 1, record.duration);
}

void TweenManager::KillTween(uint32_t i, bool complete) {
    i = Root(i);
    Record& record = records[i];
    // `killing` makes a Kill called from this tween's own callbacks do nothing instead of starting
    // over.
    if (!record.alive || record.killing) {
        return;
    }
    if (!complete) {
        Retire(i, Outcome::Killed);
        return;
    }
    // Set before completing, so that Retire also fires onKill for the Completed outcome, which it
    // otherwise skips.
    record.killing = true;
    const uint32_t generation = record.generation;
    Complete(i);
    // A callback may have set it going again; it ends all the same.
    if (record.alive && record.generation == generation) {
        Retire(i, Outcome::Killed);
    }
}

void TweenManager::Silence(uint32_t i, Outcome outcome) {
    Record& record = records[i];
    if (!record.Nested()) {
        Retire(i, outcome);
        return;
    }
    // Inside a sequence it keeps its place but does nothing more.
    record.silenced = true;
    // Only a failure is settled at once. A dropped tween's completion stays open, and its subject
    // ends the waiting task.
    if (outcome == Outcome::Failed) {
        Resolve(i, false);
    }
}

// Fires onKill while the record is still alive, then marks it dead unless the callback has already
// ended it.
void TweenManager::Retire(uint32_t i, Outcome outcome) {
    Record& record = records[i];
    if (!record.alive) {
        return;
    }
    if (outcome == Outcome::Killed || (outcome == Outcome::Completed && record.killing)) {
        record.killing = true;
        ++record.epoch;
        const uint32_t generation = record.generation;
        Fire(i, &Detail::TweenExtras::onKill, "kill");
        if (!record.alive || record.generation != generation) {
            return;
        }
    }
    MarkDead(i, outcome);
}

void TweenManager::MarkDead(uint32_t i, Outcome outcome) {
    Record& record = records[i];
    if (!record.alive) {
        return;
    }
    // Cleared before the completion is settled, so a handle used by whatever that wakes already
    // finds the tween ended.
    record.alive = false;
    ++record.epoch;
    --live;
    dying.push_back(i);
    if (outcome != Outcome::Dropped) {
        Resolve(i, outcome == Outcome::Completed);
    }
    if (record.extras) {
        for (uint32_t child : record.extras->children) {
            // Children end with their sequence. Silenced ones pass as Dropped, so one that failed
            // earlier is not settled a second time.
            MarkDead(child, records[child].silenced ? Outcome::Dropped : Outcome::Killed);
        }
    }
}

void TweenManager::Resolve(uint32_t i, bool completed) {
    Record& record = records[i];
    // The completion exists only if Completed was called; otherwise there is nobody to tell.
    if (record.extras && record.extras->completion) {
        record.extras->completion->SetResult(completed);
    }
}

void TweenManager::Sweep() {
    if (dying.empty() && !orderChanged) {
        return;
    }
    // The order loses its ended and nested tweens before any slot is given out again.
    std::erase_if(order, [this](uint32_t i) { return !records[i].alive || records[i].Nested(); });
    orderChanged = false;
    // Counted by index with the size read anew each round, because destroying an old record may
    // end more tweens and lengthen the queue.
    for (size_t k = 0; k < dying.size(); ++k) {
        const uint32_t i = dying[k];
        if (records[i].kind != Detail::TweenKind::Sequence) {
            std::erase(additive, i);
        }
        // The old record dies last: what its callbacks held may run code that makes tweens.
        Record old = std::move(records[i]);
        records[i] = Record();
        // The emptied record would lose its count, so the generation is carried over and raised,
        // which makes old handles to this slot fail.
        records[i].generation = old.generation + 1;
        freeSlots.push_back(i);
    }
    dying.clear();
}

} // namespace Engine

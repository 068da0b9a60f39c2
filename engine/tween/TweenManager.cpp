/*
 * Creates tweens and sequences in reusable slots, finds them again for their handles, lays out
 * sequence timelines and kills tweens by target. Allocate takes a freed slot or adds one, and the
 * index and generation it leaves there become the handle that Find later checks. Place links a
 * child to its sequence through the child's parent and the sequence's sorted list of children;
 * Root follows the parents back up. A sequence's duration is built up by Place and AddInterval, so
 * both refuse changes once it has played or been nested.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Null when no application is current, so callers must test the result.
TweenManager* TweenManager::OfRunningApplication() {
    Application* application = Application::Current();
    return application ? application->FindService<TweenManager>() : nullptr;
}
namespace {

/// An object that is destroyed from the start: the subject of completions whose target is already gone.
class GoneObject : public Object {
public:
    // The manager makes one of these at construction and keeps it for Tween::Completed.
    GoneObject() { MarkDestroyed(); }
};

bool IsSeconds(float value) {
    return std::isfinite(value) && value >= 0;
}

} // namespace

TweenManager::TweenManager(uint64_t seed) : gone(Make<GoneObject>()), random(seed) {}

TweenManager::~TweenManager() {
    // The run is over: tasks still waiting learn that their tweens never completed.
    for (uint32_t i = 0; i < records.Size(); ++i) {
        // Tweens already ended were dealt with in MarkDead. Only results are set here; no kill
        // callbacks run.
        if (records[i].alive) {
            Resolve(i, false);
        }
    }
}

Tween TweenManager::Create(Detail::TweenKind kind, Object& target, TweenAccessor accessor, const glm::vec4& end,
                           float duration) {
    // Both references are made before a slot is taken, so a failure in making them cannot leave a
    // living tween without a target.
    Ref<TweenManager> self(this);
    Ref<Object> held(target);
    const uint32_t i = Allocate(kind, duration);
    Record& record = records[i];
    record.target = std::move(held);
    record.accessor = std::move(accessor);
    // A Value tween stores where it ends, the other kinds an amount of change and a random seed.
    // Only those kinds draw from the generator, so creating Value tweens does not shift the seeds
    // that follow.
    if (kind == Detail::TweenKind::Value) {
        record.end = end;
    } else {
        record.change = end;
        record.seed = static_cast<uint32_t>(random.Next());
    }
    return Tween(std::move(self), i, record.generation);
}

void TweenManager::SetShape(const Tween& tween, int vibrato, float elasticity) {
    // Indexes the slot without checking the generation, so the handle must be a living one from
    // this manager.
    Record& record = records[tween.index];
    if (vibrato < 1) {
        Log::Error("a punch or shake needs a vibrato of 1 or more, not {}; it uses 1", vibrato);
        vibrato = 1;
    }
    // Written as a negated range so that NaN, which fails every comparison, is caught as well.
    if (!(elasticity >= 0 && elasticity <= 1)) {
        Log::Error("a punch's elasticity must be between 0 and 1, not {}; it uses 1", elasticity);
        elasticity = 1;
    }
    record.vibrato = vibrato;
    record.elasticity = elasticity;
}

Sequence TweenManager::MakeSequence() {
    Ref<TweenManager> self(this);
    const uint32_t i = Allocate(Detail::TweenKind::Sequence, 0);
    // The extras hold the children and the last placed time that Place works with.
    records[i].Extras();
    return Sequence(std::move(self), i, records[i].generation);
}

uint32_t TweenManager::Allocate(Detail::TweenKind kind, float duration) {
    if (!IsSeconds(duration)) {
        Log::Error("a tween's duration must be a finite number of seconds, not {}; it uses 0", duration);
        // A bad duration still yields a tween, one of no length, so the caller gets a working
        // handle.
        duration = 0;
    }
    uint32_t i = 0;
    if (!freeSlots.empty()) {
        i = freeSlots.back();
        freeSlots.pop_back();
    } else {
        // The lists below reserve for the capacity, not the size, so they need to grow only when
        // the records themselves do.
        i = records.Add();
        // Ending tweens must never grow these in the middle of a frame.
        freeSlots.reserve(records.Capacity());
        dying.reserve(records.Capacity());
    }
    Record& record = records[i];
    record.alive = true;
    record.kind = kind;
    record.duration = duration;
    // New tweens start out in the order even if they are nested later; Sweep takes nested ones
    // out.
    order.push_back(i);
    ++live;
    return i;
}

// An ended tween fails on `alive` until Sweep, and on the generation after it, even when its slot
// is in use again.
TweenManager::Record* TweenManager::Find(uint32_t index, uint32_t generation) {
    if (index >= records.Size()) {
        return nullptr;
    }
    Record& record = records[index];
    return record.alive && record.generation == generation ? &record : nullptr;
}

// Gives the index itself for a tween outside a sequence. The climb ends because Place refuses a
// nested owner, a nested child and a sequence put in itself, so parents cannot form a circle.
uint32_t TweenManager::Root(uint32_t index) const {
    while (records[index].Nested()) {
        index = records[index].parent;
    }
    return index;
}

// Checks both sides before linking anything, so a refused call leaves the sequence as it was.
void TweenManager::Place(uint32_t sequence, uint32_t generation, const Tween& tween, Placement placement,
                         float seconds) {
    Record* owner = Find(sequence, generation);
    if (!owner) {
        Log::Error("a tween was added to a sequence that has ended");
        return;
    }
    if (owner->begun || owner->stepped || owner->Nested()) {
        Log::Error("a sequence cannot change once it has played or been put in another");
        return;
    }
    // An index means something only in its own manager; in another it could match an unrelated
    // tween.
    Record* child = tween.manager.TryGet() == this ? Find(tween.index, tween.generation) : nullptr;
    if (!child) {
        Log::Error("a tween that has ended, or belongs to another manager, cannot be added to a sequence");
        return;
    }
    if (tween.index == sequence) {
        Log::Error("a sequence cannot hold itself");
        return;
    }
    if (child->Nested()) {
        Log::Error("a tween is already in a sequence");
        return;
    }
    if (child->stepped || child->begun) {
        Log::Error("a tween that has played cannot be added to a sequence");
        return;
    }
    // Must come before the span is taken below, since a sequence needs children of finite length.
    if (child->loops < 0) {
        Log::Error("a tween that loops forever cannot be in a sequence; it plays once");
        child->loops = 1;
    }
    if (placement == Placement::Insert && !IsSeconds(seconds)) {
        Log::Error("a tween cannot be inserted at {} seconds; it goes in at 0", seconds);
        seconds = 0;
    }
    // In a sequence 2 seconds long, appending a tween with a delay of 0.5 and a span of 1 gives at
    // = 2, a begin of 2.5 and a new duration of 3.5. A Join after it starts from 2, before the
    // delay, and adds its own.
    const float at = placement == Placement::Append ? owner->duration
                     : placement == Placement::Join ? owner->Extras().lastPlaced
                                                    : seconds;
    child->parent = sequence;
    child->begin = at + child->delay;
    // Tells Sweep to take the child out of the order even if no tween has ended.
    orderChanged = true;
    const float childEnd = child->begin + child->Span();
    const float childBegin = child->begin;

    Detail::TweenExtras& extras = owner->Extras();
    extras.lastPlaced = at;
    // Keeps children sorted by begin time, with equal times in the order they were placed: a new
    // child at 1 among 0, 1, 1 goes last.
    auto place = std::upper_bound(extras.children.begin(), extras.children.end(), childBegin,
                                  [this](float begin, uint32_t other) { return begin < records[other].begin; });
    extras.children.insert(place, tween.index);
    // A tween inserted early does not shorten the sequence: ending at 1.5 in one of 4 seconds, it
    // leaves 4.
    owner->duration = std::max(owner->duration, childEnd);
}

void TweenManager::AddInterval(uint32_t sequence, uint32_t generation, float seconds) {
    Record* owner = Find(sequence, generation);
    if (!owner) {
        Log::Error("an interval was added to a sequence that has ended");
        return;
    }
    if (owner->begun || owner->stepped || owner->Nested()) {
        Log::Error("a sequence cannot change once it has played or been put in another");
        return;
    }
    if (!IsSeconds(seconds)) {
        Log::Error("an interval must be a finite number of seconds, not {}", seconds);
        return;
    }
    // Only the length grows. After 1 second is added to 3, the next Append goes in at 4, while
    // Join still uses the start of the last placed tween.
    owner->duration += seconds;
}

// Compares targets by identity, which also finds tweens whose target is already destroyed. Returns
// the kills asked for, without those dropped silently.
int TweenManager::Kill(const Object& target, bool complete) {
    const void* identity = &target;
    int killed = 0;
    // Tweens made by the callbacks of those it kills are left alone.
    const uint32_t count = records.Size();
    for (uint32_t i = 0; i < count; ++i) {
        const Record& record = records[i];
        // Sequences have no target of their own and are reached through their children. `alive` is
        // read anew for each slot, because one kill can end many tweens.
        if (!record.alive || record.kind == Detail::TweenKind::Sequence || record.target.Identity() != identity) {
            continue;
        }
        const uint32_t root = Root(i);
        if (!record.target) {
            // Its target is gone already: it ends as silently as it would have.
            Silence(i, Outcome::Dropped);
            continue;
        }
        // Ends the whole sequence around the tween, including children that animate other targets.
        // Its remaining children are then dead and skipped, so they do not add to the count.
        KillTween(root, complete);
        ++killed;
    }
    return killed;
}

} // namespace Engine

#pragma once

#include "engine/core/Completion.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAccessor.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

/// How a tween plays again: from its start, back and forth, or on from where the last loop ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

inline auto DescribeEnum(LoopType) {
    return std::array{std::pair{"Restart", LoopType::Restart}, std::pair{"Yoyo", LoopType::Yoyo},
                      std::pair{"Incremental", LoopType::Incremental}};
}

namespace Detail {

enum class TweenKind : uint8_t { Value, Punch, Shake, Sequence };

inline constexpr uint32_t NoParent = std::numeric_limits<uint32_t>::max();
/// A place in a sequence before everything in it: where a child stands until the sequence reaches it.
inline constexpr float Before = -std::numeric_limits<float>::infinity();

/// What few tweens have, kept apart so that the records the frame walks over stay small.
struct TweenExtras {
    Delegate<void()> onStart;
    Delegate<void()> onUpdate;
    Delegate<void()> onStepComplete;
    Delegate<void()> onComplete;
    Delegate<void()> onKill;
    std::optional<Completion<bool>> completion;
    /// A sequence's children, by the time they begin and then in the order they were added.
    std::vector<uint32_t> children;
    /// Where the last child was placed, for Join.
    float lastPlaced = 0;
};

/// One tween or sequence in its manager's pool, found by index and told apart from earlier users of the slot by
/// its generation. What a frame reads comes first, in the first three cache lines.
struct alignas(64) TweenRecord {
    float duration = 0;
    /// Seconds into the current loop.
    float position = 0;
    float timeScale = 1;
    int32_t loops = 1;
    int32_t completedLoops = 0;
    uint32_t generation = 0;
    /// Changed by every control that moves or ends the tween, so that work under way on it stops.
    uint32_t epoch = 0;
    uint32_t parent = NoParent;
    Ease ease = DefaultEase;
    LoopType loopType = LoopType::Restart;
    TweenKind kind = TweenKind::Value;
    bool alive = false;
    bool playing = true;
    bool unscaled = false;
    bool stepped = false;
    bool begun = false;
    bool startRead = false;
    bool finished = false;
    bool silenced = false;
    bool killing = false;
    std::shared_ptr<const AnimationCurve> curve;

    /// The start value, or a punch's or shake's rest value.
    glm::vec4 start{0};
    /// End minus start, or a punch's or shake's size.
    glm::vec4 change{0};
    Ref<Object> target;
    std::unique_ptr<TweenExtras> extras;

    TweenAccessor accessor;

    glm::vec4 end{0};
    float delay = 0;
    float waited = 0;
    /// In a sequence: where it begins there, its delay included, and where it was last shown.
    float begin = 0;
    float lastLocal = Before;
    /// For a sequence: the time its children were last shown at.
    float shownAt = Before;
    float elasticity = 1;
    int32_t vibrato = 10;
    uint32_t seed = 0;

    TweenExtras& Extras() {
        if (!extras) {
            extras = std::make_unique<TweenExtras>();
        }
        return *extras;
    }
    bool Nested() const { return parent != NoParent; }
    /// All its loops, or infinity for a tween that loops forever.
    float Span() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
};

} // namespace Detail
} // namespace Engine

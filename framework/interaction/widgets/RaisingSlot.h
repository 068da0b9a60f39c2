#pragma once

#include "engine/core/Ref.h"
#include "framework/core/RunState.h"

namespace OrlimGame {

/// The run's one "object raising its events now" for a kind of widget. The slot holds its object weakly, and a
/// scope fills it and gives it back on every way out, a raised error included, so it never outlives the raise: a
/// raise nested inside another's leaves the outer one current again.
template <typename T>
class RaisingSlot {
    struct Holder {
        Engine::Ref<T> current;
    };

public:
    static Engine::Ref<T> Current() {
        auto holder = Find();
        return holder ? holder->current : Engine::Ref<T>();
    }

    class Scope {
    public:
        explicit Scope(T& raiser) : holder(Find()) {
            if (holder) {
                outer = holder->current;
                holder->current = Engine::Ref<T>(&raiser);
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            if (holder) {
                holder->current = outer;
            }
        }

    private:
        std::shared_ptr<Holder> holder;
        Engine::Ref<T> outer;
    };

private:
    static std::shared_ptr<Holder> Find() {
        RunState* state = RunState::Find();
        return state ? state->Single<Holder>() : nullptr;
    }
};

} // namespace OrlimGame

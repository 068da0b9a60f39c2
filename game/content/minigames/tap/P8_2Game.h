#pragma once

#include "engine/core/Ref.h"
#include "game/content/minigames/tap/SequenceLock.h"

namespace Engine {
class Skeleton;
}

namespace Quarrow {

/// A stone of the well lock: a click shakes it and posts its number.
class P8_2Btn : public ClickableGameItem {
public:
    int Number = 0;

    static void Describe(Engine::TypeBuilder<P8_2Btn>& type);

protected:
    void OnClicked() override;
};

/// The well's stone lock; a wrong sequence plays its skeleton's "get_in".
class P8_2Game : public SequenceLock {
public:
    struct EventName {
        static constexpr const char* OnBtnDown = "OnBtnDown";
    };

    Engine::Ref<Engine::Skeleton> anim;

    static void Describe(Engine::TypeBuilder<P8_2Game>& type);

protected:
    const char* ButtonEvent() const override { return EventName::OnBtnDown; }
    void PlayFailure() override;
};

} // namespace Quarrow

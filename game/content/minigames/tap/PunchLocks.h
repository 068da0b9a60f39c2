#pragma once

#include "game/content/minigames/tap/SequenceLock.h"

namespace Quarrow {

/// A button of the box lock: a press knocks it down and posts its number.
class D3_btn : public ClickableGameItem {
public:
    int number = 0;

    static void Describe(Engine::TypeBuilder<D3_btn>& type);

protected:
    void OnClickDown() override;
};

/// The box's number lock; a wrong sequence shakes it.
class D3_boxGame : public SequenceLock {
public:
    struct EventName {
        static constexpr const char* OnBtnDown = "D3_boxGame_OnBtnDown";
    };

    static void Describe(Engine::TypeBuilder<D3_boxGame>& type);

protected:
    const char* ButtonEvent() const override { return EventName::OnBtnDown; }
    void PlayFailure() override { ShakeLock(); }
};

/// A button of the studio door's lock: a press knocks it down and posts its number.
class P2Btn : public ClickableGameItem {
public:
    int number = 0;

    static void Describe(Engine::TypeBuilder<P2Btn>& type);

protected:
    void OnClickDown() override;
};

/// The studio door's number lock; a wrong sequence shakes it.
class P2DoorGame : public SequenceLock {
public:
    struct EventName {
        static constexpr const char* OnBtnDown = "OnBtnDown";
    };

    static void Describe(Engine::TypeBuilder<P2DoorGame>& type);

protected:
    const char* ButtonEvent() const override { return EventName::OnBtnDown; }
    void PlayFailure() override { ShakeLock(); }
};

} // namespace Quarrow

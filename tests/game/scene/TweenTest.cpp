/*
 * Plays the scene's tweens through the fixture's frame loop and compares colours, scales,
 * positions and camera size at chosen times. Time is counted in frames of 0.1 s, so Frames(5) is
 * half a second, and the counts leave a margin around a tween's end. An end shows in the value
 * reached, in a trigger's journal entry or in a callback. Chained tweens hand over through
 * onComplete, so playing the first one drives the rest.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/scene/tweens/TweenAlpha.h"
#include "game/core/scene/tweens/TweenCameraOrthoSize.h"
#include "game/core/scene/tweens/TweenTransform.h"
#include "game/core/scene/tweens/TweenWait.h"
#include "game/core/utility/GameUtility.h"
#include "tests/game/scene/SceneFixture.h"

#include <cstdlib>

using namespace Quarrow;
using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Tweens : Testing::SceneFixture {};

TEST_F(Tweens, AnAlphaFadeReachesEveryDrawerBelowItsTargetAndSkipsOneDestroyedMeanwhile) {
    auto lamp = Object("Lamp");
    auto shade = lamp->AddComponent<Engine::SpriteRenderer>();
    shade->SetColor({0.8f, 0.5f, 0.2f, 1});
    auto glow = Object("Glow", lamp);
    glow->SetActive(false);
    auto halo = glow->AddComponent<Engine::SpriteRenderer>();
    auto flame = Object("Flame", lamp)->AddComponent<Engine::Skeleton>();
    auto holder = Object("Fader");
    // The fader gathers its target's drawers when it wakes, so the target is set while the holder
    // is inactive.
    holder->SetActive(false);
    auto fade = holder->AddComponent<TweenAlpha>();
    fade->target = lamp;
    fade->startValue = 1;
    fade->endValue = 0;
    fade->duration = 0;
    holder->SetActive(true);
    // Two sprites and the skeleton make three; the skeleton also stands in a list of its own.
    ASSERT_EQ(fade->_renderers.size(), 3u) << "inactive drawers count too";
    ASSERT_EQ(fade->_skeletonRenderers.size(), 1u);

    fade->Play();
    Frames(2);
    EXPECT_EQ(shade->MaterialColor().a, 0);
    EXPECT_EQ(halo->MaterialColor().a, 0);
    EXPECT_EQ(flame->GetColor().a, 0);
    EXPECT_EQ(shade->GetColor(), Engine::Color(0.8f, 0.5f, 0.2f, 1)) << "the tint is left alone";

    fade->startValue = 0;
    fade->endValue = 1;
    fade->duration = 1;
    fade->Play();
    // The glow goes while the one-second fade runs, leaving its halo among the drawers gathered
    // earlier. The fade must pass over it and still bring the others to 1 within 1.2 s of frames.
    app.GetWorld().DestroyNow(*glow);
    Frames(12);
    EXPECT_EQ(shade->MaterialColor().a, 1);
    EXPECT_EQ(flame->GetColor().a, 1);
}

TEST_F(Tweens, AScaleOfTwoBackAndForthLoopsEndsAtItsStartAndFinishesOnce) {
    auto bell = Object("Bell");
    auto scale = Object("Swell")->AddComponent<TweenScale>();
    scale->target = bell;
    scale->from = glm::vec3(1);
    scale->to = glm::vec3(2);
    scale->duration = 0.5f;
    scale->isLoop = true;
    // Two Yoyo loops of 0.5 s go from 1 to 2 and back to 1, 1 s in all. The checks fall at 0.6 s,
    // on the way back, and at 1.6 s, after the end.
    scale->loopTimes = 2;
    scale->loopType = Engine::LoopType::Yoyo;
    scale->OnFinish = {Trigger("rang")};
    scale->Play();
    Frames(6);
    EXPECT_GT(bell->LocalScale().x, 1.0f) << "half way back";
    Frames(10);
    EXPECT_EQ(bell->LocalScale(), glm::vec3(1));
    EXPECT_THAT(Heard(), ElementsAre("rang on"));
}

TEST_F(Tweens, AChainMovesWaitsAndMovesAgainAndACallbackIsHeldOnce) {
    auto wren = Object("Wren");
    wren->SetPosition({1, 1, 0});
    auto chain = Object("Chain");
    auto hop = chain->AddComponent<TweenPosition>();
    auto rest = chain->AddComponent<TweenWait>();
    auto back = chain->AddComponent<TweenPosition>();
    hop->target = wren;
    hop->targetPosition = {4, 2, 0};
    hop->duration = 0.3f;
    // The hop takes 0.3 s, the rest 1 s and the return 0.3 s, about 1.6 s in all. The checks at
    // 0.5 s, 1.1 s and 2.1 s fall after the hop, within the rest and after the return.
    hop->onComplete = rest;
    rest->waitTime = 1;
    rest->onComplete = back;
    back->target = wren;
    back->targetPosition = {1, 1, 0};
    // The wren has no parent, so its local position equals its world position.
    back->localPosition = true;
    back->duration = 0.3f;

    int landed = 0;
    TweenBase::Callback count([&landed] { ++landed; });
    // The two plays complete separately: one callback held once, times two completions, gives 2,
    // where a callback held twice would give 4.
    hop->Play(count);
    hop->Play(count);
    Frames(5);
    EXPECT_EQ(wren->Position(), glm::vec3(4, 2, 0));
    EXPECT_EQ(landed, 2) << "two plays, one callback held once: once per completion";
    Frames(6);
    EXPECT_EQ(wren->Position(), glm::vec3(4, 2, 0)) << "still resting";
    Frames(10);
    EXPECT_EQ(wren->Position(), glm::vec3(1, 1, 0));
}

TEST_F(Tweens, AWaitWhoseObjectIsDestroyedPlaysNothingNextButGoesOnWhileSwitchedOff) {
    auto wren = Object("Wren");
    auto first = Object("First");
    auto wait = first->AddComponent<TweenWait>();
    auto move = Object("Move")->AddComponent<TweenPosition>();
    move->target = wren;
    move->targetPosition = {3, 0, 0};
    move->duration = 0;
    wait->waitTime = 0.5f;
    wait->onComplete = move;
    wait->Play();
    first->SetActive(false);
    Frames(8);
    EXPECT_EQ(wren->Position(), glm::vec3(3, 0, 0)) << "a switched-off wait still ends";

    wren->SetPosition({0, 0, 0});
    first->SetActive(true);
    wait->Play();
    Frames(2);
    // The wait is destroyed 0.2 s into its 0.5 s. The 0.8 s that follow would show the move if the
    // wait still ended.
    app.GetWorld().DestroyNow(*first);
    Frames(8);
    EXPECT_EQ(wren->Position(), glm::vec3(0, 0, 0));
}

TEST_F(Tweens, APlayTriggerPlaysItsTweensEachTimeItTurnsOnAndWhenPlayedDirectly) {
    auto wren = Object("Wren");
    auto move = Object("Move")->AddComponent<TweenPosition>();
    move->target = wren;
    move->targetPosition = {2, 0, 0};
    move->duration = 0;
    auto trigger = Object("Play")->AddComponent<TweenPlayTrigger>();
    // The null entry must be skipped without a logged error, which the last check of this test
    // covers.
    trigger->tweens = {move, nullptr};
    for (int round = 0; round < 2; ++round) {
        wren->SetPosition({0, 0, 0});
        // The second round turns on a trigger that is on already, and its tweens play again all
        // the same.
        trigger->TurnOn();
        Frames(2);
        EXPECT_EQ(wren->Position(), glm::vec3(2, 0, 0)) << "round " << round;
    }
    wren->SetPosition({0, 0, 0});
    trigger->TurnOff();
    trigger->Play();
    Frames(2);
    EXPECT_EQ(wren->Position(), glm::vec3(2, 0, 0));
    EXPECT_FALSE(trigger->IsTurnOn());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Tweens, ACameraZoomReachesItsSizeOrTheRecordedOneAndThenTurnsItsTriggersOn) {
    // The scene camera is found among the cameras that the renderer knows.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto window = Engine::Window::Open(Engine::WindowOptions{}, error);
    ASSERT_TRUE(window) << error;
    app.AddService(std::make_shared<Engine::Renderer>(window, glm::vec2(1920, 1080)));
    auto holder = Object("Main Camera");
    holder->SetTag("MainCamera");
    auto camera = holder->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(12.1f);
    // The recorded 10.8 differs from the camera's starting 12.1, so the second zoom can show which
    // of them it returns to.
    GameUtility::SetCameraPreferredOrthoSize(10.8f);
    auto zoom = Object("Zoom")->AddComponent<TweenCameraOrthoSize>();
    zoom->value = 8;
    zoom->duration = 0.3f;
    zoom->OnFinish = {Trigger("near")};
    zoom->Play();
    Frames(5);
    EXPECT_EQ(camera->OrthographicSize(), 8);
    EXPECT_THAT(Heard(), ElementsAre("near on"));

    // With toDefault on, the value of 8 gives way to the recorded size. Heard empties the journal,
    // so the second "near on" belongs to this play.
    zoom->toDefault = true;
    zoom->Play();
    Frames(5);
    EXPECT_EQ(camera->OrthographicSize(), 10.8f);
    EXPECT_THAT(Heard(), ElementsAre("near on"));
}

} // namespace

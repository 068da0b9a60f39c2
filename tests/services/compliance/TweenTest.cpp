#include "KitRun.h"
#include "engine/ui/CanvasGroup.h"
#include "services/compliance/tween/AntiTweenAlpha.h"
#include "services/compliance/tween/AntiTweenMath.h"
#include "services/compliance/tween/AntiTweenPosition.h"

#include <gmock/gmock.h>

using namespace OrlimGame::AntiAddiction;
using ComplianceTesting::KitRun;

namespace {

TEST(AntiTweenMathTest, EasesMeetTheirEndsAndKnownPoints) {
    for (int method = 0; method <= static_cast<int>(AntiEaseMethod::easeInOutElastic); ++method) {
        auto ease = static_cast<AntiEaseMethod>(method);
        auto function = AntiTweenMath::GetEasingFunction(ease);
        ASSERT_TRUE(function) << method;
        // The exponential eases are Penner's without special cases, so they miss their ends by 2^-10.
        const bool expo = ease == AntiEaseMethod::easeInExpo || ease == AntiEaseMethod::easeOutExpo ||
                          ease == AntiEaseMethod::easeInOutExpo;
        const float slack = expo ? 0.002f : 1e-5f;
        EXPECT_NEAR((*function)(2, 6, 0), 2, slack * 4) << method;
        EXPECT_NEAR((*function)(2, 6, 1), 6, slack * 4) << method;
    }
    EXPECT_FALSE(AntiTweenMath::GetEasingFunction(static_cast<AntiEaseMethod>(32)));

    struct Point {
        AntiEaseMethod ease;
        float at;
        float value;
    };
    for (const Point& point : {
             Point{AntiEaseMethod::easeInQuad, 0.5f, 0.25f}, Point{AntiEaseMethod::easeOutQuad, 0.5f, 0.75f},
             Point{AntiEaseMethod::easeInOutCubic, 0.25f, 0.0625f},
             Point{AntiEaseMethod::easeOutBounce, 0.5f, 0.765625f},
             Point{AntiEaseMethod::easeInBack, 0.5f, -0.0876975f}, Point{AntiEaseMethod::easeInExpo, 0, 0.0009765625f},
             Point{AntiEaseMethod::linear, 1.5f, 1},
             Point{AntiEaseMethod::easeOutElastic, 0.075f, 1}, // a quarter period: the swing crosses the end
         }) {
        EXPECT_NEAR(AntiTweenMath::Ease(point.ease, 0, 1, point.at), point.value, 1e-5f)
            << static_cast<int>(point.ease) << " at " << point.at;
    }
    EXPECT_GT(AntiTweenMath::Ease(AntiEaseMethod::easeOutBack, 0, 1, 0.7f), 1) << "back overshoots";

    EXPECT_FLOAT_EQ(AntiTweenMath::clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(AntiTweenMath::clerp(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(AntiTweenMath::punch(2, 0), 0);
    EXPECT_FLOAT_EQ(AntiTweenMath::punch(2, 1), 0);
    EXPECT_FLOAT_EQ(AntiTweenMath::spring(0, 4, 1), 4);
    EXPECT_EQ(AntiTweenMath::GetValueFromFactor(0, 3, 0.5f), 1) << "truncated";
    EXPECT_FLOAT_EQ(AntiTweenMath::GetValueFromFactor(0.0f, 2.0f, 1.5f), 3) << "not clamped";
    Engine::Color faded =
        AntiTweenMath::GetValueFromFactor(Engine::Color{1, 0, 0, 1}, Engine::Color{0, 0, 1, 0}, 0.5f, true);
    EXPECT_EQ(faded, (Engine::Color{1, 0, 0, 0.5f}));
    Engine::AnimationCurve steep{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}}};
    EXPECT_FLOAT_EQ(AntiTweenMath::EaseAnimationCurve(steep).Evaluate(5, 9, 0.5f), 1) << "start and end don't enter";
}

struct AntiTweens : testing::Test {
    KitRun run;
    Engine::Ref<Engine::SceneObject> object = run.app.GetWorld().CreateObject("Mover");
    int finished = 0;

    /// Steps of a tenth of a second.
    void Tenths(int count) { run.Frames(count, 0.1f); }
};

TEST_F(AntiTweens, ADurationOfZeroEndsAtOnceAndCallsItsListenersOnce) {
    auto tween = AntiTweener::Begin<AntiTweenPosition>(*object, 0);
    tween->to = {4, 0, 0};
    tween->SetOnFinished(Engine::Delegate<void()>([this] { ++finished; }));
    Tenths(3);
    EXPECT_EQ(object->LocalPosition(), glm::vec3(4, 0, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->Enabled());

    auto jump = AntiTweenPosition::Begin(*object, 0, {1, 2, 0});
    EXPECT_EQ(jump.TryGet(), tween.TryGet()) << "the tween of group 0 is reused";
    EXPECT_EQ(object->LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_FALSE(jump->Enabled());
}

TEST_F(AntiTweens, ADelayHoldsTheStartAndRunsAgainAfterReenabling) {
    auto tween = AntiTweenPosition::Begin(*object, 1, {10, 0, 0});
    tween->SetDelay(0.5f);
    Tenths(4); // its start sets the delay up, and 0.4 s pass
    EXPECT_EQ(object->LocalPosition().x, 0);
    Tenths(3);
    EXPECT_GT(object->LocalPosition().x, 0);
    EXPECT_LT(object->LocalPosition().x, 5);
    const float reached = object->LocalPosition().x;

    tween->DeActive();
    EXPECT_FALSE(tween->Enabled()) << "DeActive disables the tween";
    tween->Active();
    Tenths(4);
    EXPECT_FLOAT_EQ(object->LocalPosition().x, reached) << "the delay runs again";
    Tenths(12);
    EXPECT_EQ(object->LocalPosition().x, 10);
    EXPECT_FALSE(tween->Enabled());
}

TEST_F(AntiTweens, PingPongTurnsBackAtItsEnd) {
    // A tenth of a second is a quarter of a pass.
    auto tween = AntiTweenPosition::Begin(*object, 0.4f, {8, 0, 0});
    tween->SetLoopType(AntiTweener::Style::PingPong);
    Tenths(1);
    tween->SetTweenFactor(1);
    tween->Pause();
    Tenths(1);
    EXPECT_TRUE(tween->IsPause());
    EXPECT_EQ(tween->tweenFactor(), 1);
    tween->UnPause();
    Tenths(1);
    EXPECT_NEAR(tween->tweenFactor(), 0.75f, 1e-4f);
    EXPECT_NEAR(object->LocalPosition().x, 6, 1e-3f);
    EXPECT_EQ(tween->direction(), AntiTweener::Direction::Reverse);
    EXPECT_TRUE(tween->IsPlaying());
}

TEST_F(AntiTweens, AlphaStopsAtItsEndWherePositionOvershoots) {
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto fade = AntiTweenAlpha::Begin(*object, 0, 0);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(fade->Enabled());

    fade = AntiTweenAlpha::Begin(*object, 1, 1);
    fade->SetEasyType(AntiEaseMethod::easeOutBack);
    auto move = AntiTweenPosition::Begin(*object, 1, {1, 0, 0});
    move->SetEasyType(AntiEaseMethod::easeOutBack);
    float furthest = 0, brightest = 0;
    for (int i = 0; i < 12; ++i) {
        Tenths(1);
        furthest = std::max(furthest, object->LocalPosition().x);
        brightest = std::max(brightest, group->Alpha());
    }
    EXPECT_GT(furthest, 1.05f);
    EXPECT_EQ(object->LocalPosition().x, 1);
    EXPECT_EQ(brightest, 1);
}

TEST_F(AntiTweens, BeginAddsATweenBesideOnesOfAnotherGroup) {
    auto grouped = object->AddComponent<AntiTweenAlpha>();
    grouped->tweenGroup = 3;
    auto begun = AntiTweenAlpha::Begin(*object, 1, 0);
    EXPECT_NE(begun.TryGet(), grouped.TryGet());
    EXPECT_EQ(object->GetComponents<AntiTweenAlpha>().size(), 2u);

    begun->SetAutoKill(true);
    begun->SetOnFinished(Engine::Delegate<void()>([this] { ++finished; }));
    Tenths(15);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(object->GetComponents<AntiTweenAlpha>().size(), 1u) << "killed at its end";
}

TEST_F(AntiTweens, ReverseAndReplayStartFromTheirEnds) {
    auto tween = AntiTweenPosition::Begin(*object, 1, {10, 0, 0});
    Tenths(11);
    EXPECT_EQ(object->LocalPosition().x, 10);
    tween->PlayReverse();
    Tenths(5);
    EXPECT_NEAR(object->LocalPosition().x, 5, 1.01f);
    tween->Replay(true);
    EXPECT_EQ(object->LocalPosition().x, 0) << "replaying starts from the beginning";
    tween->Toggle();
    EXPECT_TRUE(tween->IsForward()) << "a tween at its start toggles forward";
}

} // namespace

#include "KitRun.h"
#include "engine/ui/CanvasGroup.h"
#include "services/compliance/tween/AntiTweenAlpha.h"
#include "services/compliance/tween/AntiTweenMath.h"
#include "services/compliance/tween/AntiTweenPosition.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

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

TEST(AntiTweenMathTest, EasesFollowTheirDefinitionsBetweenTheirEnds) {
    // Penner's equations over a unit change and duration, written out here in double.
    using M = AntiEaseMethod;
    const double pi = std::numbers::pi;
    const double s = 1.70158, p = 0.3, phase = p / (2 * pi) * std::asin(1.0);
    auto outBounce = [](double t) {
        if (t < 1 / 2.75) {
            return 7.5625 * t * t;
        }
        if (t < 2 / 2.75) {
            t -= 1.5 / 2.75;
            return 7.5625 * t * t + 0.75;
        }
        if (t < 2.5 / 2.75) {
            t -= 2.25 / 2.75;
            return 7.5625 * t * t + 0.9375;
        }
        t -= 2.625 / 2.75;
        return 7.5625 * t * t + 0.984375;
    };
    auto swing = [&](double t) { return std::sin((t - phase) * 2 * pi / p); };
    const std::vector<std::pair<M, std::function<double(double)>>> definitions{
        {M::easeInQuad, [](double t) { return t * t; }},
        {M::easeOutQuad, [](double t) { return -t * (t - 2); }},
        {M::easeInOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : -0.5 * ((2 * t - 1) * (2 * t - 3) - 1); }},
        {M::easeInCubic, [](double t) { return t * t * t; }},
        {M::easeOutCubic, [](double t) { return std::pow(t - 1, 3) + 1; }},
        {M::easeInOutCubic, [](double t) { return t < 0.5 ? 4 * t * t * t : 0.5 * (std::pow(2 * t - 2, 3) + 2); }},
        {M::easeInQuart, [](double t) { return std::pow(t, 4); }},
        {M::easeOutQuart, [](double t) { return 1 - std::pow(t - 1, 4); }},
        {M::easeInOutQuart, [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 0.5 * std::pow(2 * t - 2, 4); }},
        {M::easeInQuint, [](double t) { return std::pow(t, 5); }},
        {M::easeOutQuint, [](double t) { return std::pow(t - 1, 5) + 1; }},
        {M::easeInOutQuint,
         [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 0.5 * (std::pow(2 * t - 2, 5) + 2); }},
        {M::easeInSine, [&](double t) { return 1 - std::cos(t * pi / 2); }},
        {M::easeOutSine, [&](double t) { return std::sin(t * pi / 2); }},
        {M::easeInOutSine, [&](double t) { return -0.5 * (std::cos(pi * t) - 1); }},
        {M::easeInExpo, [](double t) { return std::pow(2, 10 * (t - 1)); }},
        {M::easeOutExpo, [](double t) { return 1 - std::pow(2, -10 * t); }},
        {M::easeInOutExpo,
         [](double t) {
             return t < 0.5 ? 0.5 * std::pow(2, 10 * (2 * t - 1)) : 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
         }},
        {M::easeInCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
        {M::easeOutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
        {M::easeInOutCirc,
         [](double t) {
             return t < 0.5 ? -0.5 * (std::sqrt(1 - 4 * t * t) - 1) : 0.5 * (std::sqrt(1 - std::pow(2 * t - 2, 2)) + 1);
         }},
        {M::linear, [](double t) { return t; }},
        {M::spring,
         [&](double t) {
             return (std::sin(t * pi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
         }},
        {M::easeInBounce, [&](double t) { return 1 - outBounce(1 - t); }},
        {M::easeOutBounce, outBounce},
        {M::easeInOutBounce,
         [&](double t) { return t < 0.5 ? (1 - outBounce(1 - 2 * t)) * 0.5 : outBounce(2 * t - 1) * 0.5 + 0.5; }},
        {M::easeInBack, [&](double t) { return t * t * ((s + 1) * t - s); }},
        {M::easeOutBack, [&](double t) { return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1; }},
        {M::easeInOutBack,
         [&](double t) {
             const double q = s * 1.525, u = 2 * t;
             return u < 1 ? 0.5 * u * u * ((q + 1) * u - q) : 0.5 * ((u - 2) * (u - 2) * ((q + 1) * (u - 2) + q) + 2);
         }},
        {M::easeInElastic, [&](double t) { return -(std::pow(2, 10 * (t - 1)) * swing(t - 1)); }},
        {M::easeOutElastic, [&](double t) { return std::pow(2, -10 * t) * swing(t) + 1; }},
        {M::easeInOutElastic,
         [&](double t) {
             const double u = 2 * t - 1;
             return u < 0 ? -0.5 * std::pow(2, 10 * u) * swing(u) : 0.5 * std::pow(2, -10 * u) * swing(u) + 1;
         }},
    };
    ASSERT_EQ(definitions.size(), 32u);
    for (const auto& [ease, definition] : definitions) {
        for (double t : {0.1, 0.3, 0.45, 0.5, 0.62, 0.9}) {
            // From 2 to 6, so that the start and the change both enter.
            EXPECT_NEAR(AntiTweenMath::Ease(ease, 2, 6, static_cast<float>(t)), 2 + 4 * definition(t), 4e-4)
                << static_cast<int>(ease) << " at " << t;
        }
    }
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

TEST_F(AntiTweens, ALoopWrapsOnlyForwardAndAOnceTweenEndsWhereItsDirectionLeads) {
    // A tenth of a second is a quarter of a pass.
    auto tween = AntiTweenPosition::Begin(*object, 0.4f, {8, 0, 0});
    tween->SetLoopType(AntiTweener::Style::Loop);
    Tenths(1);
    tween->SetTweenFactor(0.9f);
    EXPECT_NEAR(tween->GetNextFactor(), 0.15f, 1e-4f) << "the next frame's value, wrapped";
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.9f) << "looking ahead changes nothing";
    Tenths(1);
    EXPECT_NEAR(tween->tweenFactor(), 0.15f, 1e-4f);
    EXPECT_NEAR(object->LocalPosition().x, 1.2f, 1e-3f);
    EXPECT_TRUE(tween->Enabled());
    tween->PlayReverse();
    Tenths(2);
    EXPECT_LT(tween->tweenFactor(), 0) << "a loop playing backwards is not wrapped";
    EXPECT_EQ(object->LocalPosition().x, 0);
    EXPECT_TRUE(tween->Enabled());

    tween->SetLoopType(AntiTweener::Style::Once);
    tween->SetOnFinished(Engine::Delegate<void()>([this] { ++finished; }));
    tween->SetUpFactor(0.5f);
    EXPECT_EQ(object->LocalPosition().x, 4);
    tween->PlayReverse();
    Tenths(3);
    EXPECT_EQ(tween->tweenFactor(), 0);
    EXPECT_EQ(object->LocalPosition().x, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->Enabled());
    tween->ResetToBeginning();
    EXPECT_EQ(object->LocalPosition().x, 8) << "the beginning of a reverse tween is its end";
}

} // namespace

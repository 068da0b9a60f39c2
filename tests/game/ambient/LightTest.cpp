/*
 * Checks the light intensity effect as a component and the light tasks that behaviour trees run.
 * The fixture supplies one lamp at intensity 0.8 and ticks the trees each frame; RunTree turns a
 * piece of text into a running tree. Tests let time pass and compare the lamp's intensity, and for
 * tasks also the tree's status, because a task may end while the light is still changing.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/render/Light2D.h"
#include "engine/resources/DataFile.h"
#include "engine/scene/World.h"
#include "game/content/ambient/lights/LightEffect.h"
#include "tests/game/interface/ScreenFixture.h"

using namespace Quarrow;
using Engine::TaskStatus;

namespace {

/// A scene with one lamp light, and its trees ticked every frame.
struct Lights : Testing::ScreenFixture {
    Engine::Ref<Engine::SceneObject> lamp;
    Engine::Ref<Engine::Light2D> light;

    Lights() {
        auto& trees = app.AddService(std::make_shared<Engine::BehaviourTrees>());
        app.AddFrameStep(Engine::FramePhase::Animate, [&trees] { trees.Tick(); });
        lamp = app.GetWorld().CreateObject("Lamp");
        light = lamp->AddComponent<Engine::Light2D>();
        // The tests below count on this start value: half way through a linear dimming it gives
        // 0.4, and a flicker still in its delay leaves it at 0.8.
        light->SetIntensity(0.8f);
    }
    /// A tree on its own object that runs the text; its references start from that object's scene.
    Engine::Ref<Engine::BehaviourTree> RunTree(const std::string& text) {
        std::string error;
        auto node = Engine::ReadDataText(text, "test.tree.yaml", error);
        EXPECT_TRUE(node) << error;
        // Each call makes another object, so trees started one after the other do not share a
        // component. The texts name the light by the path /Lamp, which does not depend on where
        // the tree sits.
        auto tree = app.GetWorld().CreateObject("Tree")->AddComponent<Engine::BehaviourTree>();
        tree->SetAsset(Engine::ReadBehaviourTree(*node, app.Types()));
        tree->EnableTree();
        return tree;
    }
};

TEST_F(Lights, AnEffectWithoutLoopRisesOnceFromWhereItStandsAndStops) {
    auto effect = lamp->AddComponent<LightIntensityEffect>();
    effect->light2D = light;
    effect->loop = false;
    effect->playCount = 1;
    effect->duration = 1;
    effect->begin = 0.2f;
    effect->end = 1.2f;
    // Progress 0.5 between 0.2 and 1.2 is 0.2 + 0.5 * 1.0 = 0.7. Begin goes on from there and does
    // not drop back to 0.2.
    effect->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(light->Intensity(), 0.7f);
    effect->Begin();
    Run(0.5f);
    EXPECT_GT(light->Intensity(), 0.7f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(light->Intensity(), 1.2f);
    EXPECT_FALSE(effect->IsPlaying());
    Run(1);
    EXPECT_FLOAT_EQ(light->Intensity(), 1.2f) << "one pass only";
}

TEST_F(Lights, ALoopingEffectSwellsAndFadesUntilItsObjectGoesOff) {
    auto effect = lamp->AddComponent<LightIntensityEffect>();
    effect->light2D = light;
    // loop, begin and end keep their defaults. One duration covers one direction, so the light is
    // at 1 after the first second and back at 0 after the next.
    effect->duration = 1;
    effect->Begin();
    Run(1);
    EXPECT_NEAR(light->Intensity(), 1.0f, 0.01f);
    Run(1);
    EXPECT_NEAR(light->Intensity(), 0.0f, 0.01f);
    Run(0.5f);
    EXPECT_TRUE(effect->IsPlaying());
    lamp->SetActive(false);
    EXPECT_FALSE(effect->IsPlaying());
    // Read right after the object goes off and compared exactly later, so even a small further
    // step of the effect would show.
    const float kept = light->Intensity();
    Run(1);
    EXPECT_EQ(light->Intensity(), kept) << "stopped where it stood";
}

TEST_F(Lights, LightOffHoldsItsTreeForItsDurationAndLeavesTheLightDark) {
    auto tree = RunTree("tree: {Sequence: [Quarrow.Nodes.LightOff2D: {light2D: /Lamp, duration: 1}]}\n");
    Run(0.5f);
    EXPECT_EQ(tree->Status(), TaskStatus::Running);
    EXPECT_NEAR(light->Intensity(), 0.4f, 0.03f);
    Run(0.6f);
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    EXPECT_EQ(light->Intensity(), 0.0f);

    // The first tree left the light at 0, so it has to be lit again before a second dimming can be
    // seen.
    light->SetIntensity(1);
    auto quick = RunTree("tree: {Quarrow.Nodes.LightOff2D: {light2D: /Lamp, duration: 1, doNotWait: true}}\n");
    Frames(1);
    EXPECT_EQ(quick->Status(), TaskStatus::Success) << "it goes on at once";
    EXPECT_GT(light->Intensity(), 0.5f) << "while the light still dims";
}

TEST_F(Lights, LightShiningGoesOnAtOnceThenDipsTheLightTwiceAfterItsDelay) {
    auto tree = RunTree("tree: {Quarrow.Nodes.LightShining2D: {light2D: /Lamp, delay: 0.5, begin: 0.1, end: 0.9}}\n");
    Frames(1);
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    std::vector<float> seen;
    for (int frame = 0; frame < 45; ++frame) {
        Frames(1);
        seen.push_back(light->Intensity());
    }
    EXPECT_FLOAT_EQ(seen[10], 0.8f) << "nothing before the delay";
    // A dip is a sample below 0.2 that is lower than the one before and not higher than the one
    // after. With 0.5, 0.1, 0.1, 0.5 only the first 0.1 counts, so a low lasting several frames is
    // one dip. Both ends of the list are left out because they lack a neighbour.
    const auto lows = std::count_if(seen.begin() + 1, seen.end() - 1, [&](const float& v) {
        // The index comes from the element's address, so the parameter must stay a reference; a
        // copy would not lie inside the vector.
        const size_t i = static_cast<size_t>(&v - seen.data());
        return v < seen[i - 1] && v <= seen[i + 1] && v < 0.2f;
    });
    EXPECT_EQ(lows, 2) << "two dips to the low intensity";
    EXPECT_FLOAT_EQ(seen.back(), 0.9f) << "and back up to the high one";
}

TEST_F(Lights, TheFlickerDiesWithItsTreeAndAStopTaskStopsAnEffect) {
    auto tree = RunTree("tree: {Quarrow.Nodes.LightShining2D: {light2D: /Lamp, shineCount: 5, shineDuration: 1}}\n");
    Run(0.5f);
    app.GetWorld().Destroy(tree->OwnerRef());
    // These frames let the destruction take effect before the intensity is noted.
    Frames(2);
    const float kept = light->Intensity();
    Run(1);
    EXPECT_EQ(light->Intensity(), kept);

    auto effect = lamp->AddComponent<LightIntensityEffect>();
    effect->light2D = light;
    effect->Begin();
    // The task is given the object's path, and the effect is found among that object's components.
    RunTree("tree: {Quarrow.Nodes.StopLightEffect2D: {effect: /Lamp}}\n");
    Frames(1);
    EXPECT_FALSE(effect->IsPlaying());
}

} // namespace

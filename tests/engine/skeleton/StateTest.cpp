#include "SkeletonFixture.h"

#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(StateTest, ALoopCompletesAtTheEndOfEveryLoopAfterItsEvents) {
    state.SetClip(0, "swing", true);
    Step(0.3f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tick 1 swing", "tock 0 swing"));
    Step(0.7f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tick 2 swing", "tock 0 swing", "complete swing"));
    // A long frame passes two loops and a quarter: nothing is skipped, and the event at 0.25 waits for the next.
    Step(2.25f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tick 1 swing", "tock 0 swing", "tick 2 swing", "tock 0 swing",
                                           "complete swing", "tick 1 swing", "tock 0 swing", "tick 2 swing",
                                           "tock 0 swing", "complete swing", "tick 1 swing"));
    EXPECT_FLOAT_EQ(state.Current(0)->TrackTime(), 3.25f);
    EXPECT_FLOAT_EQ(state.Current(0)->ClipTime(), 0.25f);
}

TEST_F(StateTest, AClipPlayedOnceCompletesOnceAndHoldsItsEnd) {
    state.SetClip(0, "raise", false);
    Step(1.5f);
    Step(1.0f);
    EXPECT_THAT(TakeNotices(), ElementsAre("complete raise"));
    EXPECT_FLOAT_EQ(Rotation("arm"), 50);
    ASSERT_TRUE(state.Current(0));
}

TEST_F(StateTest, AReplacedEntryNeverCompletes) {
    state.SetDefaultMix(0.5f);
    state.SetClip(0, "swing", true);
    Step(0.9f);
    TakeNotices();
    // Replaced just before its end: it fades out over half a second, playing past its end, in silence.
    state.SetClip(0, "wave", false);
    Step(0.2f);
    Step(0.2f);
    EXPECT_THAT(TakeNotices(), IsEmpty());
    // Setting the clip that plays restarts it, and the entry it replaced never completes either.
    state.SetClip(0, "wave", false);
    Step(1.9f);
    state.SetClip(0, "wave", false);
    Step(0.2f);
    EXPECT_THAT(TakeNotices(), IsEmpty());
    EXPECT_FLOAT_EQ(state.Current(0)->TrackTime(), 0.2f);
    Step(1.8f);
    EXPECT_THAT(TakeNotices(), ElementsAre("complete wave"));
}

TEST_F(StateTest, AQueuedClipWaitsForTheEndAndItsDelay) {
    state.SetClip(0, "swing", false);
    auto wave = state.QueueClip(0, "wave", false, 0.5f);
    Step(1.2f);
    EXPECT_EQ(state.Current(0)->ClipName(), "swing");
    Step(0.5f);
    EXPECT_EQ(state.Current(0), wave);
    EXPECT_NEAR(wave->TrackTime(), 0.2f, 1e-5f);
    EXPECT_THAT(TakeNotices(),
                ElementsAre("tick 1 swing", "tock 0 swing", "tick 2 swing", "tock 0 swing", "complete swing"));

    // Behind a loop it waits for the end of the loop playing when it was queued, and goes on from there.
    state.SetClip(0, "swing", true);
    Step(1.3f);
    TakeNotices();
    auto raise = state.QueueClip(0, "raise", false);
    Step(0.9f);
    EXPECT_EQ(state.Current(0), raise);
    EXPECT_NEAR(raise->TrackTime(), 0.2f, 1e-5f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tick 2 swing", "tock 0 swing", "complete swing"));

    // On an empty track the delay counts from now, and nothing shows before it.
    auto late = state.QueueClip(1, "wave", false, 0.5f);
    Step(0.3f);
    EXPECT_FLOAT_EQ(Rotation("hand"), 0);
    Step(0.3f);
    EXPECT_NEAR(late->TrackTime(), 0.1f, 1e-5f);
    EXPECT_NEAR(Rotation("hand"), 3, 1e-3f);
}

TEST_F(StateTest, AMixWeighsTheNewClipInOverItsDuration) {
    state.SetMix("swing", "raise", 0.4f);
    state.SetDefaultMix(0.1f);
    EXPECT_FLOAT_EQ(state.Mix("raise", "wave"), 0.1f);
    state.SetClip(0, "swing", true);
    Step(0.5f);
    EXPECT_FLOAT_EQ(Rotation("arm"), 100);
    auto raise = state.SetClip(0, "raise", false);
    EXPECT_FLOAT_EQ(raise->MixDuration(), 0.4f);

    Step(0.1f);
    EXPECT_FLOAT_EQ(raise->MixWeight(), 0.25f);
    // Swing at 0.6 s turns the arm to 10 + 72; raise at 0.1 s, easing out, to 10 + 40 * 0.19.
    const float swing = 82, raised = 17.6f;
    EXPECT_NEAR(Rotation("arm"), swing + (raised - swing) * 0.25f, 1e-3f);
    // What only the new clip keys fades in from rest.
    const auto& hand = pose.Bones()[2];
    EXPECT_NEAR(hand.scale.x, 1 + (1.1f - 1) * 0.25f, 1e-5f);
    EXPECT_NEAR(hand.scale.y, 1 + (0.95f - 1) * 0.25f, 1e-5f);

    Step(0.3f);
    EXPECT_FALSE(raise->MixingFrom());
    EXPECT_NEAR(Rotation("arm"), 10 + 40 * 0.64f, 1e-3f);
}

TEST_F(StateTest, TheEmptyClipFadesATrackToWhatLiesBeneath) {
    state.SetClip(0, "swing", true);
    state.SetClip(1, "raise", false);
    Step(1.0f);
    EXPECT_FLOAT_EQ(Rotation("arm"), 50);
    TakeNotices();
    // Track 1 keys the arm over track 0, which has come back to rest at the end of its loop.
    state.SetEmptyClip(1, 0.5f);
    Step(0.25f);
    const float swing = 10 + 90 * 0.5f;
    EXPECT_NEAR(Rotation("arm"), 50 + (swing - 50) * 0.5f, 1e-3f);
    Step(0.25f);
    EXPECT_NEAR(Rotation("arm"), 100, 1e-3f);
    EXPECT_FALSE(state.Current(1));
    EXPECT_THAT(TakeNotices(), ElementsAre("tick 1 swing", "tock 0 swing"));

    // A cleared track lets go at once.
    state.SetClip(1, "wave", true);
    Step(1.0f);
    EXPECT_NEAR(Rotation("hand"), 30, 1e-3f);
    state.ClearTrack(1);
    Step(0);
    EXPECT_FLOAT_EQ(Rotation("hand"), 0);
}

TEST_F(StateTest, ReversedClipsAndSeeks) {
    auto swing = state.SetClip(0, "swing", false);
    swing->SetReverse(true);
    Step(0.3f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tock 0 swing"));
    Step(0.3f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tick 2 swing"));
    EXPECT_NEAR(swing->ClipTime(), 0.4f, 1e-5f);
    EXPECT_NEAR(Rotation("arm"), 10 + 72, 1e-3f);
    Step(0.5f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tock 0 swing", "tick 1 swing", "complete swing"));

    // A seek passes over the events between, and a clip that ended may end again.
    swing->SetReverse(false);
    swing->SetTrackTime(0.1f);
    Step(0.1f);
    swing->SetTrackTime(0.8f);
    Step(0.3f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tock 0 swing", "complete swing"));
    swing->SetTrackTime(0.2f);
    Step(0.1f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tock 0 swing"));

    auto looped = state.SetClip(0, "swing", true);
    looped->SetTrackTime(2.5f);
    Step(0);
    EXPECT_FLOAT_EQ(looped->ClipTime(), 0.5f);
    EXPECT_FLOAT_EQ(Rotation("arm"), 100);
    // Half speed takes twice as long.
    looped->SetTimeScale(0.5f);
    Step(0.2f);
    EXPECT_NEAR(looped->TrackTime(), 2.6f, 1e-5f);
}

TEST_F(StateTest, HandlersMayChangeTheStateFromInsideANotice) {
    // A completion that plays the next clip shows it in the same step, and a raising handler ends itself only.
    state.onComplete += [](std::shared_ptr<TrackEntry>) { throw std::runtime_error("the handler broke"); };
    state.onComplete += [this](std::shared_ptr<TrackEntry> entry) {
        if (entry->ClipName() == "raise") {
            state.SetClip(0, "swing", true);
        }
    };
    state.SetClip(0, "raise", false);
    Step(1.2f);
    EXPECT_EQ(state.Current(0)->ClipName(), "swing");
    EXPECT_FLOAT_EQ(Rotation("arm"), 10);
    EXPECT_TRUE(ErrorMentions("the handler broke"));
    EXPECT_THAT(TakeNotices(), ElementsAre("complete raise"));

    // An event that replaces its own clip drops the rest of that clip's notices, even those of the same frame;
    // the new clip's own notices come in the same delivery.
    state.onEvent += [this](std::shared_ptr<TrackEntry> entry, const SkeletonEvent& event) {
        if (event.name == "tick" && event.intValue == 2 && entry->ClipName() == "swing") {
            state.SetClip(0, "wave", false);
            state.Update(2.5f);
        }
    };
    Step(1.5f);
    EXPECT_THAT(TakeNotices(), ElementsAre("tick 1 swing", "tock 0 swing", "tick 2 swing", "complete wave"));
    EXPECT_EQ(state.Current(0)->ClipName(), "wave");
}

TEST_F(StateTest, EventsCarryTheirKeysAndDefinitions) {
    std::vector<SkeletonEvent> seen;
    state.onEvent += [&](std::shared_ptr<TrackEntry>, const SkeletonEvent& event) { seen.push_back(event); };
    state.SetClip(0, "swing", false);
    Step(0.6f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].name, "tick");
    EXPECT_EQ(seen[0].intValue, 1);
    EXPECT_FLOAT_EQ(seen[0].floatValue, 0.5f);
    EXPECT_EQ(seen[0].text, "hi");
    EXPECT_EQ(seen[0].audio, "Test/Tick");
    EXPECT_FLOAT_EQ(seen[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(seen[0].balance, -0.25f);
    EXPECT_EQ(seen[1].name, "tock");
    EXPECT_EQ(seen[1].text, "");
    EXPECT_FLOAT_EQ(seen[1].volume, 1);
    EXPECT_EQ(seen[2].intValue, 2);
    EXPECT_FLOAT_EQ(seen[2].time, 0.5f);
}

TEST_F(StateTest, UnknownClipsAndTracksAreLoggedAndChangeNothing) {
    auto swing = state.SetClip(0, "swing", true);
    EXPECT_FALSE(state.SetClip(0, "swim", true));
    EXPECT_FALSE(state.QueueClip(0, "", true));
    EXPECT_FALSE(state.SetClip(AnimationState::maximumTracks, "swing", true));
    EXPECT_FALSE(state.SetClip(-1, "swing", true));
    EXPECT_EQ(state.Current(0), swing);
    EXPECT_TRUE(ErrorMentions("no clip \"swim\""));
    EXPECT_TRUE(ErrorMentions("no track -1"));
    EXPECT_EQ(errors.size(), 4u);
    swing->SetTimeScale(-2);
    swing->SetMixDuration(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(swing->TimeScale(), 0);
    EXPECT_EQ(swing->MixDuration(), 0);
}

} // namespace
} // namespace Engine::Testing

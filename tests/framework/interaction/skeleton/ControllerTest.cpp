/*
 * Plays clips through the controllers of both skeleton kinds and checks who is told, in what order
 * and how often. A controller keeps one completion record a track plus general listeners, and
 * subscribes a handler of its own to the component's state. Time passes only through Seconds() or
 * a single frame. Rebuilding the component drops the handlers, and the later tests follow how they
 * return: at the end of the frame, at the next need, or at once for the interface kind. Messages
 * gather in one list, which Take() empties.
 */
#include "SkeletonFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimationState.h"
#include "framework/core/DriverManager.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"

#include <gmock/gmock.h>

namespace {

using namespace OrlimGame;
using Engine::TrackEntry;
using testing::ElementsAre;
using testing::IsEmpty;

class Controllers : public Testing::SkeletonControlTest {
protected:
    std::shared_ptr<BaseSkCtl> World(const std::string& name = "World") {
        // The component is kept beside its controller, so that tests can count the handlers on its
        // state and rebuild or destroy it behind the controller's back.
        world = MakeSkeleton<Engine::Skeleton>(name);
        return SKAnimCtl::Create(world);
    }
    std::shared_ptr<BaseSkCtl> Canvas(const std::string& name = "Canvas") {
        return SkGraphicCtl::Create(MakeSkeleton<Engine::CanvasSkeleton>(name));
    }
    BaseSkCtl::Action Note(const std::string& text) {
        // The text is copied into the callback, which may run long after the argument is gone.
        return [this, text] { heard.push_back(text); };
    }
    PlayCompleteHandle Listener() {
        return [this](std::shared_ptr<TrackEntry> entry) { heard.push_back("listener " + entry->ClipName()); };
    }
    // Returns the messages and empties the list in one step, so an expectation sees only what came
    // after the previous one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    Engine::Ref<Engine::Skeleton> world;
    std::vector<std::string> heard;
};

TEST_F(Controllers, APlayRunsItsCallbackThenTheGeneralListenersOnEitherKind) {
    for (auto controller : {World(), Canvas()}) {
        controller->AddCompleteListener(Listener());
        controller->PlayAnimation("swing", false, Note("walked"));
        EXPECT_EQ(controller->AnimationName(), "swing");
        // The clip lasts one second: nothing is heard at 0.75, and the end has passed at 1.25.
        Seconds(0.75f);
        EXPECT_THAT(Take(), IsEmpty());
        Seconds(0.5f);
        EXPECT_THAT(Take(), ElementsAre("walked", "listener swing"));
        controller->Destroy();
    }
}

TEST_F(Controllers, ALoopingPlayRunsItsCallbackAtEveryLoop) {
    // The local name hides the fixture's member, so here it means the controller and not the
    // component.
    auto world = World(), canvas = Canvas();
    world->PlayAnimation("swing", true, Note("world"));
    canvas->PlayAnimation("swing", true, Note("canvas"));
    // Slightly more than two lengths of the clip, so that the second end has certainly been passed
    // and the third has not.
    Seconds(2.0625f);
    EXPECT_THAT(Take(), ElementsAre("world", "canvas", "world", "canvas"));
}

TEST_F(Controllers, RecordsStayUntilReplacedAndWhatIsQueuedBehindThemCompletesSilently) {
    auto controller = World();
    controller->AddCompleteListener(Listener());
    controller->SetAnimation(1, "wave", false, Note("waved"));
    // Queued without a callback, so the record of the first clip stays in place on the track.
    // General listeners are called for the clip on record only, and the queued one is not heard.
    controller->AddAnimation(1, "raise", true, 0);
    Seconds(2);
    EXPECT_THAT(Take(), ElementsAre("waved", "listener wave"));
    Seconds(2);
    EXPECT_THAT(Take(), IsEmpty()) << "raise loops twice behind the record of wave";

    // A record without a callback still lets the listeners hear its clip, at every loop.
    controller->SetAnimation(1, "swing", true, {});
    Seconds(2);
    EXPECT_THAT(Take(), ElementsAre("listener swing", "listener swing"));
    controller->CleanCompleteListener(1);
    // Stores a record without playing anything, and ExcuteEvent then runs it by hand. The general
    // listener is not called on this path, although it is still registered.
    controller->SetAnimOnComplete(2, "raise", Note("raised"));
    controller->ExcuteEvent(2);
    EXPECT_THAT(Take(), ElementsAre("raised"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Controllers, SeeksCountThirtyFramesASecondAndStopsSetTheTimeScaleToZero) {
    auto controller = Canvas();
    controller->PlayAnimation("wave", true);
    // Fractions are limited to the range from 0 to 1, so 1.5 lands on the end and -0.2 on the
    // start. The clip lasts two seconds, which makes 60 frames.
    controller->GotoAndPlayPercent(1.5f);
    EXPECT_FLOAT_EQ(controller->CurrentTime(), controller->TotalTime());
    EXPECT_EQ(controller->TotalFrame(), 60);
    controller->GotoAndPlayPercent(-0.2f);
    EXPECT_FLOAT_EQ(controller->CurrentTime(), 0);
    controller->GotoAndStopPercent(0.25f);
    EXPECT_FLOAT_EQ(controller->CurrentTime(), 0.5f);
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0);
    // The frame is cut off, not rounded: 0.999 * 30 = 29.97 gives 29.
    for (auto [time, frame] : {std::pair{0.999f, 29}, {1.0f, 30}, {0.0f, 0}}) {
        controller->GotoAndPlayTime(time);
        EXPECT_EQ(controller->CurrentFrame(), frame) << time;
    }
    // The earlier stop left the scale at 0. It is set back to 1 so that the stop by frame has to
    // bring it to 0 itself. Frame 15 is 15 / 30 = 0.5 seconds.
    controller->SetTimeScale(1);
    controller->GotoAndStopFrame(15);
    EXPECT_FLOAT_EQ(controller->CurrentTime(), 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(controller->CurrentTime(), 0.5f) << "stopped";
}

TEST_F(Controllers, TheEventHandlerIsSubscribedWhileThereAreListeners) {
    auto controller = World();
    auto& state = world->State();
    std::vector<SkeletonEventData> events;
    // Held in a variable because removal needs the same handle that was added.
    SkeletonEventHandle listener = [&](const SkeletonEventData& data) { events.push_back(data); };
    controller->AddAnimationEventListener(listener);
    // The second registration counts as another listener, but the state still carries a single
    // handler, which passes events on to both.
    controller->AddAnimationEventListener(listener);
    EXPECT_EQ(state.onEvent.Count(), 1u);
    controller->PlayAnimation("swing", false);
    Seconds(0.25f);
    ASSERT_FALSE(events.empty());
    const SkeletonEventData& tick = events.front();
    EXPECT_EQ(tick.eventName, "tick");
    EXPECT_EQ(tick.intValue, 1);
    EXPECT_FLOAT_EQ(tick.floatValue, 0.5f);
    EXPECT_EQ(tick.stringValue, "hi");
    EXPECT_EQ(tick.audioPath, "Test/Tick");
    EXPECT_FLOAT_EQ(tick.audioVolume, 0.8f);
    EXPECT_FLOAT_EQ(tick.audioBalanace, -0.25f);

    // Takes away one registration at a time. The handler leaves the state only with the last one,
    // and the next listener brings it back.
    controller->RemoveAnimationEventListener(listener);
    EXPECT_TRUE(controller->hasRegisterAnimEvent) << "one listener is left";
    controller->RemoveAnimationEventListener(listener);
    EXPECT_FALSE(controller->hasRegisterAnimEvent);
    EXPECT_EQ(state.onEvent.Count(), 0u);
    controller->AddAnimationEventListener(listener);
    EXPECT_EQ(state.onEvent.Count(), 1u);
}

TEST_F(Controllers, AfterARebuildTheHandlersReturnAtTheEndOfTheFrame) {
    // The hub must exist for this case, since the return of the handlers at the end of the frame
    // depends on it.
    ASSERT_TRUE(DriverManager::Instance());
    auto controller = World();
    controller->AddAnimationEventListener([](const SkeletonEventData&) {});
    controller->PlayAnimation("swing", false, Note("swung"));
    auto& state = world->State();
    world->Rebuild();
    EXPECT_FALSE(controller->hasRegisterCompleteEvent || controller->hasRegisterAnimEvent);
    EXPECT_EQ(state.onComplete.Count(), 0u);
    app.Frame(step);
    EXPECT_TRUE(controller->hasRegisterCompleteEvent && controller->hasRegisterAnimEvent);
    EXPECT_EQ(state.onComplete.Count(), 1u);
    EXPECT_EQ(state.onEvent.Count(), 1u);
    // The handler is already back, so playing must not subscribe it a second time, or the callback
    // would run twice for one end.
    controller->PlayAnimation("swing", false, Note("swung"));
    Seconds(1.0625f);
    EXPECT_THAT(Take(), ElementsAre("swung"));
    EXPECT_EQ(state.onComplete.Count(), 1u);
}

TEST_F(Controllers, WithoutAFrameHubARebuildLeavesTheHandlersOffUntilTheNextNeed) {
    // Removes the hub at once instead of at the end of a frame, so that it is already gone when
    // the controller is made.
    app.GetWorld().DestroyNow(*DriverManager::Instance()->OwnerRef().Pin());
    ASSERT_FALSE(DriverManager::Instance());
    auto controller = World();
    controller->AddAnimationEventListener([](const SkeletonEventData&) {});
    controller->PlayAnimation("swing", false, Note("swung"));
    world->Rebuild();
    Seconds(0.25f);
    EXPECT_FALSE(controller->hasRegisterCompleteEvent || controller->hasRegisterAnimEvent);
    EXPECT_EQ(world->State().onComplete.Count(), 0u);
    // Playing needs only the completion handler, so just that one returns. The event handler stays
    // off until a listener is added, even though an earlier listener is still registered.
    controller->PlayAnimation("swing", false, Note("swung"));
    EXPECT_TRUE(controller->hasRegisterCompleteEvent);
    EXPECT_FALSE(controller->hasRegisterAnimEvent);
    controller->AddAnimationEventListener([](const SkeletonEventData&) {});
    EXPECT_EQ(world->State().onEvent.Count(), 1u);
    Seconds(1.0625f);
    EXPECT_THAT(Take(), ElementsAre("swung"));
}

TEST_F(Controllers, AResetReinitialisesTheComponentAndTheHandlersComeBack) {
    auto controller = World();
    controller->PlayAnimation("swing", true, Note("world"));
    std::string error;
    std::vector<std::string> faults;
    // Reads the same text again to get a separate data object, so the comparison after the reset
    // can tell the two apart.
    auto other = Engine::ReadSkeleton(*Engine::ReadDataText(Engine::Testing::armSkeleton, "Other.yaml", error), faults);
    controller->Reset(other);
    EXPECT_EQ(world->Data(), other);
    EXPECT_FALSE(controller->hasRegisterCompleteEvent) << "back at the end of the frame";
    app.Frame(step);
    EXPECT_EQ(world->State().onComplete.Count(), 1u);

    // The interface kind starts its last play again from its settings, and subscribes again at once.
    auto canvas = MakeSkeleton<Engine::CanvasSkeleton>("Canvas");
    auto ui = SkGraphicCtl::Create(canvas);
    ui->PlayAnimation("raise", false, Note("canvas"));
    // Playing also writes the clip and the loop flag into the component's settings, and the reset
    // below starts again from these.
    EXPECT_EQ(canvas->StartingClip(), "raise");
    EXPECT_FALSE(canvas->Loop());
    ui->Reset();
    EXPECT_EQ(canvas->State().onComplete.Count(), 1u);
    EXPECT_EQ(ui->AnimationName(), "raise");
    // Both callbacks are heard once, so the records outlive a reset and the looping clip of the
    // first controller is playing again.
    Seconds(1.0625f);
    EXPECT_THAT(Take(), ElementsAre("world", "canvas"));
}

TEST_F(Controllers, AnotherComponentTakesTheRecordsAndHandlersOffTheOldOne) {
    // The component is replaced through the derived type, so the shared base pointer is cast back
    // to it.
    auto controller = std::static_pointer_cast<SKAnimCtl>(World("Old"));
    auto old = world;
    controller->AddAnimationEventListener([](const SkeletonEventData&) {});
    controller->AddCompleteListener(Listener());
    controller->PlayAnimation("swing", false, Note("old"));
    auto replacement = MakeSkeleton<Engine::Skeleton>("New");
    controller->SetSkAnim(replacement);
    // The counts are unsigned, so a sum of zero means that none of the three events has a handler
    // left.
    EXPECT_EQ(old->State().onComplete.Count() + old->State().onEvent.Count() + old->onRebuilt.Count(), 0u);
    EXPECT_EQ(replacement->onRebuilt.Count(), 1u);
    EXPECT_TRUE(controller->completeHandles.empty());
    // A record on the old component would have added "old" to the messages, but records are
    // dropped with the change while general listeners are carried over.
    controller->PlayAnimation("raise", false, Note("new"));
    Seconds(1.0625f);
    EXPECT_THAT(Take(), ElementsAre("new", "listener raise")) << "general listeners stay";
}

TEST_F(Controllers, SortingMovesTheSkeletonItselfNotAnotherDrawableOfItsObject) {
    auto object = app.GetWorld().CreateObject("Perch");
    // Added before the skeleton, so code that took the first drawable found on the object would
    // sort this one by mistake.
    auto shadow = object->AddComponent<Engine::SpriteRenderer>();
    auto bird = object->AddComponent<Engine::Skeleton>();
    bird->SetData(arm);
    SKAnimCtl::Create(bird)->UpdateSortingLayer("Front", 7);
    EXPECT_EQ(bird->SortingLayer(), "Front");
    EXPECT_EQ(bird->Order(), 7);
    EXPECT_EQ(shadow->SortingLayer(), "Default");
    EXPECT_EQ(shadow->Order(), 0);
}

TEST_F(Controllers, ADroppedControllerGoesOnServingItsRecordsAndMayBeUsedAfterDestroy) {
    auto canvas = MakeSkeleton<Engine::CanvasSkeleton>("Canvas");
    // The controller is not kept by the caller. Its callback must still run, so the play itself
    // has to hold on to what it needs.
    SkGraphicCtl::Create(canvas)->PlayAnimation("swing", false, Note("dropped"));
    Seconds(1.0625f);
    EXPECT_THAT(Take(), ElementsAre("dropped"));

    auto controller = World();
    controller->AddCompleteListener(Listener());
    controller->PlayAnimation("swing", false, Note("first"));
    controller->Destroy();
    Seconds(1.0625f);
    EXPECT_THAT(Take(), IsEmpty()) << "Destroy dropped the record and the listener";
    // Playing after Destroy subscribes afresh. The listener from before does not return, so only
    // the new callback is heard.
    controller->PlayAnimation("raise", false, Note("again"));
    Seconds(1.0625f);
    EXPECT_THAT(Take(), ElementsAre("again"));
}

TEST_F(Controllers, SkinsMixesAndAComponentGoneAreHandledQuietly) {
    auto controller = World();
    EXPECT_TRUE(controller->HasSkin("gloved"));
    EXPECT_FALSE(controller->HasSkin("mittens"));
    controller->ChangeSkin("gloved");
    EXPECT_EQ(controller->CurrentSkin(), "gloved");
    // Changing the skin also changes the initial one, which is why the skin is still worn after
    // the reset below.
    EXPECT_EQ(controller->InitialSkinName(), "gloved");
    controller->SetDefaultMix(0.25f);
    EXPECT_FLOAT_EQ(controller->DefaultMix(), 0.25f);
    controller->Reset();
    EXPECT_FLOAT_EQ(controller->DefaultMix(), 0.25f) << "the mix is the component's setting";
    EXPECT_EQ(controller->CurrentSkin(), "gloved");

    auto sorted = std::static_pointer_cast<SKAnimCtl>(controller);
    // An empty layer name leaves the layer as it was and changes only the order.
    sorted->UpdateSortingLayer("", 4);
    EXPECT_EQ(world->SortingLayer(), "Default");
    EXPECT_EQ(world->Order(), 4);

    // The component goes while the controller still refers to it. From here on commands do
    // nothing, and queries answer with an empty name, zero or an empty entry, without logging.
    app.GetWorld().DestroyNow(*world->OwnerRef().Pin());
    controller->PlayAnimation("swing", true, Note("never"));
    controller->GotoAndStopPercent(0.5f);
    controller->ChangeSkin("gloved");
    EXPECT_EQ(controller->AnimationName(), "");
    EXPECT_FLOAT_EQ(controller->TotalTime(), 0);
    EXPECT_FALSE(controller->GetAnimation(0));
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace

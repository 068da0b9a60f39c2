/*
 * Runs the locks that want numbers pressed in a set order through one shared test, then checks the
 * guitar's extra rules in a fixture of its own. Each case supplies a function that builds its lock
 * and another that tells whether its failure effect shows, so the shared test needs only the
 * SequenceLock interface. The locks compare once the input is as long as the answer; a wrong input
 * is cleared, a right one is kept. The guitar strings also share one busy mark, which mutes them
 * while a string sounds.
 */
#include "TapFixture.h"
#include "game/content/minigames/tap/D15_Game.h"
#include "game/content/minigames/tap/M2_gitaGame.h"
#include "game/content/minigames/tap/P8_2Game.h"
#include "game/content/minigames/tap/PunchLocks.h"

using namespace Quarrow;
using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;

namespace {

// Declared ahead because the two depend on each other: the functions in LockCase take a Locks, and
// Locks needs the complete LockCase as its parameter type.
struct Locks;

/// A lock of answer 1-2-3 with buttons 1 to 4 at x = 2, 4, 6, 8, and a test of its failure effect.
struct LockCase {
    const char* name;
    std::function<Ref<SequenceLock>(Locks&)> build;
    std::function<bool(Locks&)> failing;
    /// Between presses, for the strings that stay mute while one sounds.
    float pause = 0;
};

struct Locks : Testing::TapGames, testing::WithParamInterface<LockCase> {
    Ref<SceneObject> panel = Panel();
    Ref<SceneObject> game = Object("Game", {10, 2}, panel);
    Ref<SequenceLock> lock;

    template <typename G>
    Ref<G> Lock(const std::string& id) {
        auto component = game->AddComponent<G>();
        component->miniGameID = id;
        component->backToLevel = "None";
        component->numbers = {1, 2, 3};
        return component;
    }
    /// The buttons of numbers 1 to 4, each told its number.
    template <typename B>
    std::vector<Ref<B>> Buttons(int B::* number) {
        std::vector<Ref<B>> buttons;
        for (int n = 1; n <= 4; ++n) {
            buttons.push_back(Touchable("Button", {2.0f * static_cast<float>(n), 4}, panel)->AddComponent<B>());
            (*buttons.back()).*number = n;
        }
        return buttons;
    }
    // Compares with the place where the game object was created, so the position here must match
    // the one given to Object above.
    bool Shaken() const { return glm::length(game->LocalPosition() - glm::vec3(10, 2, 0)) > 1e-4f; }
    // Waits before the tap and not after it, so that a failure can be looked for right after the
    // press.
    void PressNumber(int n) {
        Wait(GetParam().pause);
        Tap({2.0f * static_cast<float>(n), 4});
    }
    /// Whether the failure shows within a few frames.
    bool FailureShows() {
        for (int frame = 0; frame < 6; ++frame) {
            if (GetParam().failing(*this)) {
                return true;
            }
            Frame();
        }
        return false;
    }
};

const LockCase cases[] = {
    {"Box",
     [](Locks& t) {
         t.Buttons(&D3_btn::number);
         return Ref<SequenceLock>(t.Lock<D3_boxGame>("D3_boxGame"));
     },
     [](Locks& t) { return t.Shaken(); }},
    {"StudioDoor",
     [](Locks& t) {
         t.Buttons(&P2Btn::number);
         return Ref<SequenceLock>(t.Lock<P2DoorGame>("P2_dorrGame"));
     },
     [](Locks& t) { return t.Shaken(); }},
    {"Organ",
     [](Locks& t) {
         // Each pipe gets a skeleton and the name of the clip it plays when pressed.
         for (const auto& pipe : t.Buttons(&D15_Btn::number)) {
             pipe->skAnim = t.Skeleton("Pipe", pipe->OwnerRef());
             pipe->animName = "pluck";
         }
         auto lock = t.Lock<D15_Game>("D15_doorGame");
         lock->skAnim = t.Skeleton("Door", t.panel);
         return Ref<SequenceLock>(lock);
     },
     [](Locks& t) { return t.game->GetComponent<D15_Game>()->skAnim->ClipName() == "7_Wrong"; }},
    {"Well",
     [](Locks& t) {
         t.Buttons(&P8_2Btn::Number);
         auto lock = t.Lock<P8_2Game>("P8_2_getRainyRock");
         lock->anim = t.Skeleton("Well", t.panel);
         return Ref<SequenceLock>(lock);
     },
     [](Locks& t) { return t.game->GetComponent<P8_2Game>()->anim->ClipName() == "get_in"; }},
    {"Guitar",
     [](Locks& t) {
         t.Buttons(&M2Btn::number);
         auto lock = t.Lock<M2_gitaGame>("M2_gitaGame");
         lock->preMiniGameID = "M1_openDoor";
         return Ref<SequenceLock>(lock);
     },
     [](Locks& t) { return t.Shaken(); }, 0.45f},
};

TEST_P(Locks, AWrongSequenceFailsOnceItIsAsLongAsTheAnswerAndTheRightOneOpens) {
    Start({}, R"({"M1_openDoor":true})");
    // Built before the panel opens, so the lock and its buttons are complete when they are
    // switched on.
    lock = GetParam().build(*this);
    Open(panel);

    PressNumber(1);
    PressNumber(2);
    EXPECT_FALSE(FailureShows()) << "two numbers are not yet a sequence";
    EXPECT_THAT(lock->inputNumbers, ElementsAre(1, 2));
    PressNumber(4);
    EXPECT_TRUE(lock->inputNumbers.empty());
    EXPECT_TRUE(FailureShows());
    // Lets the failure effect pass before the next sequence begins.
    Wait(0.6f);

    // This 1 must be forgotten when the panel goes off and on. If it stayed, the input would reach
    // 1-1-2 at the second of the next presses and fail.
    PressNumber(1);
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_TRUE(lock->inputNumbers.empty()) << "switching the lock on forgets what was pressed";
    for (int n : {1, 2, 3}) {
        PressNumber(n);
    }
    EXPECT_TRUE(IsUnlock(lock->miniGameID));
    EXPECT_THAT(lock->inputNumbers, ElementsAre(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(TapGames, Locks, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<LockCase>& info) { return info.param.name; });

// The guitar on its own: strings 1 to 4 at x = 2 to 8, blocks that fall from (10, 8) to (12, 2) or (14, 2).
struct Guitar : Testing::TapGames {
    Ref<SceneObject> panel = Panel();
    Ref<SceneObject> game = Object("Game", {10, 2}, panel);
    Ref<M2_gitaGame> lock = game->AddComponent<M2_gitaGame>();
    std::vector<Ref<M2Btn>> strings;

    Guitar() {
        lock->miniGameID = "M2_gitaGame";
        lock->backToLevel = "None";
        lock->numbers = {1, 2, 3};
        lock->preMiniGameID = "M1_openDoor";
        // Three blocks fall per pluck although the list below holds one, so that one serves as the
        // pattern for them all.
        lock->pushiCount = 3;
        lock->pushPos = Object("Push", {10, 8}, panel);
        // Given relative to the push position: (10, 8) plus (2, -6) is (12, 2), and plus (4, -6)
        // is (14, 2).
        lock->endPoss = {Object("End", {2, -6}, panel), Object("End", {4, -6}, panel)};
        auto block = Object("Block", {}, panel);
        block->SetActive(false);
        lock->blocks = {block};
        for (int n = 1; n <= 4; ++n) {
            strings.push_back(Touchable("String", {2.0f * static_cast<float>(n), 4}, panel)->AddComponent<M2Btn>());
            strings.back()->number = n;
            strings.back()->skAnim = Skeleton("Pluck", strings.back()->OwnerRef());
            strings.back()->animName = "pluck";
        }
    }
};

TEST_F(Guitar, TheRightTuneFailsWhileTheGameBeforeItIsUnsolved) {
    // Started without M1_openDoor, the flag that preMiniGameID names, so the right tune is cleared
    // like a wrong one.
    Start();
    Open(panel);
    for (int n : {1, 2, 3}) {
        Tap({2.0f * static_cast<float>(n), 4});
        // Long enough for the string to fall silent; a tap made sooner would be ignored and the
        // tune would come up short.
        Wait(0.45f);
    }
    EXPECT_FALSE(IsUnlock("M2_gitaGame"));
    EXPECT_TRUE(lock->inputNumbers.empty());
}

TEST_F(Guitar, AStringIsMuteWhileAnotherSoundsAndEachPluckDropsBlocksThatGo) {
    Start();
    Open(panel);
    Tap({2, 4});
    EXPECT_EQ(strings[0]->skAnim->ClipName(), "pluck");
    Tap({4, 4});
    EXPECT_THAT(lock->inputNumbers, ElementsAre(1)) << "the second string waits for the first";
    Wait(0.1f);
    EXPECT_EQ(lock->pushPos->ChildCount(), 3u);
    Wait(0.4f);
    Tap({4, 4});
    EXPECT_THAT(lock->inputNumbers, ElementsAre(1, 2));
    Wait(2.0f);
    EXPECT_EQ(lock->pushPos->ChildCount(), 0u) << "every block is gone once it has fallen";
}

TEST_F(Guitar, AStringLeftWhileItSoundsLetsTheOthersPlayAgain) {
    Start();
    Open(panel);
    Tap({2, 4});
    EXPECT_TRUE(M2GitaData::Instance().busy);
    // The string goes while it still holds the shared busy mark. Unless its removal clears the
    // mark, the other strings would stay mute.
    app.GetWorld().Destroy(strings[0]->OwnerRef());
    Frame();
    EXPECT_FALSE(M2GitaData::Instance().busy);
    Tap({4, 4});
    EXPECT_THAT(lock->inputNumbers, ElementsAre(1, 2));
}

} // namespace

/*
 * Plays four puzzles: coloured blocks, sliders with stops, a drawing board of several figures and
 * a chart drawn in stages. Each fixture builds its puzzle under a panel that stays closed until
 * the test has prepared the save with Start and calls Open. The blocks and sliders read their
 * saved input on opening and write it back when the panel is hidden. The drawing tests call the
 * click and drag handlers in the order a finger would cause them, then wait for the delayed
 * unlock.
 */
#include "TapFixture.h"
#include "engine/render/LineRenderer.h"
#include "game/content/minigames/drag/D4_puzzleGame.h"
#include "game/content/minigames/drag/SliderGame.h"
#include "game/content/minigames/drawing/B10_Game.h"
#include "game/content/minigames/drawing/B6_1_Game.h"

#include <map>

using namespace Quarrow;
using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;

namespace {

// The panel is declared before the game object that sits in it, as members are built in that
// order. Fixtures derived from this one call Game in their own member initialisers, which works
// because the base is complete by then.
struct DragPanels : Testing::TapGames {
    Ref<SceneObject> panel = Panel();
    Ref<SceneObject> game = Object("Game", {}, panel);

    template <typename G>
    Ref<G> Game(const std::string& id) {
        auto component = game->AddComponent<G>();
        component->miniGameID = id;
        component->backToLevel = "None";
        return component;
    }
};

// Three blocks on the puzzle's layer, two of them red, in a frame of 10 by 6 round (5, 5).
struct Blocks : DragPanels {
    Ref<D4_puzzleGame> puzzle = Game<D4_puzzleGame>("D4_puzzleGame");
    std::vector<Ref<D4_Item>> blocks;

    Blocks() {
        auto frame = Object("Frame", {5, 5}, game)->AddComponent<D4_SaveAreaBorder>();
        // Round (5, 5) this spans x from 0 to 10 and y from 2 to 8, so the places used in these
        // tests lie inside it.
        frame->saveArea = {10, 6};
        for (EBlockID colour : {EBlockID::red, EBlockID::blue, EBlockID::red}) {
            auto block = Object("Block", {5, 5}, game);
            block->SetLayer(MiniGameItemLayer);
            block->AddComponent<Engine::SpriteRenderer>();
            block->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
            blocks.push_back(block->AddComponent<D4_Item>());
            blocks.back()->blockID = colour;
            blocks.back()->saveArea = {1, 1};
            blocks.back()->saveAreaBorder = frame;
            puzzle->items.push_back(blocks.back());
        }
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& block : blocks) {
            xs.push_back(block->Owner().LocalPosition().x);
        }
        return xs;
    }
    // One saved block as JSON. In these tests colour 0 is red and 2 is blue; to_string writes x
    // with six decimals, as in 2.000000, which reads back as the same number.
    static std::string Entry(int colour, float x) {
        return R"({"itemPropID":)" + std::to_string(colour) + R"(,"localPos":{"x":)" + std::to_string(x) +
               R"(,"y":5.0,"z":0.0}})";
    }
};

TEST_F(Blocks, EachBlockOfAColourTakesItsOwnSavedPlaceAndAMissingOneStaysWhereItStands) {
    struct Case {
        std::string saved;
        std::vector<float> xs;
    };
    // The first red block takes x = 2, the blue one 8 and the second red one 6: an entry that has
    // been used is not given out again. With a single red entry in the next case, only the first
    // red block moves.
    const std::string twoReds = "[" + Entry(0, 2) + "," + Entry(2, 8) + "," + Entry(0, 6) + "]";
    for (const Case& c : {Case{twoReds, {2, 8, 6}}, Case{"[" + Entry(0, 3) + "]", {3, 5, 5}},
                          Case{"{not json", {5, 5, 5}}, Case{R"([{"itemPropID":"x"},7])", {5, 5, 5}}}) {
        for (auto& block : blocks) {
            // Put back to the middle, so that a place left by the case before can't pass for a
            // loaded one.
            block->Owner().SetLocalPosition({5, 5, 0});
        }
        MiniGameInputSaveData::Shared()->SetData("D1Game_Input", c.saved);
        // On the first pass the panel is still closed, so the save goes in through Start and is
        // read on opening. Later passes replace the stored text and load it again in place.
        if (!puzzle->Owner().ActiveInHierarchy()) {
            Start({{"D1Game_Input", c.saved}});
            Open(panel);
        } else {
            puzzle->LoadSaveData();
        }
        EXPECT_EQ(Xs(), c.xs) << c.saved;
    }
    // Hiding the panel writes the save. The last case had no usable entry, so the blocks still
    // stand in the middle.
    panel->SetActive(false);
    // The final brace closes the item that each of the three entries below opens.
    const std::string middle = R"({"x":5.0,"y":5.0,"z":0.0}})";
    EXPECT_EQ(Input("D1Game_Input"), R"([{"itemPropID":0,"localPos":)" + middle + R"(,{"itemPropID":2,"localPos":)" +
                                         middle + R"(,{"itemPropID":0,"localPos":)" + middle + "]")
        << "the places are saved, in item order, and no colour";
}

TEST_F(Blocks, ThePuzzleOpensOnlyWhenNoBlockTouchesAnotherAndEachShowsItsColour) {
    Start();
    Open(panel);
    blocks[0]->Owner().SetLocalPosition({1, 5, 0});
    blocks[1]->Owner().SetLocalPosition({5, 5, 0});
    // Blocks are one unit wide, so this one covers 5 to 6 and overlaps the blue one's 4.5 to 5.5.
    // Moved to 8 further down, it covers 7.5 to 8.5 and touches nothing.
    blocks[2]->Owner().SetLocalPosition({5.5f, 5, 0});
    Frame();
    const Engine::PointerEvent tap;
    // Two taps step clickInt from 0 to 2, the number of blue.
    blocks[1]->OnPointerClick(tap);
    blocks[1]->OnPointerClick(tap);
    EXPECT_FALSE(IsUnlock("D4_puzzleGame")) << "the two right blocks still touch";
    blocks[2]->Owner().SetLocalPosition({8, 5, 0});
    Frame();
    // The taps step through 1, 2, 3 and back to 0, so the block ends on the red it started with.
    for (int i = 0; i < 4; ++i) {
        blocks[2]->OnPointerClick(tap);
        EXPECT_EQ(blocks[2]->clickInt, (i + 1) % 4);
    }
    EXPECT_TRUE(IsUnlock("D4_puzzleGame")) << "red again after white, and the untapped red counts as red";
}

TEST_F(Blocks, TheLastBlockDraggedIsDrawnOnTopCountingUpFromItsSceneOrder) {
    // Above the panel's veil, as the blocks of the pack are.
    for (auto& block : blocks) {
        block->Owner().GetComponent<Engine::SpriteRenderer>()->SetOrder(112);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        // The centres stand at 2, 5 and 8, so a press at (2, 5) can reach only the first block.
        blocks[i]->Owner().SetLocalPosition({2.0f + 3.0f * static_cast<float>(i), 5, 0});
    }
    Start();
    Open(panel);
    auto order = [](const Ref<D4_Item>& block) {
        return block->Owner().GetComponent<Engine::SpriteRenderer>()->Order();
    };
    // Opening the panel already raises each block above its scene order, before any drag.
    for (const auto& block : blocks) {
        EXPECT_GT(order(block), 112);
    }
    Press({2, 5});
    // The finger moves in small steps with a frame for each, so that the puzzle sees a drag and
    // not a tap.
    for (float x : {2.3f, 2.6f, 3.0f}) {
        Frame([&](Engine::Input& input) { input.PointerMoved(Screen({x, 5})); });
    }
    Release({3, 5});
    EXPECT_GT(blocks[0]->Owner().LocalPosition().x, 2.5f) << "the block was dragged";
    EXPECT_GT(order(blocks[0]), order(blocks[1]));
    EXPECT_GT(order(blocks[0]), order(blocks[2]));
}

// Two sliders of three stops "a", "b", "c" at y = 1, 2, 3.
struct Sliders : DragPanels {
    Ref<M5_Game> sliders = Game<M5_Game>("M5_shipGame");
    std::vector<Ref<DragHandle>> handles;

    Sliders() {
        for (int i = 0; i < 2; ++i) {
            auto track = Object("Track", {2.0f + 2.0f * static_cast<float>(i), 0}, game);
            auto stops = track->AddComponent<DragAdsorbHandle>();
            // The stops are children of the track, so their heights 1, 2 and 3 are local to it, as
            // is the handle's position that the test reads.
            for (int k = 0; k < 3; ++k) {
                stops->infos.push_back({std::string(1, static_cast<char>('a' + k)),
                                        Object("Stop", {0, 1.0f + static_cast<float>(k)}, track)});
            }
            auto handle = Touchable("Handle", {0, 1}, track)->AddComponent<DragHandle>();
            handle->handle = stops;
            handles.push_back(handle);
            // The last value is the handle's start, used when the save names no stop of its track.
            sliders->items.push_back({handle, "c", "b"});
        }
    }
};

TEST_F(Sliders, ASavedValueThatNoStopHasGivesTheHandleItsStart) {
    // Values are saved by item order. "c" is a stop and is taken; no stop is called "z", so the
    // second handle goes to its start "b" at height 2.
    Start({{"M5Game_Input", R"(["c","z"])"}});
    Open(panel);
    EXPECT_EQ(handles[0]->value, "c");
    EXPECT_EQ(handles[1]->value, "b");
    EXPECT_FLOAT_EQ(handles[1]->Owner().LocalPosition().y, 2.0f);
    // A number in place of a name, broken text and a list that is too short for the second handle.
    for (const char* saved : {"[1]", "{not json", R"(["a"])"}) {
        MiniGameInputSaveData::Shared()->SetData("M5Game_Input", saved);
        sliders->LoadSaveData();
        EXPECT_EQ(handles[1]->value, "b") << saved;
    }
    panel->SetActive(false);
    // The last record, ["a"], did move the first handle, while the second kept its start.
    EXPECT_EQ(Input("M5Game_Input"), R"(["a","b"])");
}

// Two figures: the path A-B-C-D (figure 0) and the triangle P-Q-R (figure 1), answered in that order.
struct Figures : DragPanels {
    Ref<B10_Game> board = Game<B10_Game>("B10_drawGame");
    std::map<char, Ref<B10_Point>> at;

    Figures() {
        // The answer is read in pairs: AB, BC and CD. The triangle's pairs PQ, QR and RP lead back
        // to its first point.
        Figure(0, {{'A', {0, 0}}, {'B', {2, 0}}, {'C', {4, 0}}, {'D', {6, 0}}}, "ABBCCD");
        Figure(1, {{'P', {0, 4}}, {'Q', {2, 4}}, {'R', {1, 6}}}, "PQQRRP");
    }
    /// A figure of the named points, whose answer is the pairs of `answer`; each answer pair is connected.
    void Figure(int id, const std::vector<std::pair<char, glm::vec2>>& places, const std::string& answer) {
        B10_Points figure;
        for (const auto& [name, where] : places) {
            at[name] = Touchable(std::string(1, name), where, game)->AddComponent<B10_Point>();
            at[name]->lineId = id;
            figure._Points.push_back(at[name]);
        }
        correctLineDatas lines;
        // Steps by two and stops before an unpaired last letter.
        for (size_t i = 0; i + 1 < answer.size(); i += 2) {
            auto& a = at[answer[i]];
            auto& b = at[answer[i + 1]];
            // Connected both ways, so that a stroke can also run the figure backwards.
            a->ConnectPoint.push_back(b);
            b->ConnectPoint.push_back(a);
            lines._LineDatas.emplace_back(*a, *b);
        }
        // Points and answers are added together, so a figure has the same index in both lists.
        // That index must equal `id`, so figures are added in order from 0.
        board->points.push_back(figure);
        board->correctLineData.push_back(lines);
    }
    /// One stroke of the finger through the named points.
    void Trace(const std::string& path) {
        // The path needs at least one letter, and each must be a named point: looking up an
        // unknown one in the map would add an empty reference.
        const glm::vec3 start = at[path[0]]->Owner().Position();
        board->OnClickDown(start);
        board->StartDrag(start);
        for (char name : path.substr(1)) {
            board->OnDragging(at[name]->Owner().Position());
        }
        board->OnEndDrag();
    }
};

TEST_F(Figures, AFigureIsSolvedByItsAnswerForwardsOrBackwardsOnly) {
    Start();
    Open(panel);
    struct Case {
        const char* path;
        bool solved;
    };
    // "ABABCD" goes over AB again and still counts. "QRPQ" draws the same three sides as "PQRP"
    // but begins at the wrong point, so its order matches the answer in neither direction.
    for (const Case& c : {Case{"ABCD", true}, Case{"DCBA", true}, Case{"ABABCD", true}, Case{"ABC", false},
                          Case{"PQRP", true}, Case{"PRQP", true}, Case{"QRPQ", false}, Case{"RPQR", false}}) {
        // A solved figure takes no new stroke, so the list is emptied to let the next case trace
        // it again. It also means that the two figures are never solved together here.
        board->unlockLineId.clear();
        Trace(c.path);
        EXPECT_EQ(board->unlockLineId.size(), c.solved ? 1u : 0u) << c.path;
        EXPECT_TRUE(board->currentLineData.empty()) << "lifting the finger clears the trace";
    }
    EXPECT_FALSE(IsUnlock("B10_drawGame"));
}

TEST_F(Figures, EachFigureCountsOnceAndTheBoardUnlocksASecondAfterTheLast) {
    Start();
    Open(panel);
    Trace("ABCD");
    Trace("DCBA");
    Trace("ABCD");
    EXPECT_THAT(board->unlockLineId, ElementsAre(0)) << "a traced figure takes no new stroke";
    // Longer than the unlock delay, to show that one solved figure doesn't start it.
    Wait(1.2f);
    EXPECT_TRUE(unlocked.empty());
    Trace("PQRP");
    EXPECT_THAT(board->unlockLineId, ElementsAre(0, 1));
    // 0.9 seconds is just short of the delay and 1.1 in total is past it.
    Wait(0.9f);
    EXPECT_TRUE(unlocked.empty());
    Wait(0.2f);
    EXPECT_THAT(unlocked, ElementsAre("B10_drawGame"));
}

// Two stages of one segment each: P-Q, then R-S.
struct Stages : DragPanels {
    Ref<B6_1_Game> chart = Game<B6_1_Game>("B6_1_drawGame");
    std::vector<Ref<B6_1_Point>> points;
    std::vector<Ref<SceneObject>> lines;

    Stages() {
        for (int stage = 0; stage < 2; ++stage) {
            B6_1_Points figure;
            B6_1correctLineDatas answer;
            const float y = 2.0f + 3.0f * static_cast<float>(stage);
            auto a = Touchable("Point", {2, y}, game)->AddComponent<B6_1_Point>();
            auto b = Touchable("Point", {6, y}, game)->AddComponent<B6_1_Point>();
            a->ConnectPoint = {b};
            b->ConnectPoint = {a};
            lines.push_back(Object("Line", {}, game));
            // Starts hidden, so finding it active later shows that the stage's segment was drawn.
            lines.back()->SetActive(false);
            B6_1_LineData line(*a, *b);
            // Set before the push below, which stores a copy of the line.
            line.showLine = lines.back();
            answer._LineDatas.push_back(line);
            figure._Points = {a, b};
            chart->points.push_back(figure);
            chart->correctLineData.push_back(answer);
            points.insert(points.end(), {a, b});
        }
    }
    // Leaves the finger down, so a test can look at the chart before it calls OnEndDrag itself.
    void Stroke(glm::vec3 from, glm::vec3 to) {
        chart->OnClickDown(from);
        chart->StartDrag(from);
        chart->OnDragging(to);
    }
};

TEST_F(Stages, TouchesAfterTheLastStageUseTheLastStageAndTheChartUnlocksOnce) {
    chart->lineObj = Object("Band", {}, game)->AddComponent<Engine::LineRenderer>();
    // One colour a stage: index 2, which the chart reaches after its last stage, has none of its
    // own.
    chart->lineColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    Start();
    Open(panel);
    Stroke({2, 2, 0}, {6, 2, 0});
    chart->OnEndDrag();
    EXPECT_EQ(chart->currentLineIndex, 1);
    Stroke({2, 5, 0}, {6, 5, 0});
    // The stage advances as soon as the second point is reached, before the finger lifts.
    EXPECT_EQ(chart->currentLineIndex, 2) << "past the last stage";
    chart->OnEndDrag();
    EXPECT_TRUE(lines[1]->ActiveSelf()) << "the finished chart is not cleared";
    // Touches on a finished chart find the last stage's points, not a stage past the end.
    chart->OnClickDown({2, 5, 0});
    chart->StartDrag({2, 5, 0});
    // A colour that belongs to no stage, so the check below passes only if ResetData sets the
    // band's colour again.
    chart->lineObj->SetStartColor({0, 1, 0, 1});
    chart->ResetData();
    EXPECT_EQ(chart->lineObj->StartColor(), chart->lineColors[1]) << "the band keeps the last stage's colour";
    EXPECT_FALSE(IsUnlock("B6_1_drawGame"));
    Wait(1.1f);
    EXPECT_THAT(unlocked, ElementsAre("B6_1_drawGame"));
}

} // namespace

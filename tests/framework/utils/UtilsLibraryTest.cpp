/*
 * Tests helpers that depend on registered types, the random source, the log or the world. A
 * fixture starts an application, records its log and registers the engine's and the framework's
 * types, so that lookups by name work. The tests then draw random points, copy and edit objects
 * through their type descriptions, pick dominant colours, time a step and drag an object. Messages
 * are checked from the end of the recorded log, because setting up may already have written to it.
 */
#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/core/utils/ColorTool.h"
#include "framework/core/utils/DragUIController.h"
#include "framework/core/utils/GameTimeTool.h"
#include "framework/core/utils/GameUtils.h"
#include "framework/core/utils/TypeTool.h"

#include <gmock/gmock.h>

#include <regex>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

// Gives each test its own application and log, so neither types nor messages carry over.
struct Library : testing::Test {
    Engine::Application app;
    std::vector<std::pair<Engine::LogLevel, std::string>> lines;

    Library() {
        app.GetLogger().AddListener(
            [this](Engine::LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
    }
};

TEST_F(Library, RandomPointsStayInTheirBoxAndEdgePointsOnItsEdges) {
    const glm::vec3 low(-2, 1, 5), high(3, 4, 6);
    int sides[4]{};
    for (int draw = 0; draw < 200; ++draw) {
        const glm::vec3 inside = GameUtils::Random::Range(low, high);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(inside, low)) && glm::all(glm::lessThanEqual(inside, high)));
        const glm::vec3 edge = GameUtils::Random::RangeEdge(low, high);
        EXPECT_TRUE(edge.z >= 5 && edge.z <= 6);
        // Comparing floats exactly works because a point on an edge takes that bound's value
        // itself. A point in a corner counts for two sides.
        sides[0] += edge.y == high.y;
        sides[1] += edge.y == low.y;
        sides[2] += edge.x == low.x;
        sides[3] += edge.x == high.x;
        EXPECT_TRUE(edge.y == high.y || edge.y == low.y || edge.x == low.x || edge.x == high.x);
    }
    for (int side : sides) {
        // Four equally likely edges would get about 50 of the 200 draws each, so 20 leaves ample
        // room for chance.
        EXPECT_GT(side, 20) << "every edge is drawn";
    }
    EXPECT_EQ(GameUtils::GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(GameUtils::GetRandomItem(std::vector<std::string>{"only"}), "only");
    EXPECT_EQ(GameUtils::Random::Range(4, 4), 4);
}

TEST_F(Library, TypesAreFoundByNameAndCopiedThroughTheirDescription) {
    auto setting = GameUtils::TypeTool::GetType("OrlimSetting");
    ASSERT_TRUE(setting);
    EXPECT_FALSE(GameUtils::TypeTool::GetType("NoSuchType"));
    std::vector<std::string> subTypes;
    for (const auto& type : GameUtils::TypeTool::GetSubTypes<BaseSettingsAsset>()) {
        subTypes.push_back(type->name);
    }
    EXPECT_THAT(subTypes, testing::Contains("OrlimSetting"));
    EXPECT_THAT(subTypes, testing::Not(testing::Contains("BaseSettingsAsset"))) << "a type is not its own sub-type";

    OrlimSetting original;
    original.designWidth = 2048;
    original.isLandscape = false;
    // The copy is made from the type's description, and the caller names the C++ type to get back.
    // Asking for an unrelated type, as further down with SceneObject, gives an empty result.
    auto copy = GameUtils::TypeTool::Copy<OrlimSetting>(original, *setting);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), &original);
    EXPECT_EQ(copy->designWidth, 2048);
    EXPECT_FALSE(copy->isLandscape);
    EXPECT_FALSE(GameUtils::TypeTool::Copy<Engine::SceneObject>(original, *setting));

    auto width = GameUtils::TypeTool::TypeEx::GetFieldValue(*setting, original, "designWidth");
    ASSERT_TRUE(width);
    // Field values travel as text nodes, so the number is compared as a string.
    EXPECT_EQ(width->Scalar(), "2048");
    EXPECT_TRUE(GameUtils::TypeTool::TypeEx::SetFieldValue(*setting, original, "designHeight",
                                                           Engine::Node::Text("720", Engine::Node::Hint::Number)));
    EXPECT_EQ(original.designHeight, 720);
    EXPECT_FALSE(GameUtils::TypeTool::TypeEx::GetFieldValue(*setting, original, "noSuchField"));
    // An unknown field is reported through the return value, with no exception.
    EXPECT_FALSE(GameUtils::TypeTool::TypeEx::SetFieldValue(*setting, original, "noSuchField",
                                                            Engine::Node::Text("1", Engine::Node::Hint::Number)));

    EXPECT_THAT(GameUtils::TypeTool::GetAllEnum<Engine::CanvasScaler::ScaleMode>(),
                ElementsAre(Engine::CanvasScaler::ScaleMode::ConstantPixelSize,
                            Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize));
}

TEST_F(Library, TheHeaviestStrongColourWinsAndGreysNeverCount) {
    const Engine::Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.9f, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    // Grey appears three times and blue twice, yet blue wins, since greys are left out before the
    // counting.
    EXPECT_EQ(GameUtils::ColorTool::GetCollectHeavy({red, blue, grey, blue, grey, grey}), blue);
    std::vector<ColorWeight> weights{{5, red}};
    // The weights passed in are carried on: red starts at 5 and gains 1, which beats the 2 of
    // blue, although blue is more frequent in this list.
    EXPECT_EQ(GameUtils::ColorTool::GetCollectHeavyColors({blue, blue, red}, {0, 0, 0, 0}, 0.1f, &weights), red);
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_EQ(weights[0].weight, 6);
    EXPECT_EQ(weights[1].weight, 2);
    // Both colours appear once, so the cut has to decide. In the third component red has 0.1 and
    // blue 0.9, on either side of the 0.5.
    EXPECT_EQ(GameUtils::ColorTool::GetCollectHeavyColors({red, blue}, {0, 0, 0.5f, 0}), blue) << "red is cut out";

    // With nothing but greys there is no colour to return, so the call logs a message and throws.
    EXPECT_THROW(GameUtils::ColorTool::GetCollectHeavy({grey, grey}), std::runtime_error);
    EXPECT_EQ(lines.back().second, "不存在该颜色,需要调整参数");
    const Engine::Color mean = GameUtils::ColorTool::GetAverageColor({red, blue}, 0.5f);
    EXPECT_FLOAT_EQ(mean.r, 0.5f);
    EXPECT_FLOAT_EQ(mean.b, 0.5f);
    // The alpha comes from the second argument, not from the colours, which both have 1. Red and
    // blue each average to (0.9 + 0.1) / 2.
    EXPECT_EQ(mean.a, 0.5f);
    EXPECT_THROW(GameUtils::ColorTool::GetAverageColor({}), std::invalid_argument);
}

TEST_F(Library, TheStopwatchLogsItsSecondsAndKeepsItsStart) {
    GameUtils::TimeTool::BeginCountTime("load");
    const double start = GameUtils::TimeTool::TimeStamp();
    EXPECT_GT(start, 0);
    GameUtils::TimeTool::EndCountTime("loaded");
    // Ending does not clear the start, so a second ending measures from the same moment.
    GameUtils::TimeTool::EndCountTime("again");
    EXPECT_EQ(GameUtils::TimeTool::TimeStamp(), start);
    ASSERT_GE(lines.size(), 3u);
    // The three calls write one line each, which puts "load" third from the end and "loaded"
    // second.
    EXPECT_EQ(lines[lines.size() - 3].second, "load");
    EXPECT_TRUE(std::regex_match(lines[lines.size() - 2].second, std::regex(R"(loaded \d+\.\d{3}s)")))
        << lines[lines.size() - 2].second;
}

TEST_F(Library, ADragMovesByItsShareOfTheParentsScaleWithinItsBox) {
    auto object = app.GetWorld().CreateObject("Knob");
    object->SetLocalPosition({0, 0, 3});
    auto drag = object->AddComponent<GameUtilsClass::DragUIController>();
    drag->parentZoom = 2;
    Engine::PointerEvent event;
    event.delta = {40, -20};
    drag->OnDrag(event);
    // The movement is divided by the parent's zoom: (40, -20) / 2 = (20, -10). The z of 3 is
    // untouched.
    EXPECT_EQ(object->LocalPosition(), glm::vec3(20, -10, 3));
    // The stored delta is the raw one from the event, before the division.
    EXPECT_EQ(drag->Delta(), glm::vec2(40, -20));
    event.delta = {1000, -1000};
    drag->OnDrag(event);
    // Half of 1000 would carry x to 520 and y to -510, so both stop at the box's limits of 100 and
    // -100.
    EXPECT_EQ(object->LocalPosition(), glm::vec3(100, -100, 3));
    drag->lockController = true;
    event.delta = {-50, 50};
    drag->OnDrag(event);
    EXPECT_EQ(object->LocalPosition(), glm::vec3(100, -100, 3));
    // A locked controller ignores the event completely: even the stored delta is still that of the
    // last accepted drag.
    EXPECT_EQ(drag->Delta(), glm::vec2(1000, -1000));
    EXPECT_EQ(drag->Position(), glm::vec3(100, -100, 3));
}

} // namespace

#include "tools/driver/Driver.h"

#include "app/Run.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/tween/TweenManager.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;
using testing::HasSubstr;

namespace {

// Bobs its object up and down on a looping tween, started from a scene file.
class Bob : public Script {
public:
    float height = 1;
    float duration = 1;

    static void Describe(TypeBuilder<Bob>& type) {
        type.Base<Script>().Field("height", &Bob::height).Field("duration", &Bob::duration);
    }

protected:
    void Start() override {
        SceneObject& object = Owner();
        Service<TweenManager>()
            .To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                object.LocalPosition() + glm::vec3(0, height, 0), duration)
            .SetLoops(-1, LoopType::Yoyo);
    }
};

// Writes a line for each edge it sees, so that scripts can wait for them.
class KeyWatch : public Script {
public:
    static void Describe(TypeBuilder<KeyWatch>& type) { type.Base<Script>(); }

protected:
    void Update() override {
        Input& input = Service<Input>();
        if (input.GetKeyDown("escape")) {
            Log::Warning("escape went down");
        }
        if (input.GetMouseButtonDown(0)) {
            Log::Warning("button went down at {} {}", input.MousePosition().x, input.MousePosition().y);
        }
        if (!input.TypedText().empty()) {
            Log::Warning("typed {}", input.TypedText());
        }
    }
};

class Grumble : public Script {
public:
    static void Describe(TypeBuilder<Grumble>& type) { type.Base<Script>(); }

protected:
    void OnDestroy() override { Log::Error("grumble at the end"); }
};

void FixtureTypes(Application& app) {
    app.Types().Register<Bob>("Bob");
    app.Types().Register<KeyWatch>("KeyWatch");
    app.Types().Register<Grumble>("Grumble");
}

struct Driving : testing::Test {
    // A folder of its own, so that runs of the tests side by side never share a data folder.
    std::filesystem::path root = MakeTemporaryFolder();
    std::filesystem::path data = root / "data";
    std::filesystem::path shots = root / "shots";

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-driver-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    Driving() { std::filesystem::create_directories(shots); }
    ~Driving() override { std::filesystem::remove_all(root); }
    Quarrow::Options Options(const std::string& scene) const {
        Quarrow::Options options;
        options.dataDir = data;
        options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "showcase");
        options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "driver");
        options.scene = scene;
        return options;
    }
    Image Load(const std::string& name) const {
        std::string error;
        auto image = Image::Decode(shots / name, error);
        EXPECT_TRUE(image) << error;
        return image ? std::move(*image) : Image();
    }
};

TEST_F(Driving, ASceneFromAFileWithSpritesATemplateAndATween) {
    Quarrow::Driver driver(Options("Showcase"));
    driver.SetExtraTypes(FixtureTypes);
    const std::string script = "until Tuck\nshot " + (shots / "first.png").string() + "\nwait 0.25\nshot " +
                               (shots / "second.png").string() + "\nuntil SecondLamp\n";
    ASSERT_EQ(driver.ExecuteText(script), 0) << driver.Failure();
    Image first = Load("first.png");
    Image second = Load("second.png");
    ASSERT_EQ(first.width, 1280);
    ASSERT_EQ(first.height, 720);
    // The bird has moved up by the tween; the lamp at the left has not.
    int changedAbove = 0, changedLamp = 0;
    for (int y = 0; y < 720; y += 4) {
        for (int x = 0; x < 1280; x += 4) {
            if (!(first.At(x, y) == second.At(x, y))) {
                (x > 560 && x < 720 ? changedAbove : changedLamp)++;
            }
        }
    }
    EXPECT_GT(changedAbove, 100);
    EXPECT_EQ(changedLamp, 0);
}

TEST_F(Driving, FailedStepsAndErrorLinesEndTheRunWithTheLine) {
    struct Case {
        std::string script;
        std::string failure;
    } cases[] = {
        {"wait 0.1\nuntil Nobody 0.5\n", "(script):2: until Nobody 0.5: Nobody did not happen within 0.5 s"},
        {"# a comment\nfly away\n", "(script):2: fly away: unknown command \"fly\""},
        {"wait soon\n", "wait wants a number of seconds"},
        {"tap 10\n", "tap wants X Y"},
        {"type\n", "type wants the text to type"},
    };
    for (const Case& each : cases) {
        Quarrow::Driver driver(Options("Start"));
        EXPECT_EQ(driver.ExecuteText(each.script), 1);
        EXPECT_THAT(driver.Failure(), HasSubstr(each.failure));
    }
    // An error line fails the run unless a line allows it.
    Quarrow::Driver strict(Options("Showcase"));
    EXPECT_EQ(strict.ExecuteText("wait 0.1\n"), 1);
    EXPECT_THAT(strict.Failure(), HasSubstr("no component type \"Bob\""));
    Quarrow::Driver lenient(Options("Showcase"));
    EXPECT_EQ(lenient.ExecuteText("allow no component type \"Bob\"\nwait 0.1\n"), 0) << lenient.Failure();
}

TEST_F(Driving, KeysTapsAndTextReachTheGameAsThisFramesEdges) {
    for (const char* script :
         {"key escape\nuntil log escape went down 1\n", "tap 100 200\nuntil log button went down at 100 200 1\n",
          "type hello\nuntil log typed hello 1\n"}) {
        Quarrow::Driver driver(Options("Keys"));
        driver.SetExtraTypes(FixtureTypes);
        EXPECT_EQ(driver.ExecuteText(script), 0) << driver.Failure();
    }
}

TEST_F(Driving, AnErrorAtTheRunsEndFailsIt) {
    Quarrow::Driver driver(Options("Sad"));
    driver.SetExtraTypes(FixtureTypes);
    EXPECT_EQ(driver.ExecuteText("wait 0.1\n"), 1);
    EXPECT_THAT(driver.Failure(), HasSubstr("grumble at the end"));
}

TEST_F(Driving, RestartQuitsAndStartsAgainOnTheSameData) {
    Quarrow::Driver driver(Options("Start"));
    ASSERT_EQ(driver.ExecuteText("until Tuck\nrestart\nuntil Tuck\npause\nresume\nlow-memory\nmonkey 20\n"), 0)
        << driver.Failure();
    EXPECT_TRUE(std::filesystem::exists(data / "instance.lock"));
}

} // namespace

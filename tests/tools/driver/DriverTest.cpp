/*
 * Runs the driver on short text scripts over fixture scenes and checks its status, its failure
 * text, the shots it takes and what it prints. Small components in the scenes turn input and
 * lifecycle events into log lines, which a script awaits with "until log" or a listener collects.
 * Each test works in a temporary folder that holds the game's data and the shots. Component types
 * must be handed over through SetExtraTypes before a script runs, since a scene that names an
 * unregistered type logs an error, and an error line fails the run.
 */
#include "tools/driver/Driver.h"

#include "app/Run.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/Bob.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

using namespace Engine;
using testing::HasSubstr;

namespace {

using Testing::Bob;

// Says in the log that it was tapped.
class Tapped : public Script, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<Tapped>& type) { type.Base<Script>(); }
    void OnPointerClick(const PointerEvent&) override { Log::Info("tapped {}", Owner().Name()); }
};

// Says in the log when the space key went down this frame.
class Keys : public Script {
public:
    static void Describe(TypeBuilder<Keys>& type) { type.Base<Script>(); }

protected:
    void Update() override {
        if (Service<Input>().GetKeyDown("space")) {
            Log::Info("pressed space");
        }
    }
};

// Things to tap at known places: the camera shows 100 screen points a unit around the centre (1920, 1080).
constexpr const char* tapScene = R"(
- name: Main Camera
  position: [0, 0, -10]
  components: [Camera: {orthographicSize: 10.8}, Keys: {}]
- name: Lamp
  position: [-5, 0]
  components: [BoxCollider2D: {size: [2, 2]}, Tapped: {}]
- name: Shelf
  position: [5, 0, 1]
  components: [BoxCollider2D: {size: [4, 4]}]
  children:
    - {name: Book, position: [0, 1, -1], components: [BoxCollider2D: {size: [1, 1]}, Tapped: {}]}
- name: Hidden
  active: false
  components: [BoxCollider2D: {}, Tapped: {}]
- name: Buried
  position: [0, 5]
  components: [CircleCollider2D: {radius: 1}, Tapped: {}]
- name: Cover
  position: [0, 5, -1]
  components: [BoxCollider2D: {size: [3, 3]}]
- name: Plain
  position: [8, -5]
)";

// Writes a line for each edge it sees, so that scripts can wait for them.
class KeyWatch : public Script {
public:
    static void Describe(TypeBuilder<KeyWatch>& type) { type.Base<Script>(); }

protected:
    void Update() override {
        Input& input = Service<Input>();
        if (input.GetKeyDown("escape")) {
            // Logged as a warning and not as an error, because an error line would fail the very
            // run that waits for it.
            Log::Warning("escape went down");
        }
        if (input.GetMouseButtonDown(0)) {
            Log::Warning("button went down at {} {}", input.MousePosition().x, input.MousePosition().y);
        }
        // The text is empty in a frame without typing; without this check each such frame would
        // log a line.
        if (!input.TypedText().empty()) {
            Log::Warning("typed {}", input.TypedText());
        }
    }
};

// Logs an error only while it is being destroyed, after the script's own steps have succeeded.
class Grumble : public Script {
public:
    static void Describe(TypeBuilder<Grumble>& type) { type.Base<Script>(); }

protected:
    void OnDestroy() override { Log::Error("grumble at the end"); }
};

// Turns the wren from her first clip to a flap as soon as she starts, so a shot soon after shows both mixed.
class MixToFlap : public Script {
public:
    static void Describe(TypeBuilder<MixToFlap>& type) { type.Base<Script>(); }

protected:
    // The component must sit on an object that also has a Skeleton, as the result is used without
    // a null check.
    void Start() override { Owner().GetComponent<Skeleton>()->SetClip("flap"); }
};

// Registers the types under the names the scene files use. A test that leaves this out on a scene
// with a Bob gets the error "no component type", which one test below relies on.
void FixtureTypes(Application& app) {
    app.Types().Register<MixToFlap>("MixToFlap");
    app.Types().Register<Bob>("Bob");
    app.Types().Register<KeyWatch>("KeyWatch");
    app.Types().Register<Grumble>("Grumble");
}

struct Driving : testing::Test {
    // A folder of its own, so that runs of the tests side by side never share a data folder.
    std::filesystem::path root = MakeTemporaryFolder();
    // Built from root, so both paths must stay declared after it: members are initialised in the
    // order of declaration.
    std::filesystem::path data = root / "data";
    std::filesystem::path shots = root / "shots";

    static std::filesystem::path MakeTemporaryFolder() {
        // mkdtemp writes the unique name over the X's in place, so it needs a writable string; the
        // path copies the result before the string goes away.
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-driver-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    // Only the shots folder is made here; the data folder is left for the run to create.
    Driving() { std::filesystem::create_directories(shots); }
    // Runs after a failed assertion too, so shots worth keeping have to be copied out before the
    // test ends.
    ~Driving() override { std::filesystem::remove_all(root); }
    Quarrow::Options Options(const std::string& scene) const {
        Quarrow::Options options;
        options.dataDir = data;
        options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "showcase");
        options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "driver");
        options.scene = scene;
        return options;
    }
    /// A run of the scene above, with colliders and pointer events wired as the game wires them.
    std::unique_ptr<Quarrow::Driver> Taps(std::shared_ptr<std::vector<std::string>> said = nullptr) const {
        // The scene is written into a resource folder of its own, which is then added to the
        // shared ones so that the name "Taps" is found.
        std::filesystem::create_directories(shots / "taps" / "Scenes");
        std::ofstream(shots / "taps" / "Scenes" / "Taps.scene.yaml") << tapScene;
        Quarrow::Options options = Options("Taps");
        options.resources.push_back(shots / "taps");
        auto driver = std::make_unique<Quarrow::Driver>(options);
        // The lambdas hold the shared pointer by value, so the list lives as long as the listener
        // does. With a null pointer no listener is added, which suits tests that only look at the
        // failure text.
        driver->SetExtraTypes([said](Application& app) {
            if (said) {
                app.GetLogger().AddListener([said](LogLevel, std::string_view text) {
                    // Other log lines are dropped, so a test can compare the whole list exactly.
                    if (text.starts_with("tapped ") || text.starts_with("pressed ")) {
                        said->emplace_back(text);
                    }
                });
            }
            app.Types().Register<Tapped>("Tapped");
            app.Types().Register<Keys>("Keys");
        });
        return driver;
    }
    // A shot that can't be decoded fails the test but still yields an empty image, so callers
    // check the size before they read pixels.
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
    // The shots are taken a quarter of a second apart while the tween runs, so that whatever moves
    // differs between them.
    const std::string script = "until Tuck\nshot " + (shots / "first.png").string() + "\nwait 0.25\nshot " +
                               (shots / "second.png").string() + "\nuntil SecondLamp\n";
    ASSERT_EQ(driver.ExecuteText(script), 0) << driver.Failure();
    Image first = Load("first.png");
    Image second = Load("second.png");
    ASSERT_EQ(first.width, 1280);
    ASSERT_EQ(first.height, 720);
    // The bird has moved up by the tween; the lamp at the left has not.
    int changedAbove = 0, changedLamp = 0;
    // Every fourth pixel each way is compared, 320 by 180 samples. Differences in columns 564 to
    // 716 count as the bird's, and a difference anywhere else counts against the lamp, so one
    // stray change fails the test.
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
        Quarrow::Driver driver(Options("Study"));
        EXPECT_EQ(driver.ExecuteText(each.script), 1);
        EXPECT_THAT(driver.Failure(), HasSubstr(each.failure));
    }
    // An error line fails the run unless a line allows it.
    Quarrow::Driver strict(Options("Showcase"));
    // The wait itself would succeed. The run fails because the fixture types were not registered
    // and the scene's Bob logs an error.
    EXPECT_EQ(strict.ExecuteText("wait 0.1\n"), 1);
    EXPECT_THAT(strict.Failure(), HasSubstr("no component type \"Bob\""));
    Quarrow::Driver lenient(Options("Showcase"));
    EXPECT_EQ(lenient.ExecuteText("allow no component type \"Bob\"\nwait 0.1\n"), 0) << lenient.Failure();
}

TEST_F(Driving, KeysTapsAndTextReachTheGameAsThisFramesEdges) {
    // An edge lasts one frame, so the line is logged only if the component's Update sees the input
    // in that frame. The trailing 1 is the time limit in seconds, not part of the awaited text.
    for (const char* script :
         {"key escape\nuntil log escape went down 1\n", "tap 100 200\nuntil log button went down at 100 200 1\n",
          "type hello\nuntil log typed hello 1\n"}) {
        Quarrow::Driver driver(Options("Keys"));
        driver.SetExtraTypes(FixtureTypes);
        EXPECT_EQ(driver.ExecuteText(script), 0) << driver.Failure();
    }
}

TEST_F(Driving, TheClockRunsOnFromTheTimeSetAcrossARestartAndTypeFromTypesTheLastLinesRest) {
    std::ofstream(root / "phone.txt") << "listening\nSMS to 1: 111\nSMS to 2: 222\nSMS to 1: 333\n";
    Quarrow::Driver driver(Options("Keys"));
    // The local time the game saw at its last frame.
    auto seen = std::make_shared<std::chrono::system_clock::time_point>();
    // The frame step goes on the application it is given, while the time is kept in a shared value
    // outside it, so the last reading can still be checked after the run.
    driver.SetExtraTypes([seen](Application& app) {
        FixtureTypes(app);
        app.AddFrameStep(FramePhase::LateUpdate, [&app, seen] { *seen = app.GetTime().LocalNow(); });
    });
    // Two lines of the file begin with "SMS to 1:"; the last of them wins, so 333 is typed and not
    // 111, and the line for 2 is passed over.
    const std::string script = "clock 2027-01-08 20:30\nwait 1\nrestart\nwait 1\ntype-from " +
                               (root / "phone.txt").string() + " SMS to 1:\nuntil log typed 333 1\n";
    ASSERT_EQ(driver.ExecuteText(script), 0) << driver.Failure();
    const std::time_t now = std::chrono::system_clock::to_time_t(*seen);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(local.tm_year + 1900, 2027);
    EXPECT_EQ(local.tm_mday, 8);
    // Hour and minute are compared as one number, 20 * 60 + 30 = 1230, so the whole run must take
    // less than a minute of the game's time.
    EXPECT_EQ(local.tm_hour * 60 + local.tm_min, 20 * 60 + 30);
    // One second is waited before the restart and one after it. A clock set back to 20:30:00 by
    // the restart would show only about one.
    EXPECT_GE(local.tm_sec, 2) << "two seconds of the game's time, the restart's included";

    // One is no date and the other names a file that doesn't exist; both must fail the step and
    // not be skipped.
    for (const char* bad : {"clock tomorrow\n", "type-from nowhere.txt\n"}) {
        Quarrow::Driver failing(Options("Keys"));
        failing.SetExtraTypes(FixtureTypes);
        EXPECT_EQ(failing.ExecuteText(bad), 1) << bad;
    }
}

TEST_F(Driving, AnErrorAtTheRunsEndFailsIt) {
    Quarrow::Driver driver(Options("Sad"));
    driver.SetExtraTypes(FixtureTypes);
    // The wait succeeds and the error comes from OnDestroy, so ExecuteText has to take the scene
    // down before it settles its result.
    EXPECT_EQ(driver.ExecuteText("wait 0.1\n"), 1);
    EXPECT_THAT(driver.Failure(), HasSubstr("grumble at the end"));
}

TEST_F(Driving, UntilTextWaitsForShownText) {
    Quarrow::Driver driver(Options("Toolkit"));
    driver.SetExtraTypes(FixtureTypes);
    // The first wait gives no limit and uses the default; in the second the closing 1 is the limit
    // and the rest is the text.
    EXPECT_EQ(driver.ExecuteText("until text 在窗台上\nuntil text waits on the sill 1\n"), 0) << driver.Failure();
    Quarrow::Driver missing(Options("Toolkit"));
    missing.SetExtraTypes(FixtureTypes);
    EXPECT_EQ(missing.ExecuteText("until text nowhere to be seen 0.2\n"), 1);
}

TEST_F(Driving, TheDrawingPiecesTogetherAtFourWindowShapes) {
    // Every control, a lit scene, a line, a skeleton between two clips and text in both scripts, at each shape a
    // player may have; and a tap on a control that lands where it is drawn.
    for (auto [width, height] : {std::pair{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}}) {
        Quarrow::Options options = Options("Everything");
        options.width = width;
        options.height = height;
        Quarrow::Driver driver(options);
        driver.SetExtraTypes(FixtureTypes);
        const std::string file = (shots / fmt::format("toolkit-{}x{}.png", width, height)).string();
        // The shot comes before the tap, so it shows the controls untouched; the text that follows
        // the tap proves that it reached the button.
        ASSERT_EQ(driver.ExecuteText("until Caption\nwait 0.3\nshot " + file +
                                     "\ntap OpenButton\nuntil text The drawer is open 1\n"),
                  0)
            << driver.Failure();
        Image shot = Load(fmt::format("toolkit-{}x{}.png", width, height));
        EXPECT_EQ(shot.width, width);
        EXPECT_EQ(shot.height, height);
        // Copies the shot out for a person to look at, since the fixture deletes its folder. The
        // folder named by the variable must exist, or copy_file throws.
        if (const char* keep = std::getenv("QUARROW_KEEP_SHOTS")) {
            std::filesystem::copy_file(file, std::filesystem::path(keep) / std::filesystem::path(file).filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

TEST_F(Driving, RestartQuitsAndStartsAgainOnTheSameData) {
    Quarrow::Driver driver(Options("Study"));
    // The second "until Tuck" shows that the scene loads again after the restart; the steps after
    // it only have to pass without an error line.
    ASSERT_EQ(driver.ExecuteText("until Tuck\nrestart\nuntil Tuck\npause\nresume\nlow-memory\nmonkey 20\n"), 0)
        << driver.Failure();
    EXPECT_TRUE(std::filesystem::exists(data / "instance.lock"));
}

TEST_F(Driving, TapNameTapsWhatIsShownAndListTellsWhere) {
    auto said = std::make_shared<std::vector<std::string>>();
    auto driver = Taps(said);
    testing::internal::CaptureStdout();
    // The status is kept and the capture ended before anything is asserted, so a failed assertion
    // can't return with stdout still captured.
    const int status = driver->ExecuteText("until Lamp\ntap Lamp\ntap Book\ntap Shelf\nkey space\nlist\n");
    const std::string listed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0) << driver->Failure();
    // The shelf takes the tap but has no handler; the key's press reaches the game in the frame it was made.
    EXPECT_THAT(*said, testing::ElementsAre("tapped Lamp", "tapped Book", "pressed space"));
    // Positions are 1920 + 100 x and 1080 + 100 y: the lamp at x -5 gives 1420, and the book, one
    // unit above the shelf's centre, gives 1180. The book spans y 0.5 to 1.5 and so leaves the
    // shelf's centre free to tap. Hidden, Plain and Buried are not listed, matching the failures
    // in the next test.
    EXPECT_EQ(listed, "Lamp 1420 1080\nShelf 2420 1080\nShelf/Book 2420 1180\nCover 1920 1580\n");
}

TEST_F(Driving, TapNameFailsForWhatIsHiddenCoveredOrMissing) {
    struct Case {
        std::string name;
        std::string failure;
    } cases[] = {
        {"Hidden", "tap Hidden: Hidden is hidden: it is switched off"},
        {"Plain", "Plain is hidden: nothing of it that takes touches is shown"},
        {"Buried", "Buried is covered at (1920, 1580) by Cover"},
        {"Nobody", "there is no object Nobody"},
    };
    // Each name fails for its own reason: Hidden is inactive, Plain has no collider, and Buried, a
    // circle of radius 1, lies wholly behind the 3 by 3 box of Cover, which is nearer the camera.
    // Waiting for the lamp first makes sure the scene has loaded, so a missing object is really
    // missing.
    for (const Case& each : cases) {
        auto driver = Taps();
        EXPECT_EQ(driver->ExecuteText("until Lamp\ntap " + each.name + "\n"), 1);
        EXPECT_THAT(driver->Failure(), HasSubstr(each.failure));
    }
    // The study's bird is drawn but has nothing that takes touches.
    Quarrow::Driver study(Options("Study"));
    EXPECT_EQ(study.ExecuteText("until Tuck\ntap Tuck\n"), 1);
    EXPECT_THAT(study.Failure(), HasSubstr("Tuck is hidden: nothing of it that takes touches is shown"));
}

} // namespace

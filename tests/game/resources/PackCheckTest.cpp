/*
 * Runs the rules as tests in two ways. ShippedPack makes one test for each entry of Checks over a
 * single shared run and expects no breach. BrokenPacks lays a fixture folder over the shipped
 * pack, compares the breaches of one named check with expected fragments, and then runs all checks
 * to see that every breach names a file of that folder. Each suite holds its run in a static
 * member and destroys it when the suite ends, so the next suite can start its own. IdProbe and
 * IdTask are registered only for the broken packs.
 */
#include "PackCheck.h"

#include "engine/behaviour/BehaviourTask.h"
#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/localization/LocalizeIdAttribute.h"
#include "game/core/utility/GameAttributes.h"

#include <gmock/gmock.h>

#include <cctype>

namespace {

using namespace Quarrow::PackCheck;
using testing::IsEmpty;

// Every breach begins with a line break and an indent, so the result can follow the check's name
// and a colon in a failure message. No breaches give an empty text.
std::string Lines(const Breaches& breaches) {
    std::string text;
    for (const auto& breach : breaches) {
        text += "\n  " + breach;
    }
    return text;
}

// The shipped pack: one test for each check, over one run of the game that they share.
class ShippedPack : public testing::TestWithParam<size_t> {
protected:
    // The run is created once for the suite, not for each test, so the pack is loaded a single
    // time. The tests only read from it, which keeps them independent of their order.
    static void SetUpTestSuite() { run = new PackRun(); }
    static void TearDownTestSuite() {
        // Deleting the run here, and not leaving it to the end of the process, ends its
        // application before another suite starts one.
        delete run;
        run = nullptr;
    }
    static PackRun* run;
};
PackRun* ShippedPack::run = nullptr;

TEST_P(ShippedPack, Passes) {
    // This has to be an ASSERT: it leaves the test before Pack() dereferences its pointer after a
    // failed start.
    ASSERT_EQ(run->Failure(), "");
    const Check& check = Checks()[GetParam()];
    Breaches breaches;
    check.run(run->Pack(), breaches);
    EXPECT_THAT(breaches, IsEmpty()) << check.name << ":" << Lines(breaches);
}

// Test names may hold only letters, digits and underscores, so other characters are dropped and
// the next letter is raised: "loads without errors" becomes "LoadsWithoutErrors", and "mini-games'
// values" becomes "MiniGamesValues". Two checks whose names differ only in punctuation would get
// the same test name, which the test framework rejects.
std::string CheckName(const testing::TestParamInfo<size_t>& info) {
    std::string name;
    bool upper = true;
    for (char c : std::string(Checks()[info.param].name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        }
        // This is set after every character, kept or dropped, so several separators in a row still
        // raise just the one letter that follows them.
        upper = !std::isalnum(static_cast<unsigned char>(c));
    }
    return name;
}

// The end of the range is exclusive, so the indices run from 0 to the last check. The size and the
// names are read while tests are being registered, before any PackRun exists, so building the list
// of checks must not need a running application.
INSTANTIATE_TEST_SUITE_P(Checks, ShippedPack, testing::Range<size_t>(0, Checks().size()), CheckName);

/// A component of the broken packs' own, with one field of each kind of id, for the ids that no shipped class
/// marks yet.
struct IdProbe : Engine::Component {
    std::string flag, prop, level, text, audio;
    // A list beside the single text lets a fixture reach the list branch of EachText; the pack
    // "unknown-ids" expects a breach for one of its items.
    std::vector<std::string> texts;

    // Each Attribute call belongs to the Field call just before it, so the pairs must stay
    // together when fields are added or moved.
    static void Describe(Engine::TypeBuilder<IdProbe>& type) {
        type.Base<Engine::Component>()
            .Field("flag", &IdProbe::flag)
            .Attribute(Quarrow::FlagIdAttribute())
            .Field("prop", &IdProbe::prop)
            .Attribute(Quarrow::PropIdAttribute())
            .Field("level", &IdProbe::level)
            .Attribute(Quarrow::LevelNameAttribute())
            .Field("text", &IdProbe::text)
            .Attribute(OrlimGame::LocalizeIdAttribute())
            .Field("texts", &IdProbe::texts)
            .Attribute(OrlimGame::LocalizeIdAttribute())
            .Field("audio", &IdProbe::audio)
            .Attribute(OrlimGame::AudioIdAttribute());
    }
};

/// A task of the broken packs' own, with a flag field, for trees.
struct IdTask : Engine::ActionTask {
    // TreeIds tests the value given in the tree's file and not this member, so the member serves
    // to describe the field and its attribute.
    std::string flag;

    static void Describe(Engine::TypeBuilder<IdTask>& type) {
        type.Base<Engine::ActionTask>().Field("flag", &IdTask::flag).Attribute(Quarrow::FlagIdAttribute());
    }
};

// The expected lines below repeat these registered names, as in "PackCheck.IdProbe.flag", so a
// changed name must be changed there and in the fixtures.
void ProbeTypes(Engine::Application& app) {
    app.Types().Register<IdProbe>("PackCheck.IdProbe");
    app.Types().Register<IdTask>("PackCheck.IdTask");
}

// Each broken pack, laid over the shipped one, and the breaches its check must report, one line of the expected for
// each. Every breach of any check names a file of the broken pack: the shipped files under it stay sound.
struct BrokenPack {
    // The name of a folder under "packcheck" in the fixtures directory.
    const char* folder;
    // This must equal the name of a Check exactly; a name that matches none fails the test.
    const char* check;
    // These are fragments and not whole breaches: each has to occur somewhere in a breach, so an
    // entry may stop early, as "Config/Broken.csv: " does where the rest of the message is left
    // open.
    std::vector<std::string> expected;
};

// Cases of one pack follow each other and share its run; one application runs at a time.
class BrokenPacks : public testing::TestWithParam<BrokenPack> {
protected:
    static PackRun& RunOf(const std::filesystem::path& folder) {
        // Only the latest folder is remembered. Cases of one pack that were scattered over the
        // list would still be right, but the pack would be loaded again for each group.
        if (!run || folder != runFolder) {
            // The old run must go first. Assigning the new one directly would construct its
            // application while the old one was still alive. If the construction throws, the
            // pointer stays null and the next case tries again.
            run.reset();
            run = std::make_unique<PackRun>(folder, ProbeTypes);
            runFolder = folder;
        }
        return *run;
    }
    static void TearDownTestSuite() { run.reset(); }
    static inline std::unique_ptr<PackRun> run;
    static inline std::filesystem::path runFolder;
};

TEST_P(BrokenPacks, AreCaught) {
    const BrokenPack& broken = GetParam();
    const std::filesystem::path folder = std::filesystem::path(QUARROW_FIXTURES) / "packcheck" / broken.folder;
    const PackRun& run = RunOf(folder);
    ASSERT_EQ(run.Failure(), "");
    // The check is sought by name and not by index, so adding or moving checks does not disturb
    // the cases.
    const auto check = std::find_if(Checks().begin(), Checks().end(),
                                    [&](const Check& one) { return std::string(one.name) == broken.check; });
    // Stopping here keeps an unknown check name from dereferencing the end iterator below.
    ASSERT_NE(check, Checks().end()) << broken.check;
    Breaches found;
    check->run(run.Pack(), found);
    // The order of the breaches does not matter, only that each fragment is found in one of them.
    for (const auto& expected : broken.expected) {
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const std::string& one) { return one.find(expected) != std::string::npos; }))
            << "missing \"" << expected << "\" among:" << Lines(found);
    }
    // Nothing else of the broken pack is reported by this check: what breaks no rule passes.
    EXPECT_EQ(found.size(), broken.expected.size()) << Lines(found);
    // The other checks may report the broken files as well, since one fault can break several
    // rules. Such breaches are accepted as long as they name a file of the folder.
    for (const auto& breach : run.RunAll()) {
        // For "Scenes/Broken.scene.yaml:9: no asset" the text before the first colon is
        // "Scenes/Broken.scene.yaml". Every check must therefore begin its breaches with a path
        // relative to the pack's root, or this test fails.
        const std::string file = breach.substr(0, breach.find(':'));
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << "a breach outside the broken pack: " << breach;
    }
}

// The number of fragments counts as well as their text: the nine of "broken-files" demand exactly
// nine breaches, so a fault added to a fixture needs a line here for each check that reports it.
// The characters U+E000 and U+E001 lie in Unicode's private use area, where a font has no glyph
// unless one was made for it.
const BrokenPack brokenPacks[] = {
    {"broken-files",
     "loads without errors",
     {"Scenes/Broken.scene.yaml:9: no asset \"Art/NoSuchPicture\"",
      "Scenes/Broken.scene.yaml:10: no object at \"../NoSuchCamera\"",
      "Scenes/Broken.scene.yaml:11: no component type \"NoSuchComponent\"",
      "Scenes/Broken.scene.yaml:12: Camera has no field \"noSuchField\"",
      "Scenes/Broken.scene.yaml:13: no template \"Template/NoSuchTemplate\"",
      "Skeletons/Broken.skeleton.yaml:9: no picture \"Art/NoSuchParts\"",
      "Trees/Broken.tree.yaml:4: no task type \"NoSuchTask\"",
      "Config/Broken.csv: ", "Template/Broken.yaml:5: no asset \"Art/UI/NoSuchPicture\""}},
    {"unknown-ids",
     "ids of objects",
     {"Template/Ids.yaml: Ids/Unknown: PackCheck.IdProbe.flag \"P2_notAFlag\" is not a flag",
      "Template/Ids.yaml: Ids/Unknown: PackCheck.IdProbe.prop \"no_such_prop\" is not a prop",
      "Template/Ids.yaml: Ids/Unknown: PackCheck.IdProbe.level \"Level_Nowhere\" is not a scene",
      "Template/Ids.yaml: Ids/Unknown: PackCheck.IdProbe.text \"no_such_text\" is not a text id",
      "Template/Ids.yaml: Ids/Unknown: PackCheck.IdProbe.texts \"missing_too\" is not a text id",
      "Template/Ids.yaml: Ids/Unknown: PackCheck.IdProbe.audio \"NoSuchSound\" is not an audio id",
      "Template/Ids.yaml: Ids/Unknown: LocalizationLabel.key \"no_such_label\" is not a text id",
      "Template/Ids.yaml: Ids/Unknown: Quarrow.MultiplePropUseArea.propInfos.requirePropID \"lost\" is not a prop"}},
    {"unknown-ids", "ids of trees", {"Trees/Ids.tree.yaml:8: PackCheck.IdTask.flag \"P2_notAFlag\" is not a flag"}},
    {"languages",
     "both languages have every text",
     {"Config/lang_zh.csv: no text \"game_title\", which Config/lang_en.csv has"}},
    {"languages", "the tables' texts have glyphs", {"Config/lang_zh.csv: glyph_test: no glyph for '\uE000' U+E000"}},
    {"languages", "labels have glyphs", {"Template/Glyphs.yaml: Glyphs: Label.text: no glyph for '\uE001' U+E001"}},
    {"missing-clip",
     "audio clips exist",
     {"AudioSystemSetting.yaml: Ghost: no clip \"Audios/NoSuchClip\"",
      "AudioSystemSetting.yaml: Mixed: no clip \"Audios/NoSuchEither\""}},
    {"start-scene",
     "the launcher keeps the interface",
     {"Scenes/Start.scene.yaml: UICamera: the launcher's uiCamera is not a child of the launcher's object",
      "Scenes/Start.scene.yaml: GameLauncher: GameLauncher.windowLayer is not set"}},
    {"start-scene",
     "the main camera is the root camera",
     {"Scenes/Start.scene.yaml: GameLauncher/Main Camera: the main camera is a child of the launcher's object"}},
    {"start-scene",
     "the launcher keeps its services",
     {"Scenes/Start.scene.yaml: GameLauncher: the launcher's object keeps no Quarrow.HintPool"}},
    {"start-scene",
     "the fade and the backdrop start clear",
     {"UI/CameraFade.yaml: the root's CanvasGroup alpha is not 0"}},
    {"start-scene", "every scene has a main camera", {"Scenes/Empty.scene.yaml: has no main camera"}},
    {"screens",
     "screens' roots",
     {"UI/Bare.yaml: the root has no ReferenceCollector", "UI/Bare.yaml: the root has no CanvasGroup",
      "UI/Bare.yaml: the root's pivot is not the centre"}},
    {"screens", "the main view lets touches through", {"UI/MainView.yaml: MainView/Shade: covers the scene"}},
    {"screens", "the menu", {"UI/MenuView.yaml: MenuView/CleanJigsawGameDataBtn: is shown"}},
    {"screens",
     "the prop bar",
     {"UI/MainView.yaml: MainView/PropArea/content: the prop bar's \"PropParent\" has no GridLayout",
      "UI/MainView.yaml: MainView/PropArea/hand: the prop bar's \"hand\" takes touches"}},
    {"screens",
     "the effect windows' clickAnim",
     {"UI/PropUseEffectHandleWindow.yaml: \"clickAnim\" is not anchored at the lower left"}},
    {"screens", "the mask window catches touches", {"UI/MaskWindow.yaml: the root does not catch touches"}},
    {"scene-rules",
     "empty flags that hide for good",
     {"Scenes/Room.scene.yaml: Lost: Quarrow.Prop.requireGameUnlocked is empty",
      "Scenes/Room.scene.yaml: Shutter: Quarrow.DeactiveObjectByGameEvent.requireMiniGameUnlock is empty"}},
    {"scene-rules",
     "clickables and use areas have colliders",
     {"Scenes/Room.scene.yaml: Bare: Quarrow.Clickable has no collider"}},
    {"scene-rules",
     "the layer PropUse takes no pointer events",
     {"Scenes/Room.scene.yaml: StrayArea: a use area not on the layer \"PropUse\"",
      "Scenes/Room.scene.yaml: Main Camera: the camera's mask shows the layer \"PropUse\""}},
    {"scene-rules",
     "masked exits",
     {"Scenes/Room.scene.yaml: MaskedExit: a masked Quarrow.JumpScene lacks a scene, a flag, three dialogue ids"}},
    {"scene-rules",
     "levels know their names",
     {"Scenes/Level_Test.scene.yaml: no Quarrow.LevelMapObject with the levelName \"Level_Test\"",
      "Scenes/Level_Test.scene.yaml: no LevelObject"}},
    {"scene-rules",
     "one game of each event group a scene",
     {"Scenes/Room.scene.yaml: more than one game that shares event names: Quarrow.P2DoorGame at Door, "
      "Quarrow.M2_gitaGame at Strings"}},
    {"scene-rules",
     "mini-game panels",
     {"Scenes/Room.scene.yaml: Panel: the mini-game panel is authored inactive",
      "Scenes/Room.scene.yaml: Panel: the mini-game panel has no child \"Game\""}},
    {"scene-rules",
     "mini-games' values",
     {"Scenes/Room.scene.yaml: Strings: Quarrow.M2_gitaGame.preMiniGameID \"None\" must be a real flag"}},
    {"bubbles",
     "the speech bubbles",
     {"UI/DialogueWindow.yaml: DialogueWindow/DialogueBar: the bubble has no picture \"arrowImg\"",
      "UI/DialogueWindow.yaml: DialogueWindow/DialogueBar/bg: takes touches"}},
};

INSTANTIATE_TEST_SUITE_P(Packs, BrokenPacks, testing::ValuesIn(brokenPacks),
                         [](const testing::TestParamInfo<BrokenPack>& info) {
                             // Folder and check together make the name, so that pair must be
                             // unique in the list. Unlike CheckName, this keeps a place for every
                             // character it replaces: "screens" with "screens' roots" becomes
                             // "screens_screens__roots", with two underscores for the apostrophe
                             // and the space.
                             std::string name;
                             for (char c : std::string(info.param.folder) + "_" + info.param.check) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

} // namespace

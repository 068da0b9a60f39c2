/*
 * Checks the edges where tools meet the framework: hooks that editor code can attach to, marks on
 * described fields, settings shown as text, and event records. A bridge call raises a hook, and
 * whoever is attached at that moment is served; with nobody attached it does nothing. Field marks
 * are written in a class's Describe, kept when the type is registered, and read back through
 * FindField. The tests use local classes and handlers in place of tools.
 */
#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/BaseObject.h"
#include "framework/core/EventArgs.h"
#include "framework/core/EventCenter.h"
#include "framework/core/editor/InspectorAttributes.h"
#include "framework/core/editor/OrlimEditorBridge.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/data/tables/ConfigUtil.h"

#include <gmock/gmock.h>

using namespace OrlimGame;

namespace {

using Bridge = OrlimEditorBridge;

TEST(EditorBridge, AHookReachesItsHandlersOnlyWhileTheyAreThere) {
    // No application exists at this point, and the call has to come back without effect.
    Bridge::Internal_CSVFileChanged("before any run");
    Engine::Application app;
    std::vector<std::string> heard;
    auto note = [&heard](std::string prefix) {
        // The prefix is captured by value because the delegate outlives this call; heard stays a
        // reference to the test's list.
        return Engine::Delegate<void(std::string)>(
            [&heard, prefix](std::string path) { heard.push_back(prefix + path); });
    };
    // One row pairs the function that gives a hook's chain with the function that raises it, so
    // five hooks share the same check.
    struct Hook {
        Engine::Chain<std::string>& (*hook)();
        void (*raise)(const std::string&);
        const char* prefix;
    };
    for (Hook row : {Hook{&Bridge::OnCSVFileReloadHandle, &Bridge::Internal_CSVFileReload, "reload "},
                     Hook{&Bridge::OnCSVFileChangedHandle, &Bridge::Internal_CSVFileChanged, "changed "},
                     Hook{&Bridge::OnPreprocessBuildHandle, &Bridge::Internal_PreprocessBuild, "pre "},
                     Hook{&Bridge::OnPostprocessBuildHandle, &Bridge::Internal_PostprocessBuild, "post "},
                     Hook{&Bridge::openSkeletonFileWindow, &Bridge::OpenSkeletonFileWindow, "skeleton "}}) {
        row.raise("nobody");
        // Kept in a variable because the same delegate has to be given to -= to take it off again.
        auto handler = note(row.prefix);
        row.hook() += handler;
        row.raise("a");
        row.hook() -= handler;
        // Of the three raises in a round the middle one alone is heard, hence five entries for
        // five rows.
        row.raise("gone");
    }
    EXPECT_THAT(heard, testing::ElementsAre("reload a", "changed a", "pre a", "post a", "skeleton a"));

    int windows = 0;
    Bridge::OnOpenAudioSystemWindowHandle() += [&windows] { ++windows; };
    Bridge::Internal_OpenAudioSystemWindow();
    Bridge::Internal_ExitedFromPlayMode();
    EXPECT_EQ(windows, 1) << "only the audio window's hook was served";
}

TEST(EditorBridge, ASearchablePopUpHandsTheChoiceBack) {
    Engine::Application app;
    int chosen = -1;
    Bridge::Internal_ShowSearchablePopup({}, {"a", "b"}, 0, [&chosen](int index) { chosen = index; });
    EXPECT_EQ(chosen, -1) << "no tool shows the list";
    Bridge::OnSearchablePopupHandle() +=
        [](Rect, std::vector<std::string> options, int current, Bridge::SelectionMade done) {
            // Adding the number of options gives a result that needs both arguments to arrive: 1
            // plus 2 options is 3. That is past the end of the list, and the bridge hands it back
            // unchanged.
            done(current + static_cast<int>(options.size()));
        };
    Bridge::Internal_ShowSearchablePopup({}, {"a", "b"}, 1, [&chosen](int index) { chosen = index; });
    EXPECT_EQ(chosen, 3);
}

enum class Door { North, South };

class Marked : public BaseObject {
public:
    std::string door;
    std::string prop;
    std::string pick;

    static void Describe(Engine::TypeBuilder<Marked>& type) {
        // Attribute marks the Field just before it, so door carries two marks while prop and pick
        // carry one each.
        type.Base<BaseObject>()
            .Field("door", &Marked::door)
            .Attribute(EnumStringAttribute(typeid(Door), true, {"South"}))
            .Attribute(SceneNameAttribute{})
            .Field("prop", &Marked::prop)
            .Attribute(ConfigAttribute(typeid(ClockTime), "_IDList"))
            .Field("pick", &Marked::pick)
            .Attribute(PopupStringAttribute("", {"one", "two"}));
    }
};

class Unmarked : public BaseObject {
public:
    static void Describe(Engine::TypeBuilder<Unmarked>& type) {
        // No Field comes before this mark, and Register answers that with std::logic_error.
        type.Base<BaseObject>().Attribute(ReadOnlyAttribute{});
    }
};

TEST(InspectorAttributes, TheDescriptionsCarryTheMarksOfTheirFields) {
    Engine::Application app;
    Engine::RegisterAllTypes(app.Types());
    RegisterFrameworkTypes(app.Types());
    app.Types().Register<Marked>("Marked");
    EXPECT_THROW(app.Types().Register<Unmarked>("Unmarked"), std::logic_error) << "a mark needs a field before it";

    auto type = app.Types().Find<Marked>();
    Marked marked;
    void* owner = &marked;
    const auto* door = type->FindField("door", owner);
    ASSERT_TRUE(door);
    ASSERT_TRUE(door->Attribute<EnumStringAttribute>());
    EXPECT_TRUE(door->Attribute<SceneNameAttribute>());
    EXPECT_FALSE(door->Attribute<ReadOnlyAttribute>());
    EXPECT_TRUE(door->Attribute<EnumStringAttribute>()->IsExclude("South"));
    EXPECT_FALSE(door->Attribute<EnumStringAttribute>()->IsExclude("North"));
    EXPECT_EQ(type->FindField("prop", owner)->Attribute<ConfigAttribute>()->dataField, "_IDList");
    EXPECT_THAT(type->FindField("pick", owner)->Attribute<PopupStringAttribute>()->StringDatas(),
                testing::ElementsAre("one", "two"));

    // A single text names a member to take the options from; the two-argument form used for pick
    // lists them directly.
    PopupStringAttribute byMember("OptionList");
    EXPECT_EQ(byMember.dataField, "OptionList");
    EXPECT_TRUE(byMember.StringDatas().empty()) << "the texts come from the member alone";
    EXPECT_EQ(PopupStringAttribute().dataField, "");
    // A member named by the list may give the tables' own choice records: one type serves both.
    const auto& choice = app.Types().Register<PopUpDataCollection>("PopUpDataCollection");
    ASSERT_EQ(choice.fields.size(), 2u);
    EXPECT_EQ(choice.fields[0].name, "stringValue");
    EXPECT_EQ(choice.fields[1].name, "guiLabel");

    EnumStringAttribute plain(typeid(Door), false);
    // The list is absent, not empty, and IsExclude has to cope with that and answer false.
    EXPECT_FALSE(plain.excludeList.has_value()) << "no list without an excluded name";
    EXPECT_FALSE(plain.IsExclude(""));

    auto setting = app.Types().Find<OrlimSetting>();
    OrlimSetting asset;
    owner = &asset;
    EXPECT_TRUE(setting->FindField("buildTime", owner)->Attribute<ReadOnlyAttribute>());
}

TEST(Settings, TheArtPathTitleShowsOnlyWithAPath) {
    SVNSetting section;
    EXPECT_EQ(section.TitleInfo(), "");
    // The title is built from _artPath: empty without one, otherwise the label followed by the
    // path.
    auto read = JsonUtil::FromJson<SVNSetting>(R"({"_artPath": "D:/art"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TitleInfo(), "   SVN Art Path：D:/art");
    EXPECT_FALSE(SteamSetting().ShowWarning());
}

TEST(EventArgs, TheRecordsTravelAsThemselvesAndAsAnyValue) {
    EventCenter center;
    PuzzleDragArgs heard;
    center.AddListener("AchievementPuzzleMoved",
                       EventHandle<PuzzleDragArgs>([&heard](PuzzleDragArgs args) { heard = args; }));
    center.PostEvent("AchievementPuzzleMoved", PuzzleDragArgs{"p1", 3});
    EXPECT_EQ(heard.puzzleID, "p1");
    EXPECT_EQ(heard.index, 3);
    ClockTime time;
    // A listener for AnyValue is served by the same kind of post as a typed one, but has to name
    // the exact type in std::any_cast, which throws on a mismatch.
    center.AddListener("ClockTimeNotify",
                       EventHandle<AnyValue>([&time](AnyValue value) { time = std::any_cast<ClockTime>(value); }));
    center.PostEvent("ClockTimeNotify", ClockTime{9, 30, 0});
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(time, (ClockTime{9, 30, 0}));
    EXPECT_EQ(JsonUtil::ToJson(ClockTime{9, 30, 0}), R"({"Hour":9,"Minute":30,"Second":0})");
}

} // namespace

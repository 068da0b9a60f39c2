/*
 * Checks the way from a skeleton's text to triangles. SkeletonTest cases parse text directly and
 * look at the bones, slots, skins, events, clips and faults that come out. PackedSkeletonTest
 * cases go through Resources and the registered loaders, so pictures are resolved to textures and
 * faults reach the log. The last test poses the loaded arm and checks the vertices built from it.
 * Positions in the skeleton are in units, while regions of pictures are in design pixels, 100 to a
 * unit.
 */
#include "SkeletonFixture.h"
#include "engine/render/Image.h"
#include "engine/render/PictureLoaders.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonGeometry.h"
#include "engine/skeleton/SkeletonTypes.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A pack in a folder of its own, with the arm and a picture of its parts: 100 by 50 texels, 200 by 100 design
/// pixels.
class PackedSkeletonTest : public SkeletonTest {
protected:
    void SetUp() override {
        // The folder has to exist before the picture and the text are written into it.
        std::filesystem::create_directories(folder / "Test");
        std::string error;
        ASSERT_TRUE(Image(100, 50).SavePng(folder / "Test" / "Parts.png", error)) << error;
        Write("Test/Arm.skeleton.yaml", armSkeleton);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& path, const std::string& text) { std::ofstream(folder / path) << text; }
    // Adds the folder and then the loaders for pictures and skeletons. Tests write their extra
    // files first, so that the folder is complete when it is added.
    Resources& Open() {
        resources.AddFolder(folder);
        RegisterRenderLoaders(resources);
        RegisterSkeletonLoader(resources);
        return resources;
    }

    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "quarrow-skeletons";
    Resources resources;
};

TEST_F(SkeletonTest, AFileGivesItsBonesSlotsSkinsEventsAndClipsInOrder) {
    auto data = Parse(armSkeleton);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones.size(), 3u);
    EXPECT_EQ(data->bones[2].name, "hand");
    // Parents are indices into the same list of bones.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->bones[1].position, glm::vec2(0, 1));
    EXPECT_FLOAT_EQ(data->bones[1].rotation, 10);

    ASSERT_EQ(data->slots.size(), 2u);
    // Slots store the index of an attachment's name, which is signed because -1 stands for no
    // attachment; hence the cast before indexing.
    EXPECT_EQ(data->attachmentNames[static_cast<size_t>(data->slots[0].attachment)], "arm");
    EXPECT_EQ(data->attachmentNames[static_cast<size_t>(data->slots[1].attachment)], "open");
    EXPECT_THAT(data->SkinNames(), ElementsAre("default", "gloved"));
    // Looked up by slot and by the index of the name, since a skin may hold several attachments
    // for one slot.
    const Attachment* fist = data->skins[0].Find(1, data->FindAttachmentName("fist"));
    ASSERT_TRUE(fist);
    EXPECT_EQ(fist->picture, "Test/Parts");
    // Left, top, width and height, in design pixels.
    EXPECT_EQ(fist->region, glm::vec4(0, 50, 100, 50));
    EXPECT_FLOAT_EQ(fist->rotation, 90);

    EXPECT_THAT(data->ClipNames(), ElementsAre("swing", "raise", "wave"));
    EXPECT_FLOAT_EQ(data->FindClip("swing")->duration, 1);
    EXPECT_FLOAT_EQ(data->FindClip("wave")->duration, 2);
    const auto& events = data->FindClip("swing")->events;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].intValue, 2);
    EXPECT_EQ(events[2].text, "hi");

    // Keys: an ease shapes the way into its key; attachments step; bones start at rest.
    const auto& raise = *data->FindClip("raise");
    ASSERT_EQ(raise.timelines.size(), 5u);
    EXPECT_EQ(raise.timelines[0].keys[1].ease, Ease::OutQuad);
    // OutQuad at half the way is 1 - 0.5 * 0.5 = 0.75, so the turn towards 40 has reached 30,
    // where an even pace would give 20.
    EXPECT_NEAR(raise.timelines[0].Sample(0.5f).x, 40 * 0.75f, 1e-4f);
    EXPECT_EQ(raise.timelines[4].kind, TimelineKind::Attachment);
    // An attachment can't be blended: the old one holds right up to the key's time and the new one
    // counts from that time on.
    EXPECT_EQ(raise.timelines[4].SampleAttachment(0.49f), data->FindAttachmentName("open"));
    EXPECT_EQ(raise.timelines[4].SampleAttachment(0.5f), data->FindAttachmentName("fist"));

    SkeletonPose pose(data);
    const float turn = glm::radians(10.0f);
    const glm::vec2 hand = pose.BonePosition("hand");
    // The hand sits 2 units along bone 1, which starts at (0, 1) and is turned by 10 degrees. That
    // puts it at about (1.97, 1.35), and as it adds no turn of its own, its world rotation is 10
    // as well.
    EXPECT_NEAR(hand.x, 2 * std::cos(turn), 1e-5f);
    EXPECT_NEAR(hand.y, 1 + 2 * std::sin(turn), 1e-5f);
    EXPECT_NEAR(pose.BoneWorldRotation("hand"), 10, 1e-4f);
}

TEST_F(SkeletonTest, FaultsNameTheirLinesAndTheRestStillLoads) {
    const char* text = R"(bones:
  - root
  - {name: arm, parent: nobody}
  - {name: root}
  - {name: leg, parent: root, at: [1]}
slots:
  - {name: arm, bone: elbow}
  - {name: leg, bone: leg, attachment: shin}
  - {name: foot, bone: leg, colour: red}
skins:
  default:
    leg: {leg: {region: [0, 0, 10]}}
    tail: {tail: Test/Tail}
events:
  step: {int: 1.5}
clips:
  walk:
    bones:
      leg: {rotate: {0: 0, 0.5: [10, outQaud], 0.6: 5, 0.55: 2}, bend: {0: 1}}
      wing: {rotate: {0: 1}}
    events: [{time: 0.2, name: stomp}, {name: step}]
    duration: 0.1
  run:
    bones: {leg: {rotate: {0: 0, -1: 30, 1: [30, 40, 50]}}}
)";
    std::vector<std::string> faults;
    auto data = Parse(text, faults);
    ASSERT_TRUE(data);
    const std::pair<int, const char*> expected[] = {
        {3, "no bone \"nobody\""},
        {4, "a second bone named \"root\""},
        {5, "expected two numbers"},
        {7, "the slot \"arm\" needs the name of a bone"},
        {9, "a slot has no field \"colour\""},
        {12, "expected a region"},
        {13, "names no slot \"tail\""},
        {8, "no skin has an attachment \"shin\" for the slot \"leg\""},
        {15, "expected a whole number"},
        {19, "a bone's keys has no field \"bend\""},
        {19, "no ease \"outQaud\""},
        {19, "the key at 0.55 s comes after one at 0.6 s"},
        {20, "names no bone \"wing\""},
        {21, "no event \"stomp\""},
        {21, "a keyed event needs a time"},
        {22, "the clip \"walk\" lasts 0.1 s, but has keys up to 0.6 s"},
        {24, "expected a time in seconds, from 0, not \"-1\""},
        {24, "expected a number"},
    };
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(faults.size(), std::size(expected)) << ::testing::PrintToString(faults);
    for (size_t i = 0; i < faults.size(); ++i) {
        EXPECT_THAT(faults[i], HasSubstr("Arm.skeleton.yaml:" + std::to_string(expected[i].first) + ": "));
        EXPECT_THAT(faults[i], HasSubstr(expected[i].second));
    }
    // What was sound is kept: the bones, slots and clips that had no fault, and the good keys of those that had.
    EXPECT_EQ(data->bones.size(), 3u);
    // The slot without a valid bone is gone. An unknown field costs just that field, so foot
    // stays.
    EXPECT_EQ(data->slots.size(), 2u);
    EXPECT_THAT(data->ClipNames(), ElementsAre("walk", "run"));
    // The stated 0.1 s is shorter than the keys, so the clip lasts until its last good key, at 0.6
    // s.
    EXPECT_FLOAT_EQ(data->FindClip("walk")->duration, 0.6f);
    // Of three keys, the one at -1 and the one with three numbers are dropped, which leaves the
    // key at 0.
    EXPECT_EQ(data->FindClip("run")->timelines[0].keys.size(), 1u);
}

TEST_F(PackedSkeletonTest, TheLoaderFindsPicturesAndLogsWhatIsWrongWithThem) {
    // Three kinds of damage: text that doesn't parse, text that parses to a list where a map is
    // needed, and a sound skeleton whose pictures are wrong.
    Write("Test/Broken.skeleton.yaml", "bones: [root\nslots: {");
    Write("Test/List.skeleton.yaml", "- root\n");
    Write("Test/Strays.skeleton.yaml", R"(bones: [root]
slots: [{name: a, bone: root}, {name: b, bone: root}]
skins:
  default:
    a: {a: Test/Nowhere}
    b: {b: {picture: Test/Parts, region: [150, 0, 100, 50]}}
)");
    Resources& pack = Open();
    auto arm = pack.Load<SkeletonData>("Test/Arm");
    ASSERT_TRUE(arm);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    const Attachment* open = arm->skins[0].Find(1, arm->FindAttachmentName("open"));
    ASSERT_TRUE(open && open->texture);
    EXPECT_EQ(open->texture, pack.Load<Texture>("Test/Parts"));
    // 100 by 50 design pixels from (100, 0) are the upper right quarter of the picture: a unit wide.
    EXPECT_EQ(open->size, glm::vec2(1, 0.5f));
    // The picture is 200 by 100 design pixels, so the left edge is 100 / 200 and the lower edge 50
    // / 100. The minimum belongs to the lower left corner and v grows downwards, which is why its
    // v is larger than that of the maximum.
    EXPECT_EQ(open->uvMin, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(open->uvMax, glm::vec2(1, 0));

    // These two give no asset at all, whereas wrong pictures still leave a usable skeleton.
    EXPECT_FALSE(pack.Load<SkeletonData>("Test/Broken"));
    EXPECT_FALSE(pack.Load<SkeletonData>("Test/List"));
    auto strays = pack.Load<SkeletonData>("Test/Strays");
    ASSERT_TRUE(strays);
    ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr("Broken.skeleton.yaml:"));
    EXPECT_THAT(errors[1], HasSubstr("List.skeleton.yaml:1: expected a skeleton"));
    EXPECT_THAT(errors[2], HasSubstr("Strays.skeleton.yaml:5: no picture \"Test/Nowhere\""));
    // The region starts at 150 and is 100 wide, so it would end at 250 in a picture 200 wide.
    EXPECT_THAT(errors[3], HasSubstr("Strays.skeleton.yaml:6: the region lies outside the picture"));
    EXPECT_FALSE(strays->skins[0].entries[0].attachment.texture);
}

TEST_F(PackedSkeletonTest, APoseBecomesTrianglesOfItsVisibleSlots) {
    auto arm = Open().Load<SkeletonData>("Test/Arm");
    ASSERT_TRUE(arm);
    SkeletonPose pose(arm);
    // Taking out the 10 degrees of rest leaves upright rectangles with exact corners, so they can
    // be compared without a tolerance.
    pose.Bones()[1].rotation = 0;
    pose.Slots()[1].color = {1, 1, 1, 0.5f};
    // The bones' world placement is derived from their local values, so it has to be worked out
    // again after the change above.
    pose.UpdateWorld();
    SkeletonGeometry geometry;
    BuildSkeletonGeometry(pose, {1, 0, 0, 1}, geometry);
    // Two slots with four corners each. They share a texture, so their 12 indices fit in one run.
    ASSERT_EQ(geometry.vertices.size(), 8u);
    ASSERT_EQ(geometry.runs.size(), 1u);
    EXPECT_EQ(geometry.runs[0].indexCount, 12u);
    // The arm's region is a unit by half a unit, centred a unit along the arm, which starts at (0, 1).
    EXPECT_EQ(geometry.vertices[0].position, glm::vec3(0.5f, 0.75f, 0));
    EXPECT_EQ(geometry.vertices[0].uv, glm::vec2(0, 0.5f));
    EXPECT_EQ(geometry.vertices[2].position, glm::vec3(1.5f, 1.25f, 0));
    EXPECT_EQ(geometry.vertices[2].uv, glm::vec2(0.5f, 0));
    // The slot's colour times the colour passed in: red from the call, half alpha from the slot.
    EXPECT_EQ(geometry.vertices[4].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(geometry.low, glm::vec2(0.5f, 0.75f));
    // The hand starts at x = 2 and its picture reaches half a unit further.
    EXPECT_EQ(geometry.high, glm::vec2(2.5f, 1.25f));

    // A skin switch, and a hidden hand.
    ASSERT_TRUE(pose.SetSkin("gloved"));
    BuildSkeletonGeometry(pose, {1, 1, 1, 1}, geometry);
    // The glove's region is the lower right quarter of the same picture; the hand keeps its place
    // among the vertices.
    EXPECT_EQ(geometry.vertices[4].uv, glm::vec2(0.5f, 1));
    EXPECT_EQ(geometry.vertices[6].uv, glm::vec2(1, 0.5f));
    pose.Slots()[1].attachment = -1;
    BuildSkeletonGeometry(pose, {1, 1, 1, 1}, geometry);
    // The geometry object is used again and holds the arm's four corners alone, so each build
    // replaces what was there.
    EXPECT_EQ(geometry.vertices.size(), 4u);
    // An unknown skin is refused and the one in use stays.
    EXPECT_FALSE(pose.SetSkin("winter"));
    EXPECT_EQ(pose.SkinName(), "gloved");
}

} // namespace
} // namespace Engine::Testing

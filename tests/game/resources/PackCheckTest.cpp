#include "PackCheck.h"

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
    static void SetUpTestSuite() { run = new PackRun(); }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static PackRun* run;
};
PackRun* ShippedPack::run = nullptr;

TEST_P(ShippedPack, Passes) {
    ASSERT_EQ(run->Failure(), "");
    const Check& check = Checks()[GetParam()];
    Breaches breaches;
    check.run(run->Pack(), breaches);
    EXPECT_THAT(breaches, IsEmpty()) << check.name << ":" << Lines(breaches);
}

std::string CheckName(const testing::TestParamInfo<size_t>& info) {
    std::string name;
    bool upper = true;
    for (char c : std::string(Checks()[info.param].name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        }
        upper = !std::isalnum(static_cast<unsigned char>(c));
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Checks, ShippedPack, testing::Range<size_t>(0, Checks().size()), CheckName);

/// A component of the broken packs' own, with one field of each kind of id, for the ids that no shipped class
/// marks yet.
struct IdProbe : Engine::Component {
    std::string flag, prop, level, text, audio;
    std::vector<std::string> texts;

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

// Each broken pack, laid over the shipped one, and the breaches its check must report. Every breach reported names
// a file of the broken pack: the shipped files under it stay sound.
struct BrokenPack {
    const char* folder;
    const char* check;
    std::vector<std::string> expected;
};

class BrokenPacks : public testing::TestWithParam<BrokenPack> {};

TEST_P(BrokenPacks, AreCaught) {
    const BrokenPack& broken = GetParam();
    const std::filesystem::path folder = std::filesystem::path(QUARROW_FIXTURES) / "packcheck" / broken.folder;
    PackRun run(folder, [](Engine::Application& app) { app.Types().Register<IdProbe>("PackCheck.IdProbe"); });
    ASSERT_EQ(run.Failure(), "");
    const auto check = std::find_if(Checks().begin(), Checks().end(),
                                    [&](const Check& one) { return std::string(one.name) == broken.check; });
    ASSERT_NE(check, Checks().end()) << broken.check;
    Breaches found;
    check->run(run.Pack(), found);
    for (const auto& expected : broken.expected) {
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const std::string& one) { return one.find(expected) != std::string::npos; }))
            << "missing \"" << expected << "\" among:" << Lines(found);
    }
    for (const auto& breach : run.RunAll()) {
        const std::string file = breach.substr(0, breach.find(':'));
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << "a breach outside the broken pack: " << breach;
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, BrokenPacks,
                         testing::Values(BrokenPack{
                             "broken-files",
                             "loads without errors",
                             {"Scenes/Broken.scene.yaml: ", "Skeletons/Broken.skeleton.yaml: ",
                              "Trees/Broken.tree.yaml: ", "Config/Broken.csv: ", "Template/Broken.yaml: "}}),
                         [](const testing::TestParamInfo<BrokenPack>& info) {
                             std::string name;
                             for (char c : std::string(info.param.folder)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

} // namespace

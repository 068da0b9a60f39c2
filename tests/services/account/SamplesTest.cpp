#include "AccountRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "services/online/client/StoredValues.h"
#include "services/samples/MapExample.h"
#include "services/samples/PublishInformation.h"
#include "services/samples/ServiceExamples.h"
#include "tools/service/StandInService.h"

#include <gmock/gmock.h>

namespace AccountTesting {
namespace {

using namespace FennicGameService;
using testing::HasSubstr;

class Samples : public AccountRun {
protected:
    // `root` belongs to the base class, so it is ready when this initialiser builds the path. The
    // tests pass the same path to Open.
    QuarrowService::StandInService service{
        QuarrowService::ServiceOptions{.authorityFile = (root / "stand-in.pem").string()}};

    Samples() { service.Start(); }
    template <typename T>
    Engine::Ref<T> Make(const char* name) {
        return run->App().GetWorld().CreateObject(name)->AddComponent<T>();
    }
};

TEST_F(Samples, MapsGoUpAreFoundAndComeBackDown) {
    Open(service.Root(), (root / "stand-in.pem").string());
    auto maps = Make<MapExample>("Maps");
    maps->Upload();
    RunUntil([&] { return Logged("上传成功："); });
    maps->Search();
    RunUntil([&] { return !maps->Found().empty(); });
    EXPECT_EQ(maps->Found().front().mapName, "测试地图");
    maps->Download(maps->Found().front().mapPath);
    RunUntil([&] { return Logged("下载成功："); });
    EXPECT_THAT(maps->result, HasSubstr("Cindermoor → the gallery")) << "the sample map, byte for byte";

    // The failed download has to replace the map text that the first one left in `result`.
    maps->Download("maps/none.txt");
    RunUntil([&] { return Logged("下载失败："); });
    EXPECT_EQ(maps->result, "NotFound");
}

TEST_F(Samples, ThePublishingRecordTrackingAndSensitiveWordsReachTheService) {
    Open(service.Root(), (root / "stand-in.pem").string());
    auto publish = Make<PublishInformationExample>("Publish");
    publish->inputField = Make<Engine::TextField>("Field");
    publish->text = Make<Engine::Label>("Text");
    for (const auto& [project, shown] :
         {std::pair{"TESTPRONAME", "示例出版号 QW-2026-0001"}, std::pair{"", "获取失败"}}) {
        publish->inputField->SetText(project);
        publish->ClickRequest();
        RunUntil([&, shown = shown] { return publish->text->Text() == shown; });
    }
    EXPECT_TRUE(Logged("访问错误 741"));

    auto tracking = Make<TrackingExample>("Tracking");
    tracking->ClickTestBtn();
    RunUntil([&] { return Logged("baseResponse:"); });
    EXPECT_TRUE(Logged("项目名称没有设置"));
    tracking->ClickInitBtn();
    tracking->ClickTestBtn();
    // The first click has logged a response already, so the stored tag is what tells that the
    // second one was answered.
    RunUntil([&] { return !StoredValues::ClientTag().empty(); });
    EXPECT_EQ(StoredValues::ClientTag(), "client-1");

    // Nothing is clicked here: adding the component and running frames is enough to set it going.
    Make<SensitiveExample>("Sensitive");
    RunUntil([&] { return Logged("替换后的语句是：这只小鸟真是个**"); });
    RunUntil([&] { return Logged("当前是否有敏感词：True"); });
}

} // namespace
} // namespace AccountTesting

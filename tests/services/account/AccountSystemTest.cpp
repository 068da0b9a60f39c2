/*
 * Checks that the account system refuses to start without its settings, reporting why and creating
 * no canvas, and that a display counts as full by its aspect ratio.
 */
#include "../compliance/KitRun.h"
#include "framework/FrameworkTypes.h"
#include "services/account/ALCanvas.h"
#include "services/account/AccountLoginSystem.h"
#include "services/online/ServicesTypes.h"

#include <gmock/gmock.h>

namespace {

using namespace FennicGameService::UserLogin;
using ComplianceTesting::KitRun;
using testing::ElementsAre;

void AccountTypes(Engine::TypeRegistry& types) {
    OrlimGame::RegisterFrameworkTypes(types);
    FennicGameService::RegisterServicesTypes(types);
}

TEST(AccountLoginSystem, DoesNotStartWithoutItsSettingsAndKnowsAFullDisplay) {
    {
        // This run ends with the braces, before the second one starts at another size.
        KitRun ordinary({1920, 1080}, AccountTypes);
        EXPECT_FALSE(AccountLoginSystem::IsFullDisplay()) << "1920 by 1080 is 1.78 to 1";
    }
    KitRun run({2400, 1080}, AccountTypes);
    FennicGameService::RegisterServicesLoaders(*run.resources, run.app.Types());
    AccountLoginSystem::Instance().StartSystem("fennic", true, false);
    EXPECT_FALSE(AccountLoginSystem::Instance().IsStarted());
    EXPECT_FALSE(ALCanvas::Instance().IsCreated());
    // ElementsAre wants exactly these two errors in this order, so an extra one also fails the
    // test.
    EXPECT_THAT(run.errors,
                ElementsAre("项目未设置AccountLoginSettings", "请填写项目名称AntiSetting.projectName(需要后端注册)"));
    // 2400 / 1080 is about 2.22, above the limit.
    EXPECT_TRUE(AccountLoginSystem::IsFullDisplay()) << "2400 by 1080 is longer than 1.86 to 1";
}

} // namespace

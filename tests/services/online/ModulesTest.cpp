#include "ServiceFixture.h"
#include "framework/core/Visitor.h"
#include "services/online/client/StoredValues.h"
#include "services/online/modules/MessageModules.h"
#include "services/online/modules/TrackingPointModule.h"
#include "services/online/modules/UserModule.h"

#include <gmock/gmock.h>

namespace ServiceTesting {
namespace {

using namespace FennicGameService;
using OrlimGame::Visitor;

const std::string LoginReply =
    R"({"code":"200","data":{"token":"tok-9","data":{"nickName":"Wren","userId":"u1","platformId":"p",)"
    R"("identity":"{\"Anti_BirthDay\" : \" 2001-02-03 \"}"}}})";

class ModulesTest : public ServiceFixture {
protected:
    /// Logs in and reports whether the success callback ran.
    bool Login() {
        bool done = false;
        bool succeeded = false;
        Visitor::user().Login(
            "player", "pw-123456",
            [&](const LoginSuccessResponse&) {
                done = true;
                succeeded = true;
            },
            [&](const FailResponse&) { done = true; });
        RunUntil([&] { return done; });
        return succeeded;
    }
};

TEST_F(ModulesTest, ALoginKeepsTheTokenInTheProtectedStoreAndTheUser) {
    Open();
    server.Reply("/fennic/playerLogin", 200, LoginReply);
    ASSERT_TRUE(Login());
    UserModule& user = Visitor::user();
    EXPECT_EQ(user.UserId(), "u1");
    EXPECT_TRUE(user.IsUserRegistration());
    EXPECT_EQ(user.BirthDay(), "2001-02-03");
    EXPECT_EQ(store->GetString(StoredValues::TokenKey), "tok-9");
    EXPECT_FALSE(preferences->HasKey(StoredValues::TokenKey));
    EXPECT_THAT(server.Requests().at(0).body, testing::HasSubstr(R"("operateType":0,"account":"player")"));

    user.SetUserData({.nickName = "n", .userId = "u2", .platformId = "", .identity = std::nullopt});
    EXPECT_FALSE(user.IsUserRegistration());
    user.SetUserData({.nickName = "n", .userId = "u2", .platformId = "", .identity = R"({"other":"x"})"});
    EXPECT_EQ(user.BirthDay(), "");
    user.Logout();
    EXPECT_FALSE(user.CurrentUserInfo());
    EXPECT_EQ(user.Token(), "");
}

TEST_F(ModulesTest, ARefusedLoginOrOneWithoutAUserChangesNothing) {
    Open();
    StoredValues::SetToken("kept");
    for (const char* reply : {R"({"code":"401","message":"wrong password"})", R"({"code":"200"})",
                              R"({"code":"200","data":{"token":"tok-x"}})"}) {
        server.Reply("/fennic/playerLogin", 200, reply);
        EXPECT_FALSE(Login()) << reply;
        EXPECT_EQ(Visitor::user().Token(), "kept") << reply;
        EXPECT_FALSE(Visitor::user().CurrentUserInfo()) << reply;
    }
}

TEST_F(ModulesTest, AFailedTokenLoginLogsOut) {
    Open();
    StoredValues::SetToken("old");
    Visitor::user().SetUserData({.nickName = "n", .userId = "u", .platformId = "", .identity = std::nullopt});
    server.Reply("/fennic/getUserInfoByToken", 503, "");
    bool failed = false;
    Visitor::user().LoginWithToken("old", {}, [&](const FailResponse& failure) {
        failed = true;
        EXPECT_EQ(failure.message, "ServiceUnavailable");
    });
    RunUntil([&] { return failed; });
    EXPECT_EQ(Visitor::user().Token(), "");
    EXPECT_FALSE(Visitor::user().CurrentUserInfo());
    EXPECT_EQ(server.Requests().at(0).token, "old");
}

TEST_F(ModulesTest, ATokenLeftInThePlainPreferencesMovesToTheProtectedStore) {
    Open();
    preferences->SetString(StoredValues::TokenKey, "legacy");
    EXPECT_EQ(Visitor::user().Token(), "legacy");
    EXPECT_FALSE(preferences->HasKey(StoredValues::TokenKey));
    EXPECT_EQ(store->GetString(StoredValues::TokenKey), "legacy");
}

TEST_F(ModulesTest, NoticeAndChannelBodiesCarryNullsForWhatIsUnset) {
    Open();
    bool done = false;
    Visitor::notice().GetDravoNotice(1, 10, {}, [&](const FailResponse&) { done = true; });
    RunUntil([&] { return done; });
    done = false;
    Visitor::trackingPoint().PostChannel(ChannelName::TEST, {}, [&](const FailResponse&) { done = true; });
    RunUntil([&] { return done; });
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/fennic/getDravoNotice");
    EXPECT_EQ(seen[0].body, R"({"id":null,"noticeShow":1,"pageIndex":1,"pageSize":10})");
    EXPECT_EQ(seen[1].path, "/plat/track/data/submitTrackData");
    EXPECT_EQ(seen[1].body, R"({"eventParams":{"channelName":"TEST","projectName":null},)"
                            R"("projectName":"FENNICGAME_SERVICE","eventId":"channel_statistics"})");
    EXPECT_TRUE(Logged("项目名称没有设置"));
}

TEST_F(ModulesTest, TrackingKeepsTheFirstClientTagItIsGiven) {
    Open();
    const std::string path = "/plat/track/data/submitTrackData";
    auto post = [&] {
        bool done = false;
        Visitor::trackingPoint().PostEvent({}, [&] { done = true; }, [&] { done = true; });
        RunUntil([&] { return done; });
    };
    server.Reply(path, 200, R"({"code":"200"})");
    post();
    EXPECT_FALSE(preferences->HasKey(StoredValues::ClientTagKey)) << "a reply without a tag stores none";
    server.Reply(path, 200, R"({"code":"200","data":{"clientTag":"first"}})");
    post();
    server.Reply(path, 200, R"({"code":"200","data":{"clientTag":"second"}})");
    post();
    EXPECT_EQ(TrackingJsonRequest::ClientTag(), "first");
    EXPECT_EQ(server.Requests().back().clientTag, "first");
}

} // namespace
} // namespace ServiceTesting

/*
 * These tests drive the service modules that are reached through the visitor, from login to
 * messages and tracking, against canned replies of a local server. They check the posted path,
 * headers and body, how a reply is read into its typed form, and what remains in the two stores
 * afterwards. The login helper and the tests wait for a callback before reading results, since
 * replies arrive while frames run. The token is the main shared state: logins set or clear it, and
 * later requests carry it.
 */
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

// The user sits in a second data object inside the first. The identity is JSON kept as text within
// JSON, so it has to be parsed a second time, and its birth date has spaces around it that reading
// must trim.
const std::string LoginReply =
    R"({"code":"200","data":{"token":"tok-9","data":{"nickName":"Wren","userId":"u1","platformId":"p",)"
    R"("identity":"{\"Anti_BirthDay\" : \" 2001-02-03 \"}"}}})";

class ModulesTest : public ServiceFixture {
protected:
    /// Logs in and reports whether the success callback ran; `failure` takes what the failure callback got.
    bool Login(FailResponse* failure = nullptr) {
        bool done = false;
        bool succeeded = false;
        // Both callbacks capture locals by reference, so the wait below has to end before this
        // function returns. A caller that doesn't need the failure may leave the pointer null.
        Visitor::user().Login(
            "player", "pw-123456",
            [&](const LoginSuccessResponse&) {
                done = true;
                succeeded = true;
            },
            [&](const FailResponse& reply) {
                done = true;
                if (failure) {
                    *failure = reply;
                }
            });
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
    // Checking both stores matters: a token that was also written to the plain preferences would
    // pass the check above.
    EXPECT_FALSE(preferences->HasKey(StoredValues::TokenKey));
    EXPECT_THAT(server.Requests().at(0).body, testing::HasSubstr(R"("operateType":0,"account":"player")"));

    // A user without an identity counts as not registered. One whose identity lacks the birth date
    // entry reads as an empty date.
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
    // A token is stored beforehand so that a refused login that overwrote or cleared it would be
    // noticed.
    StoredValues::SetToken("kept");
    struct Case {
        std::string reply;
        std::string code;
        std::string message;
    };
    // A reply that can't be read as a login, though it names the success code, fails as an unreadable one.
    const std::vector<Case> cases = {
        {R"({"code":"401","message":"wrong password"})", "401", "wrong password"},
        {R"({"code":"200","message":"ok"})", "", ""},
        {R"({"code":"200","message":"ok","data":{"token":"tok-x"}})", "", ""},
        {R"({"code":"200","message":"ok","data":"tok-x"})", "", ""},
        {R"({"code":"200","message":"ok","data":{"token":"tok-x","data":[1]}})", "", ""},
    };
    for (const Case& test : cases) {
        server.Reply("/fennic/playerLogin", 200, test.reply);
        FailResponse failure;
        EXPECT_FALSE(Login(&failure)) << test.reply;
        EXPECT_EQ(failure.code, test.code) << test.reply;
        EXPECT_EQ(failure.message, test.message) << test.reply;
        // The raw reply is kept even when it couldn't be read, so the caller still has it although
        // code and message are empty.
        EXPECT_EQ(failure.responseText, test.reply);
        EXPECT_EQ(Visitor::user().Token(), "kept") << test.reply;
        EXPECT_FALSE(Visitor::user().CurrentUserInfo()) << test.reply;
    }
}

TEST_F(ModulesTest, AFailedTokenLoginLogsOut) {
    Open();
    StoredValues::SetToken("old");
    // Both a token and a user are set first; otherwise the empty state checked at the end would
    // prove nothing.
    Visitor::user().SetUserData({.nickName = "n", .userId = "u", .platformId = "", .identity = std::nullopt});
    server.Reply("/fennic/getUserInfoByToken", 503, "");
    bool failed = false;
    // The empty braces pass no success callback, because only the failure is expected here.
    Visitor::user().LoginWithToken("old", {}, [&](const FailResponse& failure) {
        failed = true;
        EXPECT_EQ(failure.message, "ServiceUnavailable");
    });
    RunUntil([&] { return failed; });
    EXPECT_EQ(Visitor::user().Token(), "");
    EXPECT_FALSE(Visitor::user().CurrentUserInfo());
    // The request went out with the old token; the clearing came only after the failure.
    EXPECT_EQ(server.Requests().at(0).token, "old");
}

TEST_F(ModulesTest, ATokenLeftInThePlainPreferencesMovesToTheProtectedStore) {
    Open();
    preferences->SetString(StoredValues::TokenKey, "legacy");
    // Reading the token is what triggers the move: the value is returned, stored in the protected
    // store and removed from the preferences in one call.
    EXPECT_EQ(Visitor::user().Token(), "legacy");
    EXPECT_FALSE(preferences->HasKey(StoredValues::TokenKey));
    EXPECT_EQ(store->GetString(StoredValues::TokenKey), "legacy");
}

TEST_F(ModulesTest, EveryEndpointPostsItsMethodAndBodyAsJson) {
    // This setting renames the method used by the captcha module. The user module's own SMS call
    // keeps its fixed name, as the table shows.
    Open("codePostName: sendCode\n");
    StoredValues::SetToken("tok-3");
    // Each row wraps one module call that takes just the failure callback, so the loop can treat
    // calls with different forms and reply types alike.
    struct Case {
        std::function<void(FailHandle)> call;
        std::string path;
        std::string body;
    };
    const std::vector<Case> cases = {
        {[](FailHandle fail) { Visitor::user().LoginWithToken("t-1", {}, fail); }, "/fennic/getUserInfoByToken",
         R"({"token":"t-1"})"},
        {[](FailHandle fail) { Visitor::user().Register(AccountPasswordRegisterForm("acc", "pw", "nick"), {}, fail); },
         "/fennic/register",
         R"({"operateType":0,"account":"acc","password":"pw","nickName":"nick","phone":null,"captcha":null})"},
        {[](FailHandle fail) {
             Visitor::user().Register(AccountPasswordRegisterForm("acc", "pw", "nick", "138", "123456"), {}, fail);
         },
         "/fennic/register",
         R"({"operateType":0,"account":"acc","password":"pw","nickName":"nick","phone":"138","captcha":"123456"})"},
        {[](FailHandle fail) { Visitor::user().Register(PhoneCaptchaRegisterForm("139", "654321", "pw"), {}, fail); },
         "/fennic/userRegister", R"({"operateType":1,"account":"139","password":"pw","captcha":"654321"})"},
        {[](FailHandle fail) { Visitor::user().SendSms(PhoneForm{.phone = "137"}, {}, fail); }, "/fennic/sendSms",
         R"({"phone":"137"})"},
        {[](FailHandle fail) { Visitor::user().ModifyUserInfo(ModifyUserInfoPostForm{.nickName = "n2"}, {}, fail); },
         "/fennic/modifyUserInfo", R"({"nickName":"n2"})"},
        {[](FailHandle fail) {
             Visitor::user().ModifyUser(ModifyUserPostForm{.captcha = "1", .password = std::nullopt, .phone = "2"}, {},
                                        fail);
         },
         "/fennic/ModifyUser", R"({"captcha":"1","password":null,"phone":"2"})"},
        {[](FailHandle fail) { Visitor::captchaModule().SendSmsByPhone("136", {}, fail); }, "/fennic/sendCode",
         R"({"phone":"136"})"},
        {[](FailHandle fail) { Visitor::captchaModule().SendSmsByAccount("acc", {}, fail); }, "/fennic/sendCode",
         R"({"account":"acc"})"},
        {[](FailHandle fail) { Visitor::email().GetEmail(2, 20, {}, fail); }, "/fennic/getEmail",
         R"({"pageIndex":2,"pageSize":20})"},
        {[](FailHandle fail) { Visitor::email().SetEmailAlready("m-7", {}, fail); }, "/fennic/postEmailAlready",
         R"({"emailId":"m-7"})"},
        {[](FailHandle fail) {
             Visitor::notice().GetNotice(NoticePostForm{.id = "n-1", .noticeShow = 0, .pageIndex = 3, .pageSize = 5},
                                         {}, fail);
         },
         "/fennic/getDravoNotice", R"({"id":"n-1","noticeShow":0,"pageIndex":3,"pageSize":5})"},
        {[](FailHandle fail) {
             Visitor::sensitive().CheckSensitiveWords(SensitiveWordPostForm{.content = "hi"}, {}, fail);
         },
         "/fennic/checkSensitiveWords", R"({"content":"hi"})"},
        {[](FailHandle fail) {
             Visitor::sensitive().ReplaceSensitiveWords(SensitiveWordPostForm{.content = "hi"}, {}, fail);
         },
         "/fennic/replaceSensitiveWords", R"({"content":"hi"})"},
    };
    for (const Case& test : cases) {
        // The refusal code sends each call to its failure callback, so the rows need no success
        // callback and no reply data of their own type.
        server.Reply(test.path, 200, R"({"code":"refused"})");
        // The token login clears the stored token when it fails; the next requests carry it again.
        StoredValues::SetToken("tok-3");
        bool failed = false;
        // Only the expected code ends the wait. A failure from another cause, such as a broken
        // connection, is not taken for the refusal.
        test.call([&](const FailResponse& failure) { failed = failure.code == "refused"; });
        RunUntil([&] { return failed; });
        const Seen seen = server.Requests().back();
        EXPECT_EQ(seen.method, "POST") << test.path;
        EXPECT_EQ(seen.path, test.path);
        EXPECT_EQ(seen.contentType, "application/json") << test.path;
        // The bodies are compared as text, so the order of the members counts, and so does whether
        // an unset one is sent as null or left out.
        EXPECT_EQ(seen.body, test.body) << test.path;
        EXPECT_EQ(seen.token, "tok-3") << test.path;
    }
}

TEST_F(ModulesTest, RepliesAreReadMemberByMemberAsTheServiceSendsThem) {
    Open();
    // The replies mix types on purpose: the code and the id are numbers that must be read as text,
    // null becomes an empty string, and an unknown member is skipped. The creation time in
    // milliseconds is too large for 32 bits and is read as a double.
    server.Reply("/fennic/getEmail", 200,
                 R"({"code":200,"message":null,"data":{"records":[{"id":41,"creatorId":"c","title":"T",)"
                 R"("content":"{\"author\":\"A\",\"content\":\"hello {name}\",\"itemData\":[{\"itemId\":\"coin\",)"
                 R"(\"count\":3}]}","email_show":1,"email_cond":2,"create_time":1700000000000,"ifRead":true}],)"
                 R"("total":1,"size":10,"current":1,"optimizeCountSql":true,"searchCount":true,"countId":null,)"
                 R"("maxLimit":null,"pages":1,"extra":"ignored"}})");
    server.Reply("/fennic/getDravoNotice", 200,
                 R"({"code":"200","data":{"records":[{"id":"n","creatorId":"c","title":"N","content":"not json",)"
                 R"("noticeShow":1,"createTime":12.5}],"total":1,"size":10,"current":1,"optimizeCountSql":false,)"
                 R"("searchCount":false,"countId":"","maxLimit":"","pages":1}})");
    server.Reply("/fennic/replaceSensitiveWords", 200, R"({"code":"200","data":{"isDirty":true,"content":"a ** b"}})");
    server.Reply("/fennic/sendSms", 200, R"({"code":"200","data":"sent"})");

    // The four requests start together and each reply is copied into its own optional. The wait
    // below ends only when all four are filled, so the order of arrival doesn't matter.
    std::optional<GetEMailSuccessResponse> mail;
    Visitor::email().GetEmail(1, 10, [&](const GetEMailSuccessResponse& reply) { mail = reply; }, {});
    std::optional<NoticeSuccessResponse> notice;
    Visitor::notice().GetDravoNotice(1, 10, [&](const NoticeSuccessResponse& reply) { notice = reply; }, {});
    std::optional<ReplaceSensitiveResponse> replaced;
    Visitor::sensitive().ReplaceSensitiveWords(SensitiveWordPostForm{.content = "a bad b"},
                                               [&](const ReplaceSensitiveResponse& reply) { replaced = reply; }, {});
    std::optional<SendSmsSuccessResponse> sms;
    Visitor::captchaModule().SendSmsByPhone("13800000000", [&](const SendSmsSuccessResponse& reply) { sms = reply; },
                                            {});
    RunUntil([&] { return mail && notice && replaced && sms; });

    ASSERT_EQ(mail->data.records.size(), 1u);
    const EmailData& letter = mail->data.records[0];
    EXPECT_EQ(letter.id, "41");
    EXPECT_EQ(letter.email_cond, 2);
    EXPECT_DOUBLE_EQ(letter.create_time, 1700000000000.0);
    EXPECT_TRUE(letter.ifRead);
    EXPECT_TRUE(mail->data.optimizeCountSql);
    EXPECT_EQ(mail->data.countId, "");
    // The letter's content is JSON held as text and is parsed only at this call, so the record
    // itself can be read even if its content can't.
    const EMailContentData content = letter.GetContentData();
    EXPECT_EQ(content.author, "A");
    EXPECT_EQ(content.content, "hello {name}");
    ASSERT_EQ(content.itemData.size(), 1u);
    EXPECT_EQ(content.itemData[0].itemId, "coin");
    EXPECT_EQ(content.itemData[0].count, 3);

    ASSERT_EQ(notice->data.records.size(), 1u);
    EXPECT_DOUBLE_EQ(notice->data.records[0].createTime, 12.5);
    EXPECT_EQ(notice->data.records[0].GetContentData().bannerPath, "") << "a content that is no record reads empty";
    EXPECT_TRUE(replaced->data.isDirty);
    EXPECT_EQ(replaced->data.content, "a ** b");
    EXPECT_EQ(sms->data, "sent");
}

TEST_F(ModulesTest, NoticeAndChannelBodiesCarryNullsForWhatIsUnset) {
    Open();
    // No reply is prepared for either request; the failure callback serves only to end the wait,
    // and what matters is the body the server saw.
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
    // The inner project name is null because none was set, and that is also what the log line
    // reports. The outer project name is filled even so.
    EXPECT_EQ(seen[1].body, R"({"eventParams":{"channelName":"TEST","projectName":null},)"
                            R"("projectName":"FENNICGAME_SERVICE","eventId":"channel_statistics"})");
    EXPECT_TRUE(Logged("项目名称没有设置"));
}

TEST_F(ModulesTest, TrackingKeepsTheFirstClientTagItIsGiven) {
    Open();
    const std::string path = "/plat/track/data/submitTrackData";
    auto post = [&] {
        bool done = false;
        // Either callback ends the wait, so the helper doesn't tell success from failure. The
        // tests after it look at the stored tag instead.
        Visitor::trackingPoint().PostEvent({}, [&] { done = true; }, [&] { done = true; });
        RunUntil([&] { return done; });
    };
    server.Reply(path, 200, R"({"code":"200"})");
    post();
    EXPECT_FALSE(preferences->HasKey(StoredValues::ClientTagKey)) << "a reply without a tag stores none";
    server.Reply(path, 200, R"({"code":"200","data":{"clientTag":"first"}})");
    post();
    // The second tag arrives when one is already stored and must be ignored.
    server.Reply(path, 200, R"({"code":"200","data":{"clientTag":"second"}})");
    post();
    EXPECT_EQ(TrackingJsonRequest::ClientTag(), "first");
    // The third request went out after the first tag had been stored, so it already carries it.
    EXPECT_EQ(server.Requests().back().clientTag, "first");
}

} // namespace
} // namespace ServiceTesting

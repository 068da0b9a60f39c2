/*
 * These tests send requests to a local server through the request manager and check both ends:
 * what the server received, and which callback ran with what content. A request finishes only
 * while frames run, so each test posts, waits until a callback has marked it done, and then reads
 * the result. The tests also cover addresses and tokens, the masking of logged secrets, failures
 * of the connection, and the patterns for typed input.
 */
#include "ServiceFixture.h"
#include "services/online/client/RequestManager.h"
#include "services/online/client/ServiceConfig.h"
#include "services/online/client/StoredValues.h"
#include "services/online/modules/ServiceForms.h"

#include <gmock/gmock.h>

namespace ServiceTesting {
namespace {

using namespace FennicGameService;

/// One post through the manager, and the callback it reached.
struct Outcome {
    bool done = false;
    bool succeeded = false;
    SuccessResponse success;
    FailResponse failure;
};

class ClientTest : public ServiceFixture {
protected:
    // The callbacks write into a local variable by reference, so this must not return before one
    // of them has run; the wait keeps the variable alive until then.
    Outcome Post(const std::string& method, const std::string& json = "{}") {
        Outcome outcome;
        RequestManager::JsonPostWithCfgUrl<SuccessResponse>(
            method, json, [&](const SuccessResponse& reply) { outcome = {true, true, reply, {}}; },
            [&](const FailResponse& reply) { outcome = {true, false, {}, reply}; });
        RunUntil([&] { return outcome.done; });
        return outcome;
    }
};

TEST_F(ClientTest, AddressesJoinRootProjectAndMethodAndCarryTheTokenUnlessTold) {
    Open("ignoreTokenMethods: [register]\n");
    EXPECT_EQ(RequestManager::CombineUrl("https://a.example/", "m"), "https://a.example/m");
    EXPECT_EQ(RequestManager::CombineUrl("https://a.example", "m"), "https://a.example/m");

    // Three posts make up the comparison: one before a token is stored, one after, and one to the
    // method that the settings exclude.
    Post("playerLogin");
    StoredValues::SetToken("tok-1");
    Post("playerLogin");
    Post("register");
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, "/fennic/playerLogin");
    EXPECT_FALSE(seen[0].hasToken) << "no header while the stored token is empty";
    EXPECT_EQ(seen[1].token, "tok-1");
    EXPECT_FALSE(seen[2].hasToken) << "a method listed as without a token";
}

TEST_F(ClientTest, EachKindOfReplyReachesOneCallback) {
    Open();
    // A reply succeeds by the code in its body, not by its HTTP status, and the code may be text
    // or a number. An error status without a body gives the status name as message; with a body it
    // gives that body, braces untouched.
    struct Case {
        int status;
        std::string body;
        bool succeeded;
        std::string code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {200, R"({"code":"200","message":"ok"})", true, "200", "ok"},
        {200, R"({"code":200})", true, "200", ""},
        {200, R"({"code":"500","message":"x"})", false, "500", "x"},
        {404, "", false, "", "NotFound"},
        {500, "down for {maintenance}", false, "", "down for {maintenance}"},
        {200, "secret-body <html>", false, "", ""},
        {200, R"({"code":{"nested":1}})", false, "", ""},
        {200, "", false, "", ""},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        // Each case has its own path, m0 to m7, so no case can be answered by the reply of
        // another.
        server.Reply("/fennic/m" + std::to_string(index), test.status, test.body);
        Outcome outcome = Post("m" + std::to_string(index));
        EXPECT_EQ(outcome.succeeded, test.succeeded) << test.body;
        // The cast gives both branches the common base type; without it the conditional operator
        // has no type to settle on.
        const BaseResponse& reply =
            outcome.succeeded ? static_cast<const BaseResponse&>(outcome.success) : outcome.failure;
        EXPECT_EQ(reply.code, test.code) << test.body;
        EXPECT_EQ(reply.message, test.message) << test.body;
        if (test.status == 200) {
            EXPECT_EQ(reply.responseText, test.body);
        }
    }
    EXPECT_TRUE(Logged("解析错误:"));
    EXPECT_FALSE(Logged("secret-body")) << "the reason for an unreadable reply does not quote it";
}

TEST_F(ClientTest, DownloadsGetWithoutTheTokenAndMultipartPostsCarryIt) {
    Open();
    StoredValues::SetToken("tok-5");
    server.Reply("/files/text", 200, "plain {text}");
    server.Reply("/files/empty", 200, "");
    server.Reply("/files/gone", 404, "gone");
    struct Case {
        std::string method;
        DownLoadType type;
        bool succeeded;
        std::string text;
        std::string bytes;
        std::string message;
    };
    // An empty file is still a successful download, and a text download leaves the byte field
    // empty. The success code is filled in by the client, since these bodies carry none.
    const std::vector<Case> cases = {
        {"text", DownLoadType::String, true, "plain {text}", "", ""},
        {"empty", DownLoadType::ByteArray, true, "", "", ""},
        {"gone", DownLoadType::ByteArray, false, "", "", "gone"},
    };
    for (const Case& test : cases) {
        Outcome outcome;
        RequestManager::Post<SuccessResponse>(
            server.Root() + "/files", test.method, std::make_shared<DownLoadRequest>(test.type),
            [&](const SuccessResponse& reply) { outcome = {true, true, reply, {}}; },
            [&](const FailResponse& reply) { outcome = {true, false, {}, reply}; });
        RunUntil([&] { return outcome.done; });
        EXPECT_EQ(outcome.succeeded, test.succeeded) << test.method;
        if (outcome.succeeded) {
            EXPECT_EQ(outcome.success.code, "200") << test.method;
            EXPECT_EQ(outcome.success.responseText, test.text) << test.method;
            EXPECT_EQ(outcome.success.responseBytes, test.bytes) << test.method;
        } else {
            EXPECT_EQ(outcome.failure.code, "") << test.method;
            EXPECT_EQ(outcome.failure.message, test.message) << test.method;
        }
        const Seen seen = server.Requests().back();
        EXPECT_EQ(seen.method, "GET");
        EXPECT_FALSE(seen.hasToken) << "a download carries no token";
    }

    // The first round has no token header of its own and gets the stored one. The second brings
    // its own, which must not be replaced.
    for (const std::string& own : {std::string(), std::string("form-token")}) {
        MultipartContent content{.parts = {{.name = "file", .data = "abc", .fileName = "a.png"}}, .headers = {}};
        if (!own.empty()) {
            content.headers.emplace_back("token", own);
        }
        bool done = false;
        RequestManager::PostWithCfgUrl<SuccessResponse>(
            "upload", std::make_shared<MultiRequest>(content), [&](const SuccessResponse&) { done = true; },
            [&](const FailResponse&) { done = true; });
        RunUntil([&] { return done; });
        const Seen seen = server.Requests().back();
        EXPECT_EQ(seen.path, "/fennic/upload");
        EXPECT_THAT(seen.contentType, testing::StartsWith("multipart/form-data"));
        EXPECT_EQ(seen.token, own.empty() ? "tok-5" : own) << "the form's own token header stays";
    }
}

TEST_F(ClientTest, AnUntrustedCertificateOrAServerThatIsDownFails) {
    Open();
    // Without the authority file the client can't verify the server's certificate, so the
    // connection ends before a request is sent and the server records none.
    ServiceConfig::Instance()->authorityFile.clear();
    Outcome untrusted = Post("m");
    EXPECT_FALSE(untrusted.succeeded);
    EXPECT_EQ(untrusted.failure.code, "");
    EXPECT_NE(untrusted.failure.message, "");
    EXPECT_TRUE(server.Requests().empty());

    // Nothing is expected to listen on this port, so the connection itself fails.
    ServiceConfig::Instance()->url = "https://127.0.0.1:1";
    EXPECT_FALSE(Post("m").succeeded);
}

TEST_F(ClientTest, LoggedBodiesAndRepliesMaskEverySecret) {
    Open("showLog: true\n");
    // Replies are read without regard to the case of member names, and masked the same way.
    server.Reply("/fennic/register", 200, R"({"code":"200","data":{"Token":"reply-token-77"}})");
    AccountPasswordRegisterForm form("player", "pass-word-99", "nick", "13800000000", "664422");
    Post("register", JsonUtil::ToJson(form));
    // Masking applies to the log only; the server must still receive the real password.
    EXPECT_THAT(server.Requests().at(0).body, testing::HasSubstr("pass-word-99"));
    EXPECT_TRUE(Logged("[Json]url请求："));
    EXPECT_TRUE(Logged("请求返回："));
    // One secret each stands for the password, the captcha and the token in the reply. The phone
    // number isn't among the checked values.
    for (const char* secret : {"pass-word-99", "664422", "reply-token-77"}) {
        EXPECT_FALSE(Logged(secret)) << secret;
    }
}

TEST_F(ClientTest, WithoutShowLogTheTransportIsSilent) {
    Open();
    Post("m");
    EXPECT_FALSE(Logged("[Json]"));
}

TEST_F(ClientTest, FormatRulesSearchTheText) {
    Open();
    auto rules = ServiceFormatConfig();
    EXPECT_TRUE(rules.CheckMatchForPhone("13812345678"));
    EXPECT_FALSE(rules.CheckMatchForPhone("12812345678"));
    // Six digits in a row anywhere in the text are enough, so surrounding words don't matter,
    // while five digits fail.
    EXPECT_TRUE(rules.CheckMatchForCaptcha("code 123456 here")) << "the captcha rule has no anchors";
    EXPECT_FALSE(rules.CheckMatchForCaptcha("12345"));
    EXPECT_TRUE(rules.CheckMatchForMail("a.b@mail.example"));
    EXPECT_TRUE(rules.CheckMatchForIdCard("11010519491231002X"));
    EXPECT_FALSE(rules.CheckMatchForAccount("abc"));
    EXPECT_TRUE(rules.CheckMatchForPassWord("abcd_1234"));
    // An opening bracket alone is not a valid pattern; it has to count as no match instead of
    // throwing.
    EXPECT_FALSE(ServiceFormatConfig::IsMatch("x", "("));
}

} // namespace
} // namespace ServiceTesting

/*
 * Starts the account service inside the test process and talks to it over HTTPS on the local
 * machine, checking the result codes, the stored accounts file and the anti-addiction answers. The
 * fixture gives the service a clock and a message hook that lead back into the test, so a test
 * moves time by changing `now` and reads sent codes from `codes`. The macros have to precede the
 * include of httplib, which offers SSLClient only when OpenSSL support is switched on.
 */
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT

#include "tools/service/StandInService.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

namespace {

// Members are built in the order they are declared and destroyed in reverse. `service` comes last
// because its options read `root` and its callbacks reach `now` and `codes`, which must therefore
// outlive it.
struct StandIn : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1777900000);
    std::vector<std::string> codes;
    QuarrowService::StandInService service{QuarrowService::ServiceOptions{
        .authorityFile = (root / "authority.pem").string(),
        .dataFolder = root / "accounts",
        .clock = [this] { return now; },
        .onSms = [this](const std::string&, const std::string& code) { codes.push_back(code); },
    }};

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-stand-in-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    StandIn() { service.Start(); }
    // The service is stopped before its folder is removed, so that it isn't running while its
    // files disappear.
    ~StandIn() override {
        service.Stop();
        std::filesystem::remove_all(root);
    }

    /// Posts over HTTPS, trusting only the service's own authority; the reply as JSON, its status checked.
    json Post(const std::string& path, const std::string& body, const std::string& token = "") {
        // A new client for each call, so no connection or header is left over from the one before.
        // The port is asked of the service rather than fixed here.
        httplib::SSLClient client("127.0.0.1", service.Port());
        client.set_ca_cert_path((root / "authority.pem").c_str());
        client.enable_server_certificate_verification(true);
        httplib::Headers headers;
        if (!token.empty()) {
            headers.emplace("token", token);
        }
        auto reply = client.Post(path, headers, body, "application/json");
        EXPECT_TRUE(reply) << path;
        // EXPECT_TRUE records a failure but carries on, so a missing reply has to be caught here
        // before it is dereferenced.
        if (!reply) {
            return {};
        }
        EXPECT_EQ(reply->status, 200) << path << ": refusals too come with status 200";
        // With exceptions turned off, a body that isn't JSON gives a discarded value instead of
        // throwing.
        return json::parse(reply->body, nullptr, false);
    }
    std::string Code(const json& reply) { return reply.value("code", std::string("(none)")); }
};

TEST_F(StandIn, RegistersWithASingleUseCodeAndLogsInByNameOrPhone) {
    EXPECT_EQ(Code(Post("/fennic/sendSms", R"({"phone":"12"})")), "1007");
    ASSERT_EQ(Code(Post("/fennic/sendSms", R"({"phone":"13812345678"})")), "200");
    // Exactly one code: the refused number before it was sent none. That makes codes[0] the code
    // for the phone in the form below.
    ASSERT_EQ(codes.size(), 1u);
    // The text stops inside the captcha value, so each call appends a code and closes the quote
    // and brace itself.
    const std::string form = R"({"operateType":0,"account":"wren_07","password":"brush_2468","nickName":"",)"
                             R"("phone":"13812345678","captcha":")";
    // The wrong code is refused without using up the right one, which the next line still
    // registers with.
    EXPECT_EQ(Code(Post("/fennic/register", form + "000000x\"}")), "1004");
    EXPECT_EQ(Code(Post("/fennic/register", form + codes[0] + "\"}")), "200");
    EXPECT_EQ(Code(Post("/fennic/register", form + codes[0] + "\"}")), "1003") << "the name is taken";

    // A code is good for five minutes.
    Post("/fennic/sendSms", R"({"phone":"13900000000"})");
    // Six minutes is just past the limit. The clock stays moved for the rest of the test, so the
    // logins below happen at the later time as well.
    now += std::chrono::minutes(6);
    EXPECT_EQ(
        Code(Post("/fennic/userRegister",
                  R"({"operateType":1,"account":"13900000000","password":"12345678","captcha":")" + codes[1] + "\"}")),
        "1004");

    EXPECT_EQ(Code(Post("/fennic/playerLogin", R"({"account":"wren_07","password":"wrong"})")), "1001");
    // The phone number goes in the account field; there is no separate field for it at login.
    json login = Post("/fennic/playerLogin", R"({"operateType":0,"account":"13812345678","password":"brush_2468"})");
    ASSERT_EQ(Code(login), "200");
    const std::string token = login["data"]["token"];
    EXPECT_EQ(login["data"]["data"]["userId"], "u10001");
    EXPECT_FALSE(login["data"]["data"].contains("identity")) << "no real name yet";
    EXPECT_EQ(Code(Post("/fennic/getUserInfoByToken", json{{"token", token}}.dump())), "200");
    EXPECT_EQ(Code(Post("/fennic/getUserInfoByToken", R"({"token":"forged"})")), "1002");
    // A call that needs a login and carries no token header gets 401, while an unknown token sent
    // in the body got 1002 above. The next line repeats this call with the header and is let in.
    EXPECT_EQ(Code(Post("/fennic/getEmail", R"({"pageIndex":1,"pageSize":10})")), "401");
    EXPECT_EQ(Post("/fennic/getEmail", R"({"pageIndex":1,"pageSize":10})", token)["data"]["total"], 1);
    EXPECT_EQ(Code(Post("/fennic/playerLogin", "{not json")), "400");

    std::ifstream file(root / "accounts" / "accounts.json");
    const std::string kept(std::istreambuf_iterator<char>(file), {});
    EXPECT_THAT(kept, HasSubstr("wren_07"));
    // The name must be in the file, which shows that the right file was read; the password, the
    // login token and the used code must not appear in it as plain text.
    for (const std::string& secret : {std::string("brush_2468"), token, codes[0]}) {
        EXPECT_THAT(kept, Not(HasSubstr(secret))) << "kept only as hashes";
    }
}

TEST_F(StandIn, VerifiesRealNamesAndWritesTheBirthdayIntoTheAccount) {
    // Registers with neither phone nor captcha. It is the first account in an empty folder, so it
    // gets the id u10001 that the call below relies on.
    Post("/fennic/register", R"({"account":"wren_07","password":"brush_2468"})");
    struct Case {
        std::string number, name, result;
    };
    // The second number differs from the first only in its last character, the check digit, where
    // 1 stands in place of the X that the other digits give. The third pairs a good number with a
    // name in Latin letters. The last is the older 15-digit form, which has a two-digit year and
    // no check digit, and is accepted.
    for (const Case& test : {Case{"11010519491231002X", "王小明", "1"}, Case{"110105194912310021", "王小明", "2"},
                             Case{"11010519491231002X", "Wang", "2"}, Case{"110105200102030008", "李雨", "3"},
                             Case{"110105491231002", "王小明", "1"}}) {
        json reply = Post("/anti/realName", json{{"cardNo", test.number},
                                                 {"realName", test.name},
                                                 {"projectName", "quarrow"},
                                                 {"ai", test.number},
                                                 {"userId", ""}}
                                                .dump());
        EXPECT_EQ(reply.value("result", ""), test.result) << test.number << " " << test.name;
        EXPECT_EQ(reply.value("isok", false), test.result == "1") << test.number;
    }
    // The calls in the loop sent an empty userId; this one names the account, and that is what
    // puts the birthday into it.
    Post("/anti/realName", json{{"cardNo", "11010519491231002X"}, {"realName", "王小明"}, {"userId", "u10001"}}.dump());
    json login = Post("/fennic/playerLogin", R"({"account":"wren_07","password":"brush_2468"})");
    // `identity` is a string that itself holds JSON, hence the second parse. The birthday is
    // digits seven to fourteen of the card number. The defaults turn a missing identity into an
    // empty birthday, which fails the comparison instead of throwing.
    EXPECT_EQ(json::parse(login["data"]["data"].value("identity", "{}")).value("Anti_BirthDay", ""), "1949-12-31");

    // The settings point back at the service, and the holiday mode follows its clock.
    json settings = Post("/fennic/projectAntiAddictionSetting", R"({"projectName":"quarrow"})");
    EXPECT_EQ(settings["data"]["generalSettingData"]["isRealIdUrl"], service.Root() + "/anti/realName");
    // Every minor's age falls in exactly one spending band, whose top age is not its own.
    for (int age = 0; age < 18; ++age) {
        int bands = 0;
        for (const json& band : settings["data"]["generalSettingData"]["paySetting"]["limitSettings"]) {
            // Adds 1 for each band that holds the age, counting the lower bound in and the upper
            // bound out. With bands 0 to 8 and 8 to 16, age 8 would count in the second alone; a
            // gap would give 0 and an overlap 2.
            bands += band["minAge"].get<int>() <= age && age < band["maxAge"].get<int>();
        }
        EXPECT_EQ(bands, 1) << "age " << age;
    }
    EXPECT_EQ(Code(Post("/fennic/projectAntiAddictionSetting", "{}")), "400");
    httplib::SSLClient client("127.0.0.1", service.Port());
    client.set_ca_cert_path((root / "authority.pem").c_str());
    client.enable_server_certificate_verification(true);
    // std::tm counts years from 1900 and months from 0, so 4 is May. The -1 leaves it to mktime to
    // work out whether daylight saving applies.
    std::tm may{};
    may.tm_year = 126;
    may.tm_mon = 4;
    may.tm_hour = 12;
    may.tm_isdst = -1;
    // The two days are a Saturday and a Wednesday, and the expected modes are 1 and 0. `now` is
    // set before each request because the service asks the clock through the fixture.
    for (const auto& [day, mode] : {std::pair{2, 1}, std::pair{6, 0}}) {
        may.tm_mday = day;
        now = std::chrono::system_clock::from_time_t(std::mktime(&may));
        auto reply = client.Get("/anti/holiday");
        ASSERT_TRUE(reply);
        EXPECT_EQ(json::parse(reply->body)["result"], mode) << "May " << day;
    }
}

} // namespace

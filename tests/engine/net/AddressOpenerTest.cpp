/*
 * Checks which addresses AddressOpener hands to the function that opens them, and that a refusal
 * or a failure is logged as one error. The test supplies that function itself, so no browser
 * starts.
 */
#include "engine/platform/AddressOpener.h"

#include "engine/core/Application.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using testing::ElementsAre;

TEST(AddressOpenerTest, OpensOnlyWebAddresses) {
    Application app;
    int errors = 0;
    app.GetLogger().AddListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    std::vector<std::string> opened;
    AddressOpener opener([&](const std::string& address, std::string&) {
        opened.push_back(address);
        return true;
    });
    // The scheme is matched in either case, but the address is passed on as written. A space, a
    // line break or a scheme with nothing after it is refused.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/Privacy/Web/privacy_cn.htm", true},
        {"http://127.0.0.1:8080/serverstore/service/#/retrieve", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"mailto:someone@example.com", false},
        {"https://", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"-https://example.com/", false},
        {"", false},
    };
    int refused = 0;
    for (const auto& [address, accepted] : cases) {
        EXPECT_EQ(opener.Open(address), accepted) << address;
        // Counted from the table, so a new refused case needs no other change; an accepted one
        // must also join the list below.
        refused += !accepted;
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/Privacy/Web/privacy_cn.htm",
                                    "http://127.0.0.1:8080/serverstore/service/#/retrieve", "HTTPS://EXAMPLE.COM/"));
    EXPECT_EQ(errors, refused);

    AddressOpener failing([](const std::string&, std::string& error) {
        error = "no browser";
        return false;
    });
    EXPECT_FALSE(failing.Open("https://example.com/"));
    EXPECT_EQ(errors, refused + 1);
}

} // namespace
} // namespace Engine::Testing

/*
 * Registers the anti-addiction routes on the service's HTTPS server: the settings document, the
 * holiday flag, the privacy text and the real-name check. The real-name route carries most of the
 * logic: Birthday validates the identity number and yields the birth date, ChineseName screens the
 * name, and a match is stored on the account when the request names a known one. Identity data
 * that fails is answered with status 200 and a result code inside the JSON, not with an HTTP
 * error. The handlers keep a reference to State, which must therefore outlive the server.
 */
#include "tools/service/ServiceState.h"

#include <ctime>

namespace QuarrowService {
namespace {

/// Month and day of the statutory holidays the stand-in knows (every year alike).
const std::vector<std::pair<int, int>> holidays = {{1, 1},  {5, 1},  {5, 2},  {5, 3},  {5, 4},  {5, 5}, {10, 1},
                                                   {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}};
// The x between the codes keeps a search from matching across two neighbours: written together, 37
// and 41 would also contain 74, which is not in the list.
const char* const provinces = "11x12x13x14x15x21x22x23x31x32x33x34x35x36x37x41x42x43x44x45x46x50x51x52x53x54x61x62x63x"
                              "64x65x71x81x82x91";

bool Digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The month is checked first because it indexes the table. 29 February passes for 2000, which is
// divisible by 400, and fails for 1900.
bool ValidDate(int year, int month, int day) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

/// The birthday of a well-formed identity number, "yyyy-MM-dd"; empty for any other text. Two-digit years of the
/// old 15-character numbers are 19yy.
std::string Birthday(const std::string& number) {
    std::string date;
    if (number.size() == 18) {
        if (!Digits(std::string_view(number).substr(0, 17)) || number[0] == '0') {
            return {};
        }
        // Each of the first 17 digits is weighted by a power of two modulo 11, from 2^17 % 11 = 7
        // for the first down to 2 for the last.
        int sum = 0;
        for (int i = 0; i < 17; ++i) {
            sum += (number[static_cast<size_t>(i)] - '0') * ((1 << (17 - i)) % 11);
        }
        // A remainder of 0 gives 12 % 11 = 1, a remainder of 1 gives 0, and a remainder of 2 gives
        // 10, which is written as x to fit one character.
        const int check = (12 - sum % 11) % 11;
        // Lowered so that X and x are both accepted as the check character.
        const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(number[17])));
        if (last != (check == 10 ? 'x' : static_cast<char>('0' + check))) {
            return {};
        }
        date = number.substr(6, 8);
    } else if (number.size() == 15) {
        if (!Digits(number) || number[0] == '0') {
            return {};
        }
        // The short form has only yyMMdd at offset 6: 800229 becomes 19800229, the same layout the
        // long form yields.
        date = "19" + number.substr(6, 6);
    } else {
        return {};
    }
    if (std::string_view(provinces).find(number.substr(0, 2)) == std::string_view::npos) {
        return {};
    }
    // Both branches leave exactly eight digits here, so stoi has nothing to throw on.
    const int year = std::stoi(date.substr(0, 4)), month = std::stoi(date.substr(4, 2)),
              day = std::stoi(date.substr(6, 2));
    if (!ValidDate(year, month, day)) {
        return {};
    }
    return date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2);
}

/// A name of at least two characters, every one of them Chinese.
bool ChineseName(const std::string& name) {
    size_t count = 0;
    for (size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // Only a three-byte UTF-8 sequence can hold a character of the accepted range, so ASCII
        // letters and two-byte characters fail here, as does a sequence cut off by the end of the
        // text.
        if ((lead & 0xF0) != 0xE0 || at + 3 > name.size()) {
            return false;
        }
        // Joins the 4, 6 and 6 payload bits: E7 8E 8B becomes 0x7000 | 0x380 | 0x0B = 0x738B,
        // which lies in the range.
        const char32_t code = ((lead & 0x0F) << 12) | ((static_cast<unsigned char>(name[at + 1]) & 0x3F) << 6) |
                              (static_cast<unsigned char>(name[at + 2]) & 0x3F);
        if (code < 0x4E00 || code > 0x9FBB) {
            return false;
        }
        at += 3;
        ++count;
    }
    return count >= 2;
}

/// 1 on a statutory holiday, 0 on any other day, by the service's clock in local time.
int HolidayMode(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0, so 1 October arrives as month 9 and is looked up as {10, 1}.
    const std::pair<int, int> today{local.tm_mon + 1, local.tm_mday};
    return std::ranges::find(holidays, today) != holidays.end() ? 1 : 0;
}

const char* const privacyText = R"(采石画廊隐私政策（示例）

我们只收集让你登录和遵守防沉迷规定所必需的信息：账号名、手机号码，以及实名认证得到的出生日期。
我们不出售你的信息，也不把它交给与本游戏无关的任何人。
你可以随时联系 help@example.com 要求查看或删除你的账号信息。)";

} // namespace

void AddComplianceRoutes(StandInService::State& state) {
    httplib::SSLServer& server = *state.server;
    server.Post("/fennic/projectAntiAddictionSetting",
                [&state](const httplib::Request& request, httplib::Response& response) {
                    std::optional<Json> body = BodyObject(request);
                    if (!body || Text(*body, "projectName").empty()) {
                        Refuse(response, "400", "缺少项目名称");
                        return;
                    }
                    // Built for each request because Root() contains the port, which is not yet
                    // bound when the routes are added.
                    Succeed(response, "ok", ComplianceSettings(state.Root()));
                });
    server.Get("/anti/holiday", [&state](const httplib::Request&, httplib::Response& response) {
        Answer(response, {{"result", HolidayMode(state.Now())}, {"msg", ""}});
    });
    server.Get("/anti/privacy", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(privacyText, "text/plain; charset=utf-8");
    });
    server.Post("/anti/realName", [&state](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(state.mutex);
        std::optional<Json> body = BodyObject(request);
        // A body that is not an object leaves both texts empty, so it takes the mismatch branch
        // below instead of a separate refusal.
        const std::string number = body ? Text(*body, "cardNo") : std::string();
        const std::string name = body ? Text(*body, "realName") : std::string();
        const std::string birthday = Birthday(number);
        Json result = {{"result", "2"},    {"realname", name}, {"idcard", ""},
                       {"error_code", ""}, {"reason", ""},     {"isok", false}};
        if (birthday.empty() || !ChineseName(name)) {
            result["error_code"] = "2";
            result["reason"] = "身份信息不匹配";
        } else if (number.size() == 18 && number.substr(14, 3) == "000") {
            // The sequence 000 stands for a verification the authority has not finished.
            result["result"] = "3";
            result["reason"] = "认证中";
        } else {
            result["result"] = "1";
            result["idcard"] = number;
            result["isok"] = true;
            // Reading the body is valid here: a birthday was found, so the number came from a
            // parsed object. An unknown or absent userId still gets the positive answer; only the
            // storing is skipped.
            const std::string userId = Text(*body, "userId");
            if (!userId.empty() && state.accounts.FindById(userId)) {
                state.accounts.SetIdentity(userId, Json{{"Anti_BirthDay", birthday}}.dump());
            }
        }
        Answer(response, result);
    });
}

} // namespace QuarrowService

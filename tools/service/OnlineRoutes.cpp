/*
 * Registers the account, notice, mail, word-filter, tracking and map routes on the service's HTTPS
 * server. Most go through one wrapper that takes the state's lock, parses the body as a JSON
 * object and then calls the route's handler; map upload and download register directly and take
 * the lock themselves. Handlers look users up by token, change accounts or maps in the shared
 * State, and reply through Succeed, Refuse or Answer. The mutex is not recursive, so a handler run
 * by the wrapper must not lock it again. State has to outlive the server, since the handlers refer
 * to it.
 */
#include "tools/service/ServiceState.h"

#include <regex>

namespace QuarrowService {
namespace {

using Handler = std::function<void(const Json& body, const httplib::Request& request, httplib::Response& response)>;

/// Words the sensitive-word routes look for; made up for the stand-in.
const std::vector<std::string> sensitiveWords = {"笨蛋", "傻瓜", "讨厌鬼", "dummy"};

struct Notice {
    const char* id;
    const char* title;
    const char* banner;
    const char* content;
};
const std::vector<Notice> notices = {
    {"n1", "画廊开放", "Art/Notice/Gallery", "采石画廊的四间画室已经全部开放。"},
    {"n2", "小鹪鹩的新歌", "Art/Notice/Wren", "塔克学会了一首新歌，去画室里找找它吧。"},
    {"n3", "维护通知", "", "服务将于周三凌晨两点维护一小时。"},
};

Json UserInfo(const Account& account) {
    Json info = {{"nickName", account.nickName}, {"userId", account.userId}, {"platformId", account.platformId}};
    // The member is left out, not sent empty, for an account without an identity.
    if (!account.identity.empty()) {
        info["identity"] = account.identity;
    }
    return info;
}

// Eleven digits beginning with 1: 12345678901 passes, while a number with a country prefix or
// spaces does not. The expression is compiled once, on the first call.
bool PhoneShape(const std::string& phone) {
    static const std::regex shape("^1[0-9]{10}$");
    return std::regex_match(phone, shape);
}

// Integers below 1 are raised to 1; a missing member, a fraction or a number sent as a string
// yields the fallback. Page relies on this, because it divides by the size and subtracts 1 from
// the index.
int PageNumber(const Json& body, const char* name, int fallback) {
    auto found = body.find(name);
    return found != body.end() && found->is_number_integer() ? std::max(1, found->get<int>()) : fallback;
}

// Cuts one page, counted from 1, out of the full list. With 3 entries, index 2 and size 2 the loop
// runs from 2 to below min(3, 4), giving one record, and pages is (3 + 2 - 1) / 2 = 2. An index of
// 3 starts at 4, beyond the total, and gives an empty list of records with the same totals.
Json Page(const Json& all, int index, int size) {
    Json records = Json::array();
    const int total = static_cast<int>(all.size());
    for (int at = (index - 1) * size; at < std::min(total, index * size); ++at) {
        records.push_back(all[static_cast<size_t>(at)]);
    }
    return {{"records", records}, {"total", total},           {"size", size},
            {"current", index},   {"optimizeCountSql", true}, {"searchCount", true},
            {"countId", ""},      {"maxLimit", ""},           {"pages", (total + size - 1) / size}};
}

/// The text with each sensitive word's characters replaced by stars; `dirty` tells whether any was found.
std::string Replaced(std::string text, bool& dirty) {
    dirty = false;
    for (const std::string& word : sensitiveWords) {
        size_t characters = 0;
        // Counts characters and not bytes by skipping UTF-8 continuation bytes (10xxxxxx), so 笨蛋
        // with its 6 bytes becomes two stars and dummy becomes five.
        for (const char byte : word) {
            characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
        }
        // Searches from the beginning again after each replacement. This ends because no word in
        // the list contains a star, so a replacement cannot form a new match; a listed word with a
        // star in it could loop forever. The comparison is by bytes, so Dummy with a capital is
        // not found.
        for (size_t at; (at = text.find(word)) != std::string::npos;) {
            text.replace(at, word.size(), std::string(characters, '*'));
            dirty = true;
        }
    }
    return text;
}

/// The welcome mail every account has.
Json Mails(const Account& account, uint64_t created) {
    // Sent as JSON text inside a string member, see the dump() below, so a reader has to parse it
    // a second time. The notices wrap their content the same way.
    Json content = {{"author", "采石画廊"},
                    {"content", "欢迎来到采石画廊！这是给你的见面礼。"},
                    {"itemData", Json::array({{{"itemId", "coin"}, {"count", 5}}})}};
    // The read flag comes from the account's own list, which postEmailAlready adds to under this
    // same id.
    const bool read = std::ranges::find(account.readMails, "welcome") != account.readMails.end();
    return Json::array({{{"id", "welcome"},
                         {"creatorId", "gallery"},
                         {"title", "欢迎"},
                         {"content", content.dump()},
                         {"email_show", 1},
                         {"email_cond", 0},
                         {"create_time", static_cast<double>(created)},
                         {"ifRead", read}}});
}

} // namespace

void AddOnlineRoutes(StandInService::State& state) {
    httplib::SSLServer& server = *state.server;
    const std::string project = "/" + state.options.projectName + "/";
    // Every JSON route: under the service's lock, with a body that must be an object.
    auto post = [&state, &server](const std::string& path, Handler handler) {
        // The handler is copied into the route because the caller's object is gone by the time a
        // request arrives.
        server.Post(path, [&state, handler](const httplib::Request& request, httplib::Response& response) {
            // The server answers requests on several threads. Holding the lock for the whole
            // handler also keeps the Account pointers it obtains from being used while another
            // request changes the accounts.
            std::lock_guard lock(state.mutex);
            std::optional<Json> body = BodyObject(request);
            if (!body) {
                Refuse(response, "400", "请求格式错误");
                return;
            }
            handler(*body, request, response);
        });
    };
    // The logged-in user of a request, by its `token` header.
    auto user = [&state](const httplib::Request& request) {
        // Handlers capture this lambda by value, since it is a local that ends with
        // AddOnlineRoutes; the same goes for `registration` below. A null result means that the
        // request is not logged in.
        return state.accounts.ByToken(request.get_header_value("token"));
    };

    post(project + "playerLogin", [&state](const Json& body, const httplib::Request&, httplib::Response& response) {
        const Account* account = state.accounts.Find(Text(body, "account"));
        // An unknown account and a wrong password share one refusal, so the reply does not tell
        // which of them it was.
        if (!account || !state.accounts.CheckPassword(*account, Text(body, "password"))) {
            Refuse(response, "1001", "账号或密码错误");
            return;
        }
        const std::string token = state.accounts.IssueToken(account->userId);
        Succeed(response, "登录成功", {{"token", token}, {"data", UserInfo(*account)}});
    });
    post(project + "getUserInfoByToken",
         [&state](const Json& body, const httplib::Request& request, httplib::Response& response) {
             std::string token = Text(body, "token");
             // A token in the body takes precedence; the header is read only when the body has
             // none.
             const Account* account = state.accounts.ByToken(token.empty() ? request.get_header_value("token") : token);
             if (!account) {
                 Refuse(response, "1002", "登录已失效，请重新登录");
                 return;
             }
             Succeed(response, "ok", {{"data", UserInfo(*account)}});
         });
    // Both registrations: an account with an optional phone, or a phone alone; a phone needs its SMS code.
    auto registration = [&state](const std::string& name, const std::string& password, const std::string& nickName,
                                 const std::string& phone, const std::string& code, httplib::Response& response) {
        // The order of the checks decides which code the client sees. Cheap checks on the input
        // come first, then duplicates, and the SMS code last, so a request refused for a taken
        // name or phone never reaches TakeCode. With an empty phone each phone check is skipped
        // and the account is created without one.
        if (name.empty() || password.empty()) {
            Refuse(response, "1005", "账号和密码不能为空");
        } else if (!phone.empty() && !PhoneShape(phone)) {
            Refuse(response, "1007", "手机号格式错误");
        } else if (state.accounts.Find(name) || (!phone.empty() && state.accounts.Find(phone))) {
            Refuse(response, "1003", "该账号已被注册");
        } else if (!phone.empty() && !state.accounts.TakeCode(phone, code)) {
            Refuse(response, "1004", "验证码错误或已过期");
        } else {
            state.accounts.Create(name, password, nickName, phone);
            Succeed(response, "注册成功");
        }
    };
    post(project + "register", [registration](const Json& body, const httplib::Request&, httplib::Response& response) {
        registration(Text(body, "account"), Text(body, "password"), Text(body, "nickName"), Text(body, "phone"),
                     Text(body, "captcha"), response);
    });
    post(project + "userRegister",
         [registration](const Json& body, const httplib::Request&, httplib::Response& response) {
             const std::string phone = Text(body, "account");
             // Checked here because the phone is also passed as the account name: an empty one
             // would otherwise be refused with 1005, the code for a missing name or password, and
             // not as a bad phone number.
             if (phone.empty()) {
                 Refuse(response, "1007", "手机号格式错误");
                 return;
             }
             // The phone serves as both name and phone, so the shape check and the SMS code always
             // apply on this route.
             registration(phone, Text(body, "password"), "", phone, Text(body, "captcha"), response);
         });
    post(project + "sendSms", [&state](const Json& body, const httplib::Request&, httplib::Response& response) {
        std::string phone = Text(body, "phone");
        // A phone in the request wins; the account name is used only without one, to find the
        // number bound to it. An unknown account and one without a phone get the same refusal.
        // With neither member given, the empty phone fails the shape check below.
        if (phone.empty() && !Text(body, "account").empty()) {
            const Account* account = state.accounts.Find(Text(body, "account"));
            phone = account ? account->phone : std::string();
            if (phone.empty()) {
                Refuse(response, "1006", "该账号未绑定手机");
                return;
            }
        }
        if (!PhoneShape(phone)) {
            Refuse(response, "1007", "手机号格式错误");
            return;
        }
        const std::string code = state.accounts.IssueCode(phone);
        // The callback is optional; without one the code is still issued, but nothing shows it. It
        // runs while the state's lock is held, so it must not call back into a route of this
        // service and wait for the reply.
        if (state.options.onSms) {
            state.options.onSms(phone, code);
        }
        // The empty string is not null, so this reply carries a data member, unlike the plain
        // successes that omit it.
        Succeed(response, "发送成功", "");
    });
    post(project + "modifyUserInfo",
         [&state, user](const Json& body, const httplib::Request& request, httplib::Response& response) {
             const Account* account = user(request);
             if (!account) {
                 Refuse(response, "401", "请先登录");
                 return;
             }
             state.accounts.SetNickName(account->userId, Text(body, "nickName"));
             Succeed(response, "修改成功");
         });
    post(project + "ModifyUser",
         [&state, user](const Json& body, const httplib::Request& request, httplib::Response& response) {
             const Account* account = user(request);
             if (!account) {
                 Refuse(response, "401", "请先登录");
                 return;
             }
             // Without a new phone the code must match the account's present one; with a new phone
             // it must match that number, which proves that the user receives messages there.
             const std::string phone = Text(body, "phone").empty() ? account->phone : Text(body, "phone");
             // Comes before both changes, so a wrong code leaves password and phone as they were.
             if (!state.accounts.TakeCode(phone, Text(body, "captcha"))) {
                 Refuse(response, "1004", "验证码错误或已过期");
                 return;
             }
             // Both setters work from this copy, so neither depends on `account` staying valid
             // after the first change.
             const std::string userId = account->userId;
             // An empty or missing password means that it stays unchanged, which lets the route
             // change the phone alone.
             if (!Text(body, "password").empty()) {
                 state.accounts.SetPassword(userId, Text(body, "password"));
             }
             state.accounts.SetPhone(userId, phone);
             Succeed(response, "修改成功");
         });
    post(project + "getDravoNotice", [](const Json& body, const httplib::Request&, httplib::Response& response) {
        Json all = Json::array();
        for (const Notice& notice : notices) {
            all.push_back({{"id", notice.id},
                           {"creatorId", "gallery"},
                           {"title", notice.title},
                           {"content", Json{{"bannerPath", notice.banner}, {"content", notice.content}}.dump()},
                           {"noticeShow", 1},
                           {"createTime", 1767225600000.0}});
        }
        // With no paging members in the body this is page 1 of up to 10, which holds all the
        // notices.
        Succeed(response, "ok", Page(all, PageNumber(body, "pageIndex", 1), PageNumber(body, "pageSize", 10)));
    });
    post(project + "getEmail",
         [&state, user](const Json& body, const httplib::Request& request, httplib::Response& response) {
             const Account* account = user(request);
             if (!account) {
                 Refuse(response, "401", "请先登录");
                 return;
             }
             const auto created =
                 std::chrono::duration_cast<std::chrono::milliseconds>(state.Now().time_since_epoch()).count();
             Succeed(response, "ok",
                     Page(Mails(*account, static_cast<uint64_t>(created)), PageNumber(body, "pageIndex", 1),
                          PageNumber(body, "pageSize", 10)));
         });
    post(project + "postEmailAlready",
         [&state, user](const Json& body, const httplib::Request& request, httplib::Response& response) {
             const Account* account = user(request);
             if (!account) {
                 Refuse(response, "401", "请先登录");
                 return;
             }
             // Mails offers this single id, so anything else is refused before the account is
             // touched.
             if (Text(body, "emailId") != "welcome") {
                 Refuse(response, "1008", "没有这封邮件");
                 return;
             }
             state.accounts.MarkMailRead(account->userId, "welcome");
             Succeed(response, "ok");
         });
    post(project + "checkSensitiveWords", [](const Json& body, const httplib::Request&, httplib::Response& response) {
        // Only the flag matters on this route, so the starred text is dropped; sharing Replaced
        // keeps both word routes in agreement on what counts as a match.
        bool dirty = false;
        (void)Replaced(Text(body, "content"), dirty);
        Succeed(response, "ok", {{"isDirty", dirty}});
    });
    post(project + "replaceSensitiveWords", [](const Json& body, const httplib::Request&, httplib::Response& response) {
        bool dirty = false;
        std::string replaced = Replaced(Text(body, "content"), dirty);
        Succeed(response, "ok", {{"isDirty", dirty}, {"content", replaced}});
    });
    post("/plat/track/data/submitTrackData",
         [&state](const Json& body, const httplib::Request& request, httplib::Response& response) {
             if (Text(body, "eventId").empty()) {
                 Refuse(response, "1009", "缺少事件");
                 return;
             }
             // A client that already has a tag gets it back unchanged. Others are numbered in
             // order of arrival, client-1 first; the counter belongs to State and is guarded by
             // the wrapper's lock.
             std::string tag = request.get_header_value("Client-Tag");
             if (tag.empty()) {
                 tag = "client-" + std::to_string(state.nextClientTag++);
             }
             Succeed(response, "ok", {{"clientTag", tag}});
         });
    post("/source/querySingleProjectData", [](const Json& body, const httplib::Request&, httplib::Response& response) {
        if (Text(body, "projectName").empty()) {
            // Answer is used directly because this route's code is a number, whereas Succeed and
            // Refuse write it as a string.
            Answer(response, {{"code", 741}, {"message", "参数错误"}});
            return;
        }
        const Json plate = {{"plateNumber", "示例出版号 QW-2026-0001"}};
        Answer(response, {{"code", 200}, {"message", "ok"}, {"data", {{"copyrightMsg", plate.dump()}}}});
    });
    post(project + "selMapMsgBySingle",
         [&state](const Json& body, const httplib::Request&, httplib::Response& response) {
             // A missing or empty name matches every map, because an empty string is found at
             // position 0 of any text. Otherwise any map whose name contains the text is listed.
             const std::string wanted = Text(body, "mapName");
             Json found = Json::array();
             for (const StoredMap& map : state.maps) {
                 if (map.mapName.find(wanted) != std::string::npos) {
                     found.push_back({{"mapId", map.mapId},
                                      {"mapPath", map.mapPath},
                                      {"mapName", map.mapName},
                                      {"updateTime", map.updateTime}});
                 }
             }
             Succeed(response, "ok", found);
         });
    // Registered without the wrapper because the body is a multipart form, which the wrapper would
    // refuse as not being a JSON object.
    server.Post(project + "uploadMapFileAndMsg",
                [&state, user](const httplib::Request& request, httplib::Response& response) {
                    std::lock_guard lock(state.mutex);
                    if (!request.has_file("json") || !request.has_file("file")) {
                        Refuse(response, "400", "请求格式错误");
                        return;
                    }
                    // Parsed without exceptions: broken JSON gives a value that is not an object,
                    // so it ends in the same refusal as a missing name.
                    const Json form = Json::parse(request.get_file_value("json").content, nullptr, false);
                    const std::string name = form.is_object() ? Text(form, "mapName") : std::string();
                    if (name.empty()) {
                        Refuse(response, "1010", "缺少地图名称");
                        return;
                    }
                    // Logging in is optional here; an upload without a valid token is stored with
                    // an empty userId.
                    const Account* account = user(request);
                    StoredMap map;
                    // Numbered by the count, so the first map is map1 and its path maps/map1.txt.
                    // This stays unique only as long as maps are never removed from the list.
                    map.mapId = "map" + std::to_string(state.maps.size() + 1);
                    map.mapName = name;
                    map.mapPath = "maps/" + map.mapId + ".txt";
                    map.userId = account ? account->userId : std::string();
                    map.updateTime = static_cast<uint64_t>(
                        std::chrono::duration_cast<std::chrono::seconds>(state.Now().time_since_epoch()).count());
                    // The content is kept in memory with the record; the path is a key for
                    // downloadMapFile and not a place on disk.
                    map.bytes = request.get_file_value("file").content;
                    state.maps.push_back(map);
                    Succeed(response, "上传成功", {{"mapId", map.mapId}, {"mapPath", map.mapPath}});
                });
    server.Get(project + "downloadMapFile", [&state](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(state.mutex);
        // Compared as a whole with the stored paths and never opened as a file, so only uploaded
        // maps can be fetched. A missing parameter reads as empty, equals no path and ends in the
        // 404.
        const std::string path = request.get_param_value("fileName");
        for (const StoredMap& map : state.maps) {
            if (map.mapPath == path) {
                response.set_content(map.bytes, "application/octet-stream");
                return;
            }
        }
        response.status = 404;
    });
}

} // namespace QuarrowService

/*
 * Drives the Http service against a LoopbackServer whose replies are raw bytes chosen by each
 * test. A request goes out through http.Send, or through Fetch where just the response matters,
 * and frames of the application must run before the call completes. The server answers on a thread
 * of its own and keeps the text it received, so a test can check both what was sent and what came
 * back. The last two tests build their own Application, one to set a body limit and one to destroy
 * it while a request is in flight.
 */
#include "LoopbackServer.h"
#include "NetFixture.h"
#include "engine/core/TaskScheduler.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// The length matches the two bytes of "ok", and Connection: close is true of this server, which
// closes each connection after its answer.
void AnswerOk(LoopbackServer&, int client, const std::string&) {
    LoopbackServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Reply: yes\r\nConnection: close\r\n\r\nok");
}

/// The request's head lines after the request line, less the two that the protocol itself needs.
std::vector<HttpHeader> CallerHeaders(const std::string& request) {
    std::vector<HttpHeader> headers;
    const std::string head = request.substr(0, request.find("\r\n\r\n"));
    // Each step starts at the line break before a header, so the request line is passed over, and
    // a head without any header gives an empty list.
    size_t at = head.find("\r\n");
    while (at != std::string::npos) {
        const size_t next = head.find("\r\n", at + 2);
        // The 2 skips the line break itself. The last header has no line break after it, because
        // the head was cut before the blank line, so it runs to the end.
        const std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        at = next;
        const size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        // Just one space is taken off, the one after the colon. Further spaces would stay in the
        // value and show up as a difference in the comparison.
        if (!value.empty() && value.front() == ' ') {
            value.erase(0, 1);
        }
        // The names are compared with their case, and what is left keeps its order and spelling,
        // so the tests can demand an exact list.
        if (name != "Host" && name != "Content-Length") {
            headers.emplace_back(name, value);
        }
    }
    return headers;
}

// The request must hold the blank line that ends its head; the 4 is the length of that "\r\n\r\n".
std::string Body(const std::string& request) {
    return request.substr(request.find("\r\n\r\n") + 4);
}

using HttpTest = NetFixture;

// Uses names in mixed case, a value with a colon and an empty value, since each of these could be
// lost or rewritten on the way. The order has to survive too.
TEST_F(HttpTest, SendsTheCallersHeadersExactlyAndNothingOfItsOwn) {
    LoopbackServer server(AnswerOk);
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.address = server.Address("/anti/settings");
    // Close to the largest float, so turning it into milliseconds in float would overflow to
    // infinity. The request must still complete normally.
    request.timeout = 3e38f;
    request.headers = {{"token", "t0k"},
                       {"Content-Type", "application/json;charset=utf-8"},
                       {"x-MiXeD-case", "a: b"},
                       {"Client-Tag", ""}};
    request.body = R"({"projectName":"fennic"})";
    HttpResponse response = Fetch(request);

    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "ok");
    // The server wrote X-Reply, so this lookup has to ignore case.
    EXPECT_EQ(response.Header("x-reply"), "yes");
    // An ASSERT, because the next line takes element 0 and must not run on an empty list.
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string sent = server.Requests()[0];
    EXPECT_TRUE(sent.starts_with("POST /anti/settings HTTP/1.1\r\n")) << sent;
    EXPECT_THAT(CallerHeaders(sent),
                ElementsAre(Pair("token", "t0k"), Pair("Content-Type", "application/json;charset=utf-8"),
                            Pair("x-MiXeD-case", "a: b"), Pair("Client-Tag", "")));
    EXPECT_EQ(Body(sent), request.body);

    // A GET or a POST without a type of its own carries no header that the caller did not set.
    Fetch({.method = HttpMethod::Get, .address = server.Address("/privacy?lang=zh")});
    // A POST without a body is the case in which a client is most likely to add a Content-Type of
    // its own.
    Fetch({.method = HttpMethod::Post, .address = server.Address("/empty")});
    ASSERT_EQ(server.Requests().size(), 3u);
    EXPECT_TRUE(server.Requests()[1].starts_with("GET /privacy?lang=zh HTTP/1.1\r\n"));
    EXPECT_THAT(CallerHeaders(server.Requests()[1]), IsEmpty());
    EXPECT_THAT(CallerHeaders(server.Requests()[2]), IsEmpty());
}

// An HTTP status of 404 leaves `error` empty: `error` tells of a request that got no usable reply,
// while `status` carries the server's verdict.
TEST_F(HttpTest, AFailureStatusIsAReplyWithItsHeadersAndBody) {
    LoopbackServer server([](LoopbackServer&, int client, const std::string&) {
        LoopbackServer::Send(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nA: 1\r\nB:  two words \r\n"
                                     "Connection: close\r\n\r\ngone");
    });
    HttpResponse response = Fetch({.address = server.Address()});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "gone");
    // The headers keep the server's order, and the blanks around "two words" are trimmed at both
    // ends.
    EXPECT_THAT(response.headers, ElementsAre(Pair("Content-Length", "4"), Pair("A", "1"), Pair("B", "two words"),
                                              Pair("Connection", "close")));
}

// Compares the whole body byte for byte, so the order of the parts, the line breaks and the
// closing boundary are all fixed by this test.
TEST_F(HttpTest, SendsAMultipartForm) {
    LoopbackServer server(AnswerOk);
    // The length is given because the data holds zero bytes; without it the string would end after
    // 8 of its 12 bytes. The line breaks and the closing dashes resemble a boundary and must pass
    // through unchanged.
    const std::string picture("\x89PNG\r\n\x1a\n\0\0--", 12);
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.address = server.Address("/upload");
    request.headers = {{"token", "t0k"}};
    request.form = {{.name = "kind", .data = "avatar"},
                    {.name = "file", .data = picture, .fileName = "face.png", .contentType = "image/png"}};
    HttpResponse response = Fetch(request);
    ASSERT_EQ(response.error, "");

    const std::string sent = server.Requests().at(0);
    auto headers = CallerHeaders(sent);
    // The caller's token and the Content-Type that the form needs, in that order.
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0], HttpHeader("token", "t0k"));
    ASSERT_TRUE(headers[1].second.starts_with("multipart/form-data; boundary=")) << headers[1].second;
    // "multipart/form-data; boundary=" is 30 characters long, so the rest is the bare boundary. In
    // the body each use of it has two dashes in front, and the last one two more behind.
    const std::string boundary = "--" + headers[1].second.substr(30);
    EXPECT_EQ(Body(sent), boundary + "\r\nContent-Disposition: form-data; name=\"kind\"\r\n\r\navatar\r\n" + boundary +
                              "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"face.png\"\r\n"
                              "Content-Type: image/png\r\n\r\n" +
                              picture + "\r\n" + boundary + "--\r\n");
}

// Checks when a call completes: not inside Send, but in a frame, with the callback first and the
// waiting tasks after it.
TEST_F(HttpTest, CompletesOnTheMainThreadInALaterFrame) {
    LoopbackServer server(AnswerOk);
    int64_t calledIn = 0;
    int64_t resumedIn = 0;
    // A response without a status records -1, so the check for a frame number above 0 also fails
    // when the request itself failed.
    auto call = http.Send({.address = server.Address()},
                          [&](const HttpResponse& response) { calledIn = response.status ? app.FrameCount() : -1; });
    // The state comes in as parameters, which a coroutine keeps in its own frame, whereas captures
    // would stay behind in the lambda object. The reference parameters name things that outlive
    // the wait.
    auto wait = [](Application& app, std::shared_ptr<HttpCall> call, int64_t& resumedIn) -> Task<> {
        co_await call->Done();
        resumedIn = app.FrameCount();
    };
    app.Scheduler().Start(wait(app, call, resumedIn));
    // No frame has run since Send, so the call cannot be done, however fast the server was.
    EXPECT_FALSE(call->IsDone());
    RunUntilDone(call);
    ASSERT_TRUE(call->IsDone());
    EXPECT_GT(calledIn, 0);
    // The waiter resumes in the same frame, early, after the callback.
    EXPECT_EQ(resumedIn, calledIn);

    // A callback that raises is logged and ends only itself: the waiters still resume.
    bool resumed = false;
    auto raising = http.Send({.address = server.Address()}, [](const HttpResponse&) { throw std::runtime_error("x"); });
    auto await = [](std::shared_ptr<HttpCall> call, bool& resumed) -> Task<> {
        co_await call->Done();
        resumed = true;
    };
    app.Scheduler().Start(await(raising, resumed));
    RunUntilDone(raising);
    EXPECT_TRUE(resumed);

    // A call whose transfer ends at once, and one sent from inside a frame, still wait for the next frame.
    auto refused = http.Send({.address = "http://[::1"});
    EXPECT_FALSE(refused->IsDone());
    app.Frame(0.001f);
    EXPECT_TRUE(refused->IsDone());
    std::shared_ptr<HttpCall> inside;
    app.AddFrameStep(FramePhase::Update, [&] {
        // The step runs again in the later frame, and without this check it would replace the call
        // with a new one that is not done.
        if (!inside) {
            inside = http.Send({.address = "nowhere"});
        }
    });
    app.Frame(0.001f);
    // The frame that sent the call has ended, and the call must still be open; the next frame
    // completes it.
    EXPECT_FALSE(inside->IsDone());
    app.Frame(0.001f);
    EXPECT_TRUE(inside->IsDone());
}

// Each case must fail with its own message, log one error and send nothing. The calls still
// complete in the next frame, as other calls do, so callers need no separate path for a refusal.
TEST_F(HttpTest, RefusesWhatItCannotSendSafely) {
    LoopbackServer server(AnswerOk);
    struct Case {
        HttpRequest request;
        const char* error;
    };
    const std::string to = server.Address();
    // Each case breaks one rule and is otherwise valid, so that the expected words can come from
    // that rule alone. The cases that start from `to` name a server that is really listening,
    // which would record a request that got through.
    const std::vector<Case> cases = {
        {{.address = "not an address"}, "space"},
        {{.address = "example.com/path"}, "not a web address"},
        {{.address = "ftp://127.0.0.1/file"}, "not an http or https address"},
        {{.address = "file:///etc/passwd"}, "not an http or https address"},
        {{.address = "http://"}, "not a web address"},
        {{.address = to + "\r\nX-Injected: 1"}, "control character"},
        {{.address = to, .headers = {{"token", "a\r\nX-Injected: 1"}}}, "line break"},
        {{.address = to, .headers = {{"token", "a\nb"}}}, "line break"},
        {{.address = to, .headers = {{"X-Bad\r\nX-Injected", "1"}}}, "line break"},
        {{.address = to, .headers = {{"Bad:Name", "1"}}}, "colon"},
        {{.address = to, .headers = {{"", "1"}}}, "empty name"},
        {{.address = to, .body = "x"}, "GET carries no body"},
        {{.method = HttpMethod::Post, .address = to, .body = "x", .form = {{.name = "a"}}}, "not both"},
        {{.address = to, .timeout = -1}, "time-out"},
        {{.method = HttpMethod::Post,
          .address = to,
          .form = {{.name = "file", .data = "x", .fileName = "a.png", .contentType = "image/png\r\nX-Injected: yes"}}},
         "line break in its name or type"},
    };
    // Counts the messages at level Error, while other levels add 0. The total is compared with the
    // number of cases after the loop.
    int errors = 0;
    const int listener =
        app.GetLogger().AddListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    for (const Case& test : cases) {
        auto call = http.Send(test.request);
        EXPECT_FALSE(call->IsDone());
        app.Frame(0.001f);
        ASSERT_TRUE(call->IsDone()) << test.request.address;
        EXPECT_THAT(call->Response().error, HasSubstr(test.error)) << test.request.address;
        EXPECT_EQ(call->Response().status, 0);
    }
    // The listener refers to the local `errors`, but the application outlives this function, so it
    // has to go before the end.
    app.GetLogger().RemoveListener(listener);
    EXPECT_EQ(errors, static_cast<int>(cases.size()));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

// One server sends redirects and the other is where they lead, so the second one's list shows
// which redirects were followed.
TEST_F(HttpTest, FollowsRedirectsOnlyToHttpAndHttps) {
    LoopbackServer target(AnswerOk);
    // Declared before the server whose thread reads it, so it still exists when that thread is
    // joined. It is changed only between fetches.
    std::string location;
    LoopbackServer server([&](LoopbackServer&, int client, const std::string&) {
        LoopbackServer::Send(client, "HTTP/1.1 302 Found\r\nLocation: " + location +
                                         "\r\nContent-Length: 5\r\nConnection: close\r\n\r\nmoved");
    });
    location = target.Address("/final");
    HttpResponse followed = Fetch({.address = server.Address(), .timeout = 5});
    EXPECT_EQ(followed.error, "");
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "ok");
    EXPECT_EQ(followed.Header("X-Reply"), "yes");

    const std::string port = std::to_string(target.Port());
    // The addresses with a port name the listening target, so following one would make a
    // connection there. The target keeps an entry even for a connection that sends no text.
    for (std::string elsewhere : {"ftp://127.0.0.1:" + port + "/final", std::string("file:///etc/passwd"),
                                  "gopher://127.0.0.1:" + port + "/", "dict://127.0.0.1:" + port + "/"}) {
        location = elsewhere;
        HttpResponse refused = Fetch({.address = server.Address(), .timeout = 5});
        EXPECT_NE(refused.error, "") << elsewhere;
        // The 302 did arrive, but neither its status nor its body "moved" is passed on with the
        // error.
        EXPECT_EQ(refused.status, 0);
        EXPECT_EQ(refused.body, "");
    }
    // The one request is the followed redirect from the first part.
    EXPECT_EQ(target.Requests().size(), 1u);
}

// The time-out covers the transfer as a whole: it must end a server that says nothing, one that
// stops part of the way and one that keeps sending slowly.
TEST_F(HttpTest, StalledServersEndWithinTheTimeOut) {
    using Stall = LoopbackServer::Answer;
    const std::vector<std::pair<const char*, Stall>> stalls = {
        {"silent", [](LoopbackServer& server, int, const std::string&) { server.Hold(); }},
        {"head only",
         [](LoopbackServer& server, int client, const std::string&) {
             // Only 3 of the promised 100 bytes arrive before the silence.
             LoopbackServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc");
             server.Hold();
         }},
        {"trickle",
         [](LoopbackServer& server, int client, const std::string&) {
             LoopbackServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
             // One byte every 0.1 seconds would take about 10 seconds for the 100 bytes. The
             // connection is never idle for long, so a limit on idle time alone would not end it
             // at 0.5 seconds.
             for (int i = 0; i < 100; ++i) {
                 LoopbackServer::Send(client, "x");
                 server.Hold(0.1);
             }
         }},
    };
    for (const auto& [name, stall] : stalls) {
        LoopbackServer server(stall);
        auto call = http.Send({.address = server.Address(), .timeout = 0.5f});
        const double seconds = RunUntilDone(call);
        ASSERT_TRUE(call->IsDone()) << name;
        EXPECT_THAT(call->Response().error, HasSubstr("timed out")) << name;
        // The bytes that did arrive, such as "abc", are not handed out as a body.
        EXPECT_EQ(call->Response().body, "") << name;
        // Slightly under the 0.5 seconds asked for, to allow for rounding in the timers; the upper
        // bound leaves room for a busy machine.
        EXPECT_GE(seconds, 0.45) << name;
        EXPECT_LT(seconds, 2.0) << name;
    }
}

// Each reply is sent as it stands and the connection is then closed. Whatever was read before the
// fault, the response must hold an error and nothing else.
TEST_F(HttpTest, BrokenRepliesAreErrorsNotCrashes) {
    // The first promises 100 bytes and gives 10, the empty one closes without a word, and the last
    // sends 200000 characters of one header without ever ending the head.
    const std::vector<std::pair<const char*, std::string>> replies = {
        {"closed mid-body", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten b"},
        {"closed at once", ""},
        {"not HTTP", "SSH-2.0-nothing to see here\r\n\r\n"},
        {"bad chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n"},
        {"bad length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello"},
        {"bad status", "HTTP/1.1 abc Odd\r\nContent-Length: 0\r\n\r\n"},
        {"endless head", "HTTP/1.1 200 OK\r\nX-Long: " + std::string(200000, 'a')},
    };
    for (const auto& [name, reply] : replies) {
        LoopbackServer server(
            [reply](LoopbackServer&, int client, const std::string&) { LoopbackServer::Send(client, reply); });
        HttpResponse response = Fetch({.address = server.Address(), .timeout = 5});
        EXPECT_NE(response.error, "") << name;
        EXPECT_EQ(response.status, 0) << name;
        EXPECT_EQ(response.body, "") << name;
        EXPECT_THAT(response.headers, IsEmpty()) << name;
    }
}

// Builds the service by hand, because the fixture's own takes no limit. A body of exactly the
// limit must pass and one of 64 times the limit must end in an error.
TEST(HttpLimit, EndsARequestWhoseBodyPassesTheLimit) {
    constexpr size_t limit = 1 << 20;
    LoopbackServer server([](LoopbackServer&, int client, const std::string& request) {
        const size_t size = request.find("/small") != std::string::npos ? limit : 64 * limit;
        LoopbackServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n");
        // Blocks of 65536 bytes divide both sizes evenly, 16 for the small body and 1024 for the
        // large one, so the bytes sent match the Content-Length.
        const std::string block(64 << 10, 'x');
        for (size_t sent = 0; sent < size; sent += block.size()) {
            LoopbackServer::Send(client, block);
        }
    });
    Application app;
    Http& http = app.AddService(std::make_shared<Http>(limit));
    // Having added the service directly, the test also has to add the step that drives it in each
    // frame.
    app.AddFrameStep(FramePhase::Platform, [&http] { http.Step(); });
    for (const char* path : {"/small", "/large"}) {
        auto call = http.Send({.address = server.Address(path), .timeout = 10});
        // The sleeps alone allow at least 4 seconds; the count keeps a call that never completes
        // from hanging the test.
        for (int frame = 0; frame < 20000 && !call->IsDone(); ++frame) {
            app.Frame(0.001f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(call->IsDone()) << path;
        if (std::string_view(path) == "/small") {
            EXPECT_EQ(call->Response().error, "");
            EXPECT_EQ(call->Response().body.size(), limit);
        } else {
            // The number is 1 << 20, the limit given to the constructor.
            EXPECT_THAT(call->Response().error, HasSubstr("larger than 1048576 bytes"));
            EXPECT_EQ(call->Response().body, "");
        }
    }
}

// The server never answers, so a shutdown that waited for the reply would take far longer than the
// half second allowed.
TEST(HttpQuit, DoesNotWaitForRequestsInFlight) {
    LoopbackServer server([](LoopbackServer& server, int, const std::string&) { server.Hold(); });
    // Held by pointer, so that the test can destroy it at a chosen moment and time that alone.
    auto app = std::make_unique<Application>();
    Http& http = AddHttp(*app);
    auto call = http.Send({.address = server.Address()});
    // Runs frames until the server has read the request; before that, quitting would not meet a
    // request in flight. The sleeps add up to about 100 milliseconds at most.
    for (int frame = 0; frame < 20 && server.Requests().empty(); ++frame) {
        app->Frame(0.001f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto start = std::chrono::steady_clock::now();
    // The reference `http` must not be used from here on, while `call` shares ownership and can
    // still be asked.
    app.reset();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
    EXPECT_FALSE(call->IsDone());
}

} // namespace
} // namespace Engine::Testing

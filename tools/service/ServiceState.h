#pragma once

// The service's state and the helpers its two sets of routes share; included only by the service's own files.

#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT

#include "tools/service/Accounts.h"
#include "tools/service/Authority.h"
#include "tools/service/StandInService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <thread>

namespace QuarrowService {

using Json = nlohmann::ordered_json;

/// A stored map of the sample's uploads.
struct StoredMap {
    std::string mapId;
    std::string mapName;
    std::string mapPath;
    std::string userId;
    uint64_t updateTime = 0;
    std::string bytes;
};

struct StandInService::State {
    explicit State(ServiceOptions given);

    ServiceOptions options;
    Authority authority;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    Accounts accounts;
    std::vector<StoredMap> maps;
    /// Client tags handed out by the tracking route.
    int nextClientTag = 1;

    std::string Root() const { return "https://127.0.0.1:" + std::to_string(port); }
    std::chrono::system_clock::time_point Now() const;
};

/// The request body as a JSON object; none when it is not one.
std::optional<Json> BodyObject(const httplib::Request& request);
/// A member as text: strings as they are, numbers written out, anything else (or nothing) empty.
std::string Text(const Json& object, const char* name);
void Answer(httplib::Response& response, const Json& reply);
/// The account service's success: code "200" with `data`.
void Succeed(httplib::Response& response, const std::string& message, Json data = nullptr);
/// A refusal: status 200 with its own code, as the service's clients expect.
void Refuse(httplib::Response& response, const std::string& code, const std::string& message);

void AddOnlineRoutes(StandInService::State& state);
void AddComplianceRoutes(StandInService::State& state);
/// The compliance settings as the service sends them, its addresses under `root`.
Json ComplianceSettings(const std::string& root);

} // namespace QuarrowService

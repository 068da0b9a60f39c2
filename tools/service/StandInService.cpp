/*
 * Runs the service: builds its state, starts and stops the HTTPS server on a thread of its own,
 * and supplies the JSON helpers the routes use to read bodies and reply. Start must succeed before
 * the port and the addresses made from it mean anything. Stop ends the thread but keeps the state,
 * so accounts and the authority carry over to another Start.
 */
#include "tools/service/ServiceState.h"

#include <stdexcept>

namespace QuarrowService {

// accounts reads options, so it must stay declared after it: members are initialised in the order
// of declaration, not of this list. Its clock callback holds `this`, so a State must stay at one
// address.
StandInService::State::State(ServiceOptions given)
    : options(std::move(given)), authority(Authority::Make()), accounts(options.dataFolder, [this] { return Now(); }) {}

std::chrono::system_clock::time_point StandInService::State::Now() const {
    return options.clock ? options.clock() : std::chrono::system_clock::now();
}

std::optional<Json> BodyObject(const httplib::Request& request) {
    // Parse errors give a discarded value instead of an exception, and that fails is_object like
    // an array or a plain value does.
    Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    return body;
}

std::string Text(const Json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) {
        return {};
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    // A userId sent as the number 42 reads the same as the string "42".
    if (found->is_number()) {
        return found->dump();
    }
    return {};
}

void Answer(httplib::Response& response, const Json& reply) {
    response.status = 200;
    response.set_content(reply.dump(), "application/json");
}

void Succeed(httplib::Response& response, const std::string& message, Json data) {
    Json reply = {{"code", "200"}, {"message", message}};
    // Null means no data member at all; an empty string or list is still sent.
    if (!data.is_null()) {
        reply["data"] = std::move(data);
    }
    Answer(response, reply);
}

void Refuse(httplib::Response& response, const std::string& code, const std::string& message) {
    Answer(response, {{"code", code}, {"message", message}});
}

StandInService::StandInService(ServiceOptions options) : state(std::make_unique<State>(std::move(options))) {}

StandInService::~StandInService() {
    Stop();
}

void StandInService::Start() {
    if (state->server) {
        return;
    }
    state->server =
        std::make_unique<httplib::SSLServer>(state->authority.ServerCertificate(), state->authority.ServerKey());
    if (!state->server->is_valid()) {
        throw std::runtime_error("the HTTPS server could not take its certificate");
    }
    AddOnlineRoutes(*state);
    AddComplianceRoutes(*state);
    // One request per connection, so an idle client does not occupy a worker between requests.
    state->server->set_keep_alive_max_count(1);
    // Loopback only: the stand-in is for this machine's game and tests.
    state->port = state->options.port > 0
                      ? (state->server->bind_to_port("127.0.0.1", state->options.port) ? state->options.port : -1)
                      : state->server->bind_to_any_port("127.0.0.1");
    // Both ways of binding report failure as -1. The server is dropped so that a later Start can
    // try again, and no authority file has been written yet.
    if (state->port <= 0) {
        state->server.reset();
        throw std::runtime_error("no port to listen on at 127.0.0.1");
    }
    if (!state->options.authorityFile.empty()) {
        state->authority.WriteAuthority(state->options.authorityFile);
    }
    state->thread = std::thread([server = state->server.get()] { server->listen_after_bind(); });
    // Waits until the server accepts connections, so a caller may connect, or call Stop, as soon
    // as Start returns.
    while (!state->server->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void StandInService::Stop() {
    if (!state->server) {
        return;
    }
    state->server->stop();
    // There is no thread to join when Start threw before creating it.
    if (state->thread.joinable()) {
        state->thread.join();
    }
    // Only after the join, because the thread uses the server through a plain pointer.
    state->server.reset();
}

int StandInService::Port() const {
    return state->port;
}

std::string StandInService::Root() const {
    return state->Root();
}

std::string StandInService::SettingsUrl() const {
    return Root() + "/fennic/projectAntiAddictionSetting";
}

} // namespace QuarrowService

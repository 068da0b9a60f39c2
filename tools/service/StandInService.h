#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QuarrowService {

/// How a stand-in service is run.
struct ServiceOptions {
    /// Where its throw-away authority's certificate is written, for the game's `authorityFile`.
    std::string authorityFile;
    /// 0 for any free port.
    int port = 0;
    /// Where accounts are kept between runs; none keeps them in memory.
    std::optional<std::filesystem::path> dataFolder;
    /// The project segment of the account service's addresses.
    std::string projectName = "fennic";
    /// The date the holiday answers are for: the wall clock unless a test sets one.
    std::function<std::chrono::system_clock::time_point()> clock;
    /// Told every SMS code it sends; the program prints them, as a phone would show them.
    std::function<void(const std::string& phone, const std::string& code)> onSms;
};

/// A small stand-in for the game's online account service and its compliance service, for development and tests:
/// HTTPS on loopback only, with an authority made at start. It keeps accounts, sends SMS codes to `onSms`,
/// answers refusals with status 200 and a code other than "200", and writes a verified birthday into the account's
/// identity.
class StandInService {
public:
    explicit StandInService(ServiceOptions options);
    ~StandInService();
    StandInService(const StandInService&) = delete;
    StandInService& operator=(const StandInService&) = delete;

    /// Listens in the background; throws when it can't.
    void Start();
    void Stop();
    int Port() const;
    /// "https://127.0.0.1:" and the port: the online service's root.
    std::string Root() const;
    /// The compliance settings address that the game's "AntiSetting" names.
    std::string SettingsUrl() const;

    /// What the routes share; defined with them.
    struct State;

private:
    std::unique_ptr<State> state;
};

} // namespace QuarrowService

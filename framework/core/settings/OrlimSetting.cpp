/*
 * Binds the settings asset and its nested sections to named fields, and converts its version and
 * build time between text and calendar values. OrlimSetting's Describe takes in the base asset's
 * fields and then lists its own, while each section names its members in a Describe of its own.
 * The version stamp and the fallback for the build time both start from LocalNow, so they follow
 * the same clock.
 */
#include "framework/core/settings/OrlimSetting.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/core/editor/InspectorAttributes.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace OrlimGame {
namespace {

// The running application's clock comes first; the system clock serves when no application runs.
std::chrono::system_clock::time_point LocalNow() {
    Engine::Application* application = Engine::Application::Current();
    return application ? application->GetTime().LocalNow() : std::chrono::system_clock::now();
}

std::tm LocalCalendar(std::chrono::system_clock::time_point at) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm calendar{};
    // localtime_r fills the caller's own tm, whereas localtime hands out a buffer shared between
    // calls.
    localtime_r(&seconds, &calendar);
    return calendar;
}

/// Reads the date forms the build writes: "2024-01-31 12:30:05", "2024/1/31 12:30" or a date alone.
std::optional<std::chrono::system_clock::time_point> ParseDateTime(const std::string& text) {
    // The forms are tried in turn and the first that uses up the whole text wins. "2024-01-31
    // 12:30" fails the first form for want of seconds, fails the second on the slash, and matches
    // the third.
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y/%m/%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y/%m/%d %H:%M",
                               "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d", "%Y/%m/%d"}) {
        // A fresh calendar and stream for each form, since a failed try may leave some fields
        // filled and the stream in its failed state.
        std::tm calendar{};
        std::istringstream in(text);
        // The classic locale keeps the reading independent of the global locale of the process.
        in.imbue(std::locale::classic());
        in >> std::get_time(&calendar, format);
        if (!in.fail()) {
            in >> std::ws;
            // White space at the end is accepted, but other leftover text rejects the form.
            // Without this check a date form would accept "2024-01-31 noon" and drop the rest.
            if (in.eof()) {
                // -1 lets mktime work out whether daylight saving applies on that date; the 0 left
                // by the initialiser would claim standard time and shift summer times by an hour.
                calendar.tm_isdst = -1;
                return std::chrono::system_clock::from_time_t(std::mktime(&calendar));
            }
        }
    }
    return std::nullopt;
}

} // namespace

void GameSetting::Describe(Engine::TypeBuilder<GameSetting>& type) {
    type.Field("runInBackground", &GameSetting::runInBackground)
        .Field("neverSleep", &GameSetting::neverSleep)
        .Field("defaultUserId", &GameSetting::defaultUserId);
}

void SteamSetting::Describe(Engine::TypeBuilder<SteamSetting>& type) {
    type.Field("steamAppId", &SteamSetting::steamAppId).Field("supportAchievement", &SteamSetting::supportAchievement);
}

void SaveSetting::Describe(Engine::TypeBuilder<SaveSetting>& type) {
    type.Field("encryptKey", &SaveSetting::encryptKey).Field("encryptIV", &SaveSetting::encryptIV);
}

std::string SVNSetting::TitleInfo() const {
    return HasArtPathConfiged() ? "   SVN Art Path：" + artPath : std::string();
}

// An item holds no art path itself and asks the shared settings for it; without settings the
// result is empty.
std::string SVNSetting::SyncItem::ArtPath() const {
    auto settings = Visitor::Settings();
    return settings ? settings->svnSetting.ArtPath() : std::string();
}

void SVNSetting::SyncItem::Describe(Engine::TypeBuilder<SyncItem>& type) {
    type.Field("leftFolder", &SyncItem::leftFolder).Field("rightFolder", &SyncItem::rightFolder);
}

void SVNSetting::Describe(Engine::TypeBuilder<SVNSetting>& type) {
    // The last key, "_artPath", differs from the member it fills, so the two names can't be
    // assumed to match.
    type.Field("copyCfgItems", &SVNSetting::copyCfgItems)
        .Field("syncCfgItems", &SVNSetting::syncCfgItems)
        .Field("banshuVersion", &SVNSetting::banshuVersion)
        .Field("banshuCfgItems", &SVNSetting::banshuCfgItems)
        .Field("updateRootPath", &SVNSetting::updateRootPath)
        .Field("commitAdditionalPaths", &SVNSetting::commitAdditionalPaths)
        .Field("commitAdditionalFiles", &SVNSetting::commitAdditionalFiles)
        .Field("_artPath", &SVNSetting::artPath);
}

void OrlimSetting::SetVersionInfo() {
    std::tm calendar = LocalCalendar(LocalNow());
    // tm counts years from 1900 and months from 0: 31 January 2024 is held as 124, 0 and 31, and
    // gives V20240131.
    versionInfo = fmt::format("V{:04}{:02}{:02}", calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday);
}

std::chrono::system_clock::time_point OrlimSetting::BuildDateTime() const {
    // An unset build time is a normal case and isn't logged, unlike a text that can't be read.
    if (buildTime.empty()) {
        return LocalNow();
    }
    if (auto parsed = ParseDateTime(buildTime)) {
        return *parsed;
    }
    Engine::Log::Error("发布时间解析错误:{}", "\"" + buildTime + "\" is not a date and time");
    return LocalNow();
}

void OrlimSetting::Describe(Engine::TypeBuilder<OrlimSetting>& type) {
    type.Base<BaseSettingsAsset>()
        .Field("designWidth", &OrlimSetting::designWidth)
        .Field("designHeight", &OrlimSetting::designHeight)
        .Field("isLandscape", &OrlimSetting::isLandscape)
        .Field("versionInfo", &OrlimSetting::versionInfo)
        .Field("buildTime", &OrlimSetting::buildTime)
        .Attribute(ReadOnlyAttribute{})
        .Field("gameSetting", &OrlimSetting::gameSetting)
        .Field("steamSetting", &OrlimSetting::steamSetting)
        .Field("svnSetting", &OrlimSetting::svnSetting)
        .Field("saveSetting", &OrlimSetting::saveSetting);
}

} // namespace OrlimGame

/*
 * Writes information lines to the engine's log, asking the settings again on each call, so a
 * changed showLog counts from the next line and a missing settings asset silences both overloads.
 */
#include "services/online/client/LogUtils.h"

#include "engine/core/Log.h"
#include "services/online/client/ServiceConfig.h"

namespace FennicGameService {
namespace {

bool ShowLog() {
    auto config = ServiceConfig::Instance();
    return config && config->showLog;
}

} // namespace

void LogUtils::Log(std::string_view message) {
    if (ShowLog()) {
        // The message is an argument, not the format, so braces in logged JSON are printed as they
        // stand.
        Engine::Log::Info("{}", message);
    }
}

void LogUtils::Log(std::string_view message, std::string_view context) {
    if (ShowLog()) {
        Engine::Log::Info("{} ({})", message, context);
    }
}

} // namespace FennicGameService

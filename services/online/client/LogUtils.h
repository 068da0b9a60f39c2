#pragma once

#include <string_view>

namespace FennicGameService {

/// The online client's information lines, written only while `ServiceConfig::showLog` is on.
class LogUtils {
public:
    LogUtils() = delete;

    static void Log(std::string_view message);
    /// `context` names what the line is about, such as the module that wrote it.
    static void Log(std::string_view message, std::string_view context);
};

} // namespace FennicGameService

#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The system languages, numbered as the layers above number them.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

/// Facts about the machine the game runs on, read from the system each time they are asked for.
namespace Device {

/// The language of the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else of the first locale the system
/// prefers; Unknown for the plain C locale.
SystemLanguage Language();
/// The language of a locale name such as "zh_TW.UTF-8", "pt-BR" or "de"; Unknown for one it does not know.
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The kernel and the distribution, as "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))".
std::string OperatingSystem();
/// The maker and model of the machine, or its processor architecture when the firmware names neither.
std::string Model();
/// True while any network interface is up with an address. The loopback interface counts, so that a machine
/// whose services run on itself is reachable.
bool NetworkReachable();

} // namespace Device
} // namespace Engine

/*
 * Reads facts about the machine from environment variables, system files and system calls, keeping
 * nothing between calls. Language picks one locale name from several sources and leaves its
 * reading to LanguageOfLocale, which splits the name and looks its first part up in a table. The
 * descriptive texts are put together from whatever can be read: a missing source shortens the
 * result or brings in a fallback, and an empty string means nothing was found.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

namespace Engine::Device {
namespace {

// Codes are in lower case because the lookup compares them with lowered text. Several codes may
// share a language, such as he and iw for Hebrew. The entry for zh is a marker that
// LanguageOfLocale refines into simplified or traditional.
constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"zh", SystemLanguage::Chinese},
};

// Changes A to Z only, so the result does not depend on the locale the process runs in.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Quotes go along with white space, because os-release values may be quoted. Text made of nothing
// else becomes empty.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n\"'");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n\"'");
    return text.substr(first, last - first + 1);
}

// A file that is absent or unreadable leaves the line empty, so callers need no separate error
// check.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// The distribution's own name for itself, from os-release.
std::string Distribution() {
    // The second path is read when the first is missing or has no such line.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            if (line.starts_with("PRETTY_NAME=")) {
                // 12 is the length of "PRETTY_NAME=", so what remains is the value with its
                // quotes, which Trim takes off.
                return Trim(line.substr(12));
            }
        }
    }
    return {};
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or a tag such as zh-Hant-TW.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= lets an empty name still yield one empty part, so parts.front() below is valid. After
    // the last part, start is one past the size and the loop ends.
    while (start <= locale.size()) {
        const size_t end = std::min(locale.find_first_of("_-", start), locale.size());
        parts.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    const auto found = std::find_if(std::begin(Languages), std::end(Languages),
                                    [&](const auto& entry) { return entry.first == parts.front(); });
    if (found == std::end(Languages)) {
        return SystemLanguage::Unknown;
    }
    if (found->second != SystemLanguage::Chinese) {
        return found->second;
    }
    // Looks at every part after the language, since a script may stand before the territory, as in
    // zh-Hant-TW. A bare "zh" or "zh_CN" matches none of these and counts as simplified.
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") {
            return SystemLanguage::ChineseTraditional;
        }
    }
    return SystemLanguage::ChineseSimplified;
}

SystemLanguage Language() {
    // The user's locale as programs read it for their messages: LC_ALL, then LC_MESSAGES, then LANG, with the
    // first entry of LANGUAGE before them all unless that locale is the plain C one.
    auto variable = [](const char* name) {
        // Unset and empty become the same, so an empty variable passes the choice on to the next
        // one.
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    std::string locale = variable("LC_ALL");
    if (locale.empty()) {
        locale = variable("LC_MESSAGES");
    }
    if (locale.empty()) {
        locale = variable("LANG");
    }
    const std::string preferred = variable("LANGUAGE");
    // LANGUAGE is a list parted by colons. With "de:en" there and LANG set to "fr_FR.UTF-8" the
    // result is German; with LANG set to "C" the list is ignored and the result is Unknown.
    const std::string first = preferred.substr(0, preferred.find(':'));
    const bool plain = locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    if (!first.empty() && !plain) {
        return LanguageOfLocale(first);
    }
    if (!locale.empty()) {
        return LanguageOfLocale(locale);
    }
    // Reached only when neither the locale variables nor LANGUAGE name anything.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) {
        return SystemLanguage::Unknown;
    }
    SystemLanguage language = SystemLanguage::Unknown;
    // SDL ends the list with an entry that has no language, so a null here means an empty list.
    // The country may be null on its own.
    if (locales[0].language) {
        std::string name = locales[0].language;
        if (locales[0].country) {
            // Joined the way a locale name is written, "pt" and "BR" as "pt_BR", so that the same
            // parser can read it and tell the Chinese variants apart.
            name += std::string("_") + locales[0].country;
        }
        language = LanguageOfLocale(name);
    }
    // SDL hands over the list as one allocation, so a single call frees it, after the strings have
    // been copied out.
    SDL_free(locales);
    return language;
}

std::string OperatingSystem() {
    struct utsname system{};
    std::string name;
    if (::uname(&system) == 0) {
        name = std::string(system.sysname) + " " + system.release;
    }
    if (std::string distribution = Distribution(); !distribution.empty()) {
        // The distribution goes in brackets after the kernel, or stands alone when uname failed.
        name = name.empty() ? distribution : name + " (" + distribution + ")";
    }
    return name;
}

std::string Model() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Leaves the maker out when the product name already begins with it, so that it is not said
    // twice.
    std::string model = vendor.empty() || product.starts_with(vendor) ? product : vendor + " " + product;
    // A maker without a product leaves a space at the end, which is taken off here.
    model = Trim(model);
    if (model.empty()) {
        struct utsname system{};
        if (::uname(&system) == 0) {
            // The architecture, such as x86_64, stands in when neither file gave a name.
            model = system.machine;
        }
    }
    return model;
}

bool NetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool reachable = false;
    // The system lists an interface once for each of its addresses. The loop stops at the first
    // entry that qualifies.
    for (ifaddrs* entry = interfaces; entry && !reachable; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        // An entry may have no address at all, so the pointer is checked before its family is
        // read. Other families, such as link-layer addresses, do not count.
        const bool addressed =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        reachable = up && addressed;
    }
    ::freeifaddrs(interfaces);
    return reachable;
}

} // namespace Engine::Device

/*
 * Tests input text against a configurable pattern with PCRE2, compiling the pattern anew on each
 * call. A pattern that does not compile is logged and counts as no match.
 */
#include "engine/core/Log.h"
#include "services/online/client/ServiceConfig.h"

// Has to precede the include: it maps the unsuffixed PCRE2 names to their 8-bit versions, which
// take the bytes of a std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace FennicGameService {

// The search is not anchored, so a match anywhere is enough: the pattern [0-9]{3} accepts
// "ab1234". A rule for the whole text needs its own ^ and $.
bool ServiceFormatConfig::IsMatch(const std::string& str, const std::string& pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF, &error, &offset,
                      nullptr),
        pcre2_code_free);
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        Engine::Log::Error("the input rule {} does not compile at {}: {}", pattern, offset,
                           reinterpret_cast<const char*>(message));
        return false;
    }
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free);
    // Text that is not UTF-8 is refused by the matcher, and so matches no rule.
    return pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(str.data()), str.size(), 0, 0, match.get(), nullptr) >=
           0;
}

} // namespace FennicGameService

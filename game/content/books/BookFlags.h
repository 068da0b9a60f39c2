#pragma once

#include "game/core/flow/CardDataId.h"

#include <string>

namespace Quarrow {

/// The story flags of a chapter's painter book: found in the scenes, opened with the first coin, and the first
/// closing, which flies the book to its button.
struct BookFlags {
    const char* found;
    const char* opened;
    const char* firstClosed;

    static constexpr BookFlags Of(CardDataId card) {
        switch (card) {
        case CardDataId::amberveil: return {"P4_getBook", "openBook_amberveil", "FirstGetBook_amberveil"};
        case CardDataId::brightcrag: return {"B8_getBook", "openBook_brightcrag", "FirstGetBook_brightcrag"};
        case CardDataId::dawnmere: return {"D6_getBook", "openBook_dawnmere", "FirstGetBook_dawnmere"};
        case CardDataId::cindermoor: return {"M8_getBook", "openBook_cindermoor", "FirstGetBook_cindermoor"};
        }
        return {"D6_getBook", "openBook_dawnmere", "FirstGetBook_dawnmere"};
    }
    /// The flag of the first closing, chosen by the slot id's text: any text but the three others is dawnmere's.
    static const char* FirstClosedOf(const std::string& slotId) {
        if (slotId == "amberveil" || slotId == "cindermoor" || slotId == "brightcrag") {
            return Of(*ParseCardDataId(slotId)).firstClosed;
        }
        return Of(CardDataId::dawnmere).firstClosed;
    }
    /// One of the four book-found flags.
    static bool IsFound(const std::string& flag) {
        return flag == "P4_getBook" || flag == "B8_getBook" || flag == "D6_getBook" || flag == "M8_getBook";
    }
};

} // namespace Quarrow

/*
 * Fixes the numbers and names by which the localization code identifies languages. The numbers
 * matter because the device's language is cast straight to this enum, and the names because they
 * are the keys of the language table. The list of pairs makes the names available at run time, for
 * example for the choices of an editor drop-down.
 */
#pragma once

#include <array>
#include <string>
#include <utility>

namespace OrlimGame {

/// The languages a text table can be written in, numbered as the engine numbers system languages; 40 (the
/// engine's simplified Chinese) has no member, as the game calls that language Chinese.
enum class LanguageId {
    // Stands for no language chosen and lies below the numbers in use. The manager replaces it
    // with the default language when switching, and the selection list leaves it out.
    None = -1,
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    // Also stands for a device set to simplified Chinese, which is mapped here by hand before the
    // cast.
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    // The number before this one is unused, so a loop counting from 0 to 42 would meet a value
    // without a name; go through DescribeEnum instead.
    ChineseTraditional = 41,
    // A device whose language is unknown is reported as None and not as this member. The selection
    // list does offer it, as only None is left out there.
    Unknown = 42,
};

// The parameter has no name because only its type counts, to choose between the overloads for
// different enums. A member added above needs its pair here too, or the selection list will not
// show it.
inline auto DescribeEnum(LanguageId) {
    using L = LanguageId;
    // Size and element type are deduced from the pairs, so adding one needs no count to be
    // changed. Their order is the order of the choices in the selection list.
    return std::array{
        std::pair{"None", L::None},
        std::pair{"Afrikaans", L::Afrikaans},
        std::pair{"Arabic", L::Arabic},
        std::pair{"Basque", L::Basque},
        std::pair{"Belarusian", L::Belarusian},
        std::pair{"Bulgarian", L::Bulgarian},
        std::pair{"Catalan", L::Catalan},
        std::pair{"Chinese", L::Chinese},
        std::pair{"Czech", L::Czech},
        std::pair{"Danish", L::Danish},
        std::pair{"Dutch", L::Dutch},
        std::pair{"English", L::English},
        std::pair{"Estonian", L::Estonian},
        std::pair{"Faroese", L::Faroese},
        std::pair{"Finnish", L::Finnish},
        std::pair{"French", L::French},
        std::pair{"German", L::German},
        std::pair{"Greek", L::Greek},
        std::pair{"Hebrew", L::Hebrew},
        std::pair{"Hungarian", L::Hungarian},
        std::pair{"Icelandic", L::Icelandic},
        std::pair{"Indonesian", L::Indonesian},
        std::pair{"Italian", L::Italian},
        std::pair{"Japanese", L::Japanese},
        std::pair{"Korean", L::Korean},
        std::pair{"Latvian", L::Latvian},
        std::pair{"Lithuanian", L::Lithuanian},
        std::pair{"Norwegian", L::Norwegian},
        std::pair{"Polish", L::Polish},
        std::pair{"Portuguese", L::Portuguese},
        std::pair{"Romanian", L::Romanian},
        std::pair{"Russian", L::Russian},
        std::pair{"SerboCroatian", L::SerboCroatian},
        std::pair{"Slovak", L::Slovak},
        std::pair{"Slovenian", L::Slovenian},
        std::pair{"Spanish", L::Spanish},
        std::pair{"Swedish", L::Swedish},
        std::pair{"Thai", L::Thai},
        std::pair{"Turkish", L::Turkish},
        std::pair{"Ukrainian", L::Ukrainian},
        std::pair{"Vietnamese", L::Vietnamese},
        std::pair{"ChineseTraditional", L::ChineseTraditional},
        std::pair{"Unknown", L::Unknown},
    };
}

/// The member name of a language, or its number's text when it has none.
std::string LanguageName(LanguageId language);

} // namespace OrlimGame

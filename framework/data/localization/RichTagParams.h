#pragma once

#include "engine/core/Color.h"
#include "framework/data/tables/PopUpDataCollection.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace OrlimGame {

/// A parameter of a rich tag, given as its text.
class IRichTagParam {
public:
    virtual ~IRichTagParam() = default;
    virtual std::string ToString() const = 0;
};

/// A parameter written out as it is.
class StringData : public IRichTagParam {
public:
    std::string value;
    std::string ToString() const override { return value; }
};

/// An alignment parameter: left, center or right.
class AlignData : public IRichTagParam {
public:
    std::string value;
    std::string ToString() const override { return value; }
    static std::vector<DropdownItem> Choices();
};

enum class ColorType { ColorName = 0, ColorValue = 1 };

inline auto DescribeEnum(ColorType) {
    return std::array{std::pair{"ColorName", ColorType::ColorName}, std::pair{"ColorValue", ColorType::ColorValue}};
}

/// A colour parameter: one of the renderer's colour names, or a colour written "#RRGGBBAA".
class ColorData : public IRichTagParam {
public:
    ColorType colorType = ColorType::ColorName;
    std::string colorSelection;
    Engine::Color colorValue{1, 1, 1, 1};
    std::string ToString() const override;
    static std::vector<DropdownItem> Choices();
};

/// A parameter that is the current language's text of an id.
class LocalizeParam : public IRichTagParam {
public:
    std::string localizeId;
    std::string ToString() const override;
};

} // namespace OrlimGame

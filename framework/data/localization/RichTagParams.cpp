/*
 * Turns tag parameters into the text that stands after the "=" and lists the labelled values to
 * pick from for alignments and colours.
 */
#include "framework/data/localization/RichTagParams.h"

#include "framework/core/tools/ColorExtension.h"
#include "framework/data/localization/LocalizationManager.h"

namespace OrlimGame {

std::vector<DropdownItem> AlignData::Choices() {
    return {{"左(left)", "left"}, {"居中(center)", "center"}, {"右(right)", "right"}};
}

std::string ColorData::ToString() const {
    switch (colorType) {
    case ColorType::ColorName: return colorSelection;
    case ColorType::ColorValue: return "#" + ColorExtension::ToHex(colorValue);
    }
    // Reached only by a number that is no member of the enum, as a cast could give.
    return "";
}

std::vector<DropdownItem> ColorData::Choices() {
    // Some Chinese names occur twice, as for aqua and cyan or darkblue and navy; the name in
    // brackets tells them apart.
    return {{"浅绿色(aqua)", "aqua"},           {"黑色(black)", "black"},   {"蓝色(blue)", "blue"},
            {"棕色(brown)", "brown"},           {"浅绿色(cyan)", "cyan"},   {"深蓝色(darkblue)", "darkblue"},
            {"紫红色(fuchsia)", "fuchsia"},     {"绿色(green)", "green"},   {"灰色(grey)", "grey"},
            {"淡蓝色(lightblue)", "lightblue"}, {"绿黄色(lime)", "lime"},   {"紫红色(magenta)", "magenta"},
            {"褐红色(maroon)", "maroon"},       {"深蓝色(navy)", "navy"},   {"橄榄绿(olive)", "olive"},
            {"橘色(orange)", "orange"},         {"紫色(purple)", "purple"}, {"红色(red)", "red"},
            {"银色(silver)", "silver"},         {"青色(teal)", "teal"},     {"白色(white)", "white"},
            {"黄色(yellow)", "yellow"}};
}

std::string LocalizeParam::ToString() const {
    // Looked up at each call, so it follows the current language; an id without text gives "".
    return LocalizationManager::Instance().GetLocalization(localizeId).value_or("");
}

} // namespace OrlimGame

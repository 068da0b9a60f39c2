/*
 * Feeds sliders and grids values that make no sense as ranges or sizes, and checks that they stay
 * usable.
 */
#include "InterfaceFixture.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Engine::Testing {
namespace {

TEST_F(InterfaceTest, ASliderStaysInsideItsRangeAndRefusesBoundsThatAreNoNumbers) {
    auto slider = Add<Slider>(Rect("S", {400, 40}));
    slider->SetMinValue(5);
    slider->SetMaxValue(5);
    slider->SetValue(9);
    EXPECT_EQ(slider->Value(), 5);
    slider->SetMinValue(0.3f);
    slider->SetMaxValue(0.7f);
    // There is no whole number between 0.3 and 0.7, so rounding alone would leave the range at 0
    // or 1; the bounds have to win.
    slider->SetWholeNumbers(true);
    EXPECT_GE(slider->Value(), 0.3f);
    EXPECT_LE(slider->Value(), 0.7f);
    slider->SetWholeNumbers(false);
    slider->SetMinValue(NAN);
    slider->SetValue(0.5f);
    EXPECT_TRUE(std::isfinite(slider->NormalizedValue()));
    // The one error is for the NaN bound; equal bounds pass without any.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(InterfaceTest, AGridOfAHugeOrUndefinedWidthStillLaysOut) {
    // A column count taken straight from such a width would not fit an int, and converting it, or
    // NaN, is undefined in C++.
    auto rect = Rect("G", {1e30f, 400});
    Add<GridLayout>(rect);
    for (int i = 0; i < 5; ++i) {
        Add<UIImage>(Rect("c" + std::to_string(i), {10, 10}, {}, rect->OwnerRef()));
    }
    Frame();
    rect->SetSizeDelta({NAN, NAN});
    Frame();
    rect->SetSizeDelta({-100, -100});
    Frame();
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace Engine::Testing

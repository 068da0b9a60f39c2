/*
 * Works out a canvas's scale from the screen size and replaces an unusable result by 1, so that
 * callers can divide by it.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    float scale = scaleFactor;
    if (scaleMode == ScaleMode::ScaleWithScreenSize) {
        // Written as a negated test so that NaN sizes fail it too; the zero then leads to the
        // fallback below.
        if (!(screen.x > 0 && screen.y > 0 && referenceResolution.x > 0 && referenceResolution.y > 0)) {
            scale = 0;
        } else {
            // A mix of the two ratios on a log scale: halfway between 2x wider and 2x narrower is 1, not 1.25.
            const float wide = std::log2(screen.x / referenceResolution.x);
            const float high = std::log2(screen.y / referenceResolution.y);
            const float t = std::clamp(match, 0.0f, 1.0f);
            // With a 3840x2160 reference and a 1920x2160 screen the ratios are 0.5 and 1: match 0
            // gives 0.5, match 1 gives 1, and 0.5 gives about 0.71.
            scale = std::exp2(wide + (high - wide) * t);
        }
    }
    // Also catches a constant factor of zero or less.
    if (!std::isfinite(scale) || scale <= 0) {
        if (!reported) {
            reported = true;
            Log::Error("{}: the canvas scaler can't scale by {} (reference {}x{}, screen {}x{}); it uses 1", Label(),
                       scale, referenceResolution.x, referenceResolution.y, screen.x, screen.y);
        }
        return 1;
    }
    return scale;
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Base<Component>()
        .Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::match);
}

} // namespace Engine

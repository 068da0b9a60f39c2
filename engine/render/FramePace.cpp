/*
 * Keeps the frame settings and tells the window only when waiting turns on or off: going from 1 to
 * 2 calls nothing.
 */
#include "engine/render/FramePace.h"

namespace Engine {

void FramePace::SetVSyncCount(int value) {
    const bool changed = (value > 0) != (vSyncCount > 0);
    vSyncCount = value;
    if (changed && onVSyncChanged) {
        onVSyncChanged(value > 0);
    }
}

int FramePace::ScreenRefreshRate() const {
    const int rate = refreshRate ? refreshRate() : 0;
    return rate > 0 ? rate : defaultFrameRate;
}

} // namespace Engine

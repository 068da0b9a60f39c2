/*
 * Works out the drag rectangle anew from the object's present position and clamps points into it,
 * with y growing upwards.
 */
#include "framework/interaction/drag/OrlimDragArea.h"

#include "engine/scene/SceneObject.h"

namespace OrlimGame {

OrlimDragArea::Bound OrlimDragArea::GetBound() const {
    const glm::vec2 centre = glm::vec2(Owner().Position()) + offset;
    // An object at (1, 2) with no offset and size (4, 2) gives left -1, right 3, up 3, down 1.
    return {centre.x - size.x / 2, centre.x + size.x / 2, centre.y + size.y / 2, centre.y - size.y / 2};
}

void OrlimDragArea::RestricInRect(glm::vec2& position) const {
    const Bound bound = GetBound();
    if (position.x < bound.left) {
        position.x = bound.left;
    } else if (position.x > bound.right) {
        position.x = bound.right;
    }
    if (position.y < bound.down) {
        position.y = bound.down;
    } else if (position.y > bound.up) {
        position.y = bound.up;
    }
}

} // namespace OrlimGame

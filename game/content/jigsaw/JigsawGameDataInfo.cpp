/*
 * Works out everything a jigsaw level stores from a few authored inputs: the piece count, the
 * picture's proportion and the board area. ChangeJigsawHorizontalCount starts over from the grid
 * size, while SetTargetPosInfo keeps the marks of pieces already in place and rebuilds only the
 * scale, the open cells and the shapes. RandomJigsawItemOrder has to follow, because that rebuild
 * puts the open cells back in row order. The const getters then read the stored results, and the
 * cell size and spacing are derived from zoomSize on each call.
 */
#include "game/content/jigsaw/JigsawGameDataInfo.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Quarrow {

void Vector2Int::Describe(Engine::TypeBuilder<Vector2Int>& type) {
    type.Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
}

void JigsawItemInfo::Describe(Engine::TypeBuilder<JigsawItemInfo>& type) {
    type.Field("maskOffset", &JigsawItemInfo::maskOffset)
        .Field("pictureSize", &JigsawItemInfo::pictureSize)
        .Field("jigsawPictureType", &JigsawItemInfo::jigsawPictureType);
}

// The order matters: the fit array takes its dimensions from jigsawSize, and SetTargetPosInfo
// reads both. A proportion of 4 by 3 with a count of 2 gives 8 by 6 cells, all of them open, since
// the new array holds only zeros.
void JigsawGameDataInfo::ChangeJigsawHorizontalCount() {
    jigsawSize = {JigsawPictureProportion.x * jigsawHorizontalCount, JigsawPictureProportion.y * jigsawHorizontalCount};
    CreateNewArray();
    SetTargetPosInfo();
}

void JigsawGameDataInfo::CreateNewArray() {
    // A size that is not positive leaves the previous array as it was.
    if (jigsawSize.x > 0 && jigsawSize.y > 0) {
        jigsawFitStateArray.assign(static_cast<size_t>(jigsawSize.x),
                                   std::vector<int>(static_cast<size_t>(jigsawSize.y), 0));
    }
}

void JigsawGameDataInfo::SetJigsawSize() {
    const int longest = std::max(jigsawSize.x, jigsawSize.y);
    // Guards the division below; an empty grid keeps its former zoomSize and jigsawItemSize.
    if (longest <= 0) {
        return;
    }
    const int area = jigsawSize.x < jigsawSize.y ? JigsawAreaSize.y : JigsawAreaSize.x;
    // The division is between integers, so the share per cell is cut to a whole number before
    // scaling: an area of 1050 over 4 cells gives 262, and a zoomSize of about 0.499.
    zoomSize = static_cast<float>(area / longest) / 525.0f;
    jigsawItemSize = zoomSize * static_cast<float>(jigsawItemBaseSize);
}

// Chooses the shape by position, then by parity, so that the tabs alternate across the board.
// Corners are tested before edges and edges before the interior, because a corner cell also meets
// the edge conditions. On a 4 by 3 grid, cell (3,0) is RightUpCorner_evenX, (3,2) is
// RightDownCorner_Type1 as one side is even and the other odd, and (3,1) is rightEdge_Tab, 880
// wide, as 3 + 1 is even.
JigsawItemInfo JigsawGameDataInfo::SetJigsawPictureInfo(Vector2Int cell) const {
    using T = JigsawPictureType;
    const int w = jigsawSize.x, h = jigsawSize.y, x = cell.x, y = cell.y;
    const bool sum = (x + y) % 2 == 0;
    auto shape = [](T type, float ox, float oy, float side) { return JigsawItemInfo{{ox, oy}, {side, side}, type}; };
    const float plain = jigsawItemBaseSize, tab = jigsawItemBaseSize + jigsawTabSize;
    if (x == 0 && y == 0) {
        return shape(T::LeftUpCorner, 90, -90, plain);
    }
    if (x == w - 1 && y == 0) {
        return shape(w % 2 == 1 ? T::RightUpCorner_oddX : T::RightUpCorner_evenX, -90, -90, plain);
    }
    if (x == 0 && y == h - 1) {
        return shape(h % 2 == 1 ? T::LeftDownCorner_oddY : T::LeftDownCorner_evenY, 90, 90, plain);
    }
    if (x == w - 1 && y == h - 1) {
        return shape(w % 2 != h % 2 ? T::RightDownCorner_Type1 : T::RightDownCorner_Type2, -90, 90, plain);
    }
    if (y == 0) {
        return x % 2 == 1 ? shape(T::upEdge_Tab, 0, -180, tab) : shape(T::upEdge_Blank, 0, -90, plain);
    }
    if (x == 0) {
        return y % 2 == 0 ? shape(T::leftEdge_Tab, 180, 0, tab) : shape(T::leftEdge_Blank, 90, 0, plain);
    }
    if (x == w - 1) {
        return sum ? shape(T::rightEdge_Tab, -180, 0, tab) : shape(T::rightEdge_Blank, -90, 0, plain);
    }
    if (y == h - 1) {
        return sum ? shape(T::downEdge_Blank, 0, 90, plain) : shape(T::downEdge_Tab, 0, 180, tab);
    }
    return shape(sum ? T::VerticalTab : T::HorizontalTab, 0, 0, tab);
}

// Can be run again at will: both containers are emptied first, and each shape is scaled from fresh
// unscaled values, so zoomSize is never applied twice.
void JigsawGameDataInfo::SetTargetPosInfo() {
    SetJigsawSize();
    jigsawNeedFitPicture.clear();
    pictureInfo.clear();
    for (int y = 0; y < jigsawSize.y; ++y) {
        for (int x = 0; x < jigsawSize.x; ++x) {
            if (!IsFitAtStart(x, y)) {
                jigsawNeedFitPicture.push_back({x, y});
            }
            JigsawItemInfo info = SetJigsawPictureInfo({x, y});
            info.maskOffset *= zoomSize;
            info.pictureSize *= zoomSize;
            pictureInfo[Vector2Int{x, y}.Key()] = info;
        }
    }
}

void JigsawGameDataInfo::RandomJigsawItemOrder() {
    const size_t n = jigsawNeedFitPicture.size();
    for (size_t i = 0; i < n; ++i) {
        // Seeding with the index makes the swaps depend only on the number of open cells. A second
        // call does not repeat the first result, though, since it swaps on from the current order.
        std::mt19937 random(static_cast<uint32_t>(i));
        std::uniform_int_distribution<size_t> pick(0, n - 1);
        std::swap(jigsawNeedFitPicture[i], jigsawNeedFitPicture[pick(random)]);
    }
}

// A cell without an entry yields a default record: zero offset, zero size and LeftUpCorner.
JigsawItemInfo JigsawGameDataInfo::GetJigsawPictureType(Vector2Int cell) const {
    auto found = pictureInfo.find(cell.Key());
    return found == pictureInfo.end() ? JigsawItemInfo{} : found->second;
}

// The bounds are tested before the element is read, so a cell outside the array, or an array not
// yet filled, counts as not in place.
bool JigsawGameDataInfo::IsFitAtStart(int x, int y) const {
    return x >= 0 && y >= 0 && static_cast<size_t>(x) < jigsawFitStateArray.size() &&
           static_cast<size_t>(y) < jigsawFitStateArray[static_cast<size_t>(x)].size() &&
           jigsawFitStateArray[static_cast<size_t>(x)][static_cast<size_t>(y)] != 0;
}

glm::vec2 JigsawGameDataInfo::GetCellSize() const {
    const float c = std::floor(zoomSize * 880);
    return {c, c};
}

// Negative for a positive zoomSize, so neighbouring cells overlap. At 0.5 the cell is 440 and the
// spacing -175, which sets the cells 265 apart.
glm::vec2 JigsawGameDataInfo::GetSpacing() const {
    const float s = zoomSize * 10 - zoomSize * 360;
    return {s, s};
}

void JigsawGameDataInfo::Describe(Engine::TypeBuilder<JigsawGameDataInfo>& type) {
    type.Field("jigsawGamePicture", &JigsawGameDataInfo::jigsawGamePicture)
        .Field("jigsawHorizontalCount", &JigsawGameDataInfo::jigsawHorizontalCount)
        .Field("JigsawPictureProportion", &JigsawGameDataInfo::JigsawPictureProportion)
        .Field("JigsawAreaSize", &JigsawGameDataInfo::JigsawAreaSize)
        .Field("jigsawItemSize", &JigsawGameDataInfo::jigsawItemSize)
        .Field("jigsawSize", &JigsawGameDataInfo::jigsawSize)
        .Field("jigsawFitStateArray", &JigsawGameDataInfo::jigsawFitStateArray)
        .Field("jigsawNeedFitPicture", &JigsawGameDataInfo::jigsawNeedFitPicture)
        .Field("pictureInfo", &JigsawGameDataInfo::pictureInfo)
        .Field("zoomSize", &JigsawGameDataInfo::zoomSize);
}

} // namespace Quarrow

#pragma once

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Sprite;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Quarrow {

/// The shapes of jigsaw pieces; the value selects the mask sprites.
enum class JigsawPictureType {
    RightUpCorner_oddX = 0,
    LeftUpCorner = 1,
    LeftDownCorner_evenY = 2,
    RightDownCorner_Type1 = 3,
    upEdge_Tab = 4,
    upEdge_Blank = 5,
    downEdge_Tab = 6,
    downEdge_Blank = 7,
    rightEdge_Tab = 8,
    rightEdge_Blank = 9,
    leftEdge_Tab = 10,
    leftEdge_Blank = 11,
    HorizontalTab = 12,
    VerticalTab = 13,
    LeftDownCorner_oddY = 14,
    RightDownCorner_Type2 = 15,
    RightUpCorner_evenX = 16,
};

constexpr auto DescribeEnum(JigsawPictureType) {
    using T = JigsawPictureType;
    return std::array{std::pair{"RightUpCorner_oddX", T::RightUpCorner_oddX},
                      std::pair{"LeftUpCorner", T::LeftUpCorner},
                      std::pair{"LeftDownCorner_evenY", T::LeftDownCorner_evenY},
                      std::pair{"RightDownCorner_Type1", T::RightDownCorner_Type1},
                      std::pair{"upEdge_Tab", T::upEdge_Tab},
                      std::pair{"upEdge_Blank", T::upEdge_Blank},
                      std::pair{"downEdge_Tab", T::downEdge_Tab},
                      std::pair{"downEdge_Blank", T::downEdge_Blank},
                      std::pair{"rightEdge_Tab", T::rightEdge_Tab},
                      std::pair{"rightEdge_Blank", T::rightEdge_Blank},
                      std::pair{"leftEdge_Tab", T::leftEdge_Tab},
                      std::pair{"leftEdge_Blank", T::leftEdge_Blank},
                      std::pair{"HorizontalTab", T::HorizontalTab},
                      std::pair{"VerticalTab", T::VerticalTab},
                      std::pair{"LeftDownCorner_oddY", T::LeftDownCorner_oddY},
                      std::pair{"RightDownCorner_Type2", T::RightDownCorner_Type2},
                      std::pair{"RightUpCorner_evenX", T::RightUpCorner_evenX}};
}

/// Two whole numbers: a cell (column from the left, row from the top) or a size in cells or design units.
struct Vector2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2Int&) const = default;
    /// "x,y", the key of a cell in the level's shape table.
    std::string Key() const { return std::to_string(x) + "," + std::to_string(y); }

    static void Describe(Engine::TypeBuilder<Vector2Int>& type);
};

/// The shape of one cell: where its mask lies from the cell's centre and how large the mask square is, in design
/// units.
struct JigsawItemInfo {
    glm::vec2 maskOffset{0};
    glm::vec2 pictureSize{0};
    JigsawPictureType jigsawPictureType = JigsawPictureType::LeftUpCorner;

    static void Describe(Engine::TypeBuilder<JigsawItemInfo>& type);
};

/// One jigsaw level: its picture, its grid, the cells already in place, the dealt order of the others and the
/// shape of every cell. The authoring steps below fill what the game then reads as stored; the levels are kept in
/// the jigsaw's settings, one record each.
struct JigsawGameDataInfo {
    static constexpr int jigsawTabSize = 180;
    static constexpr int jigsawItemBaseSize = 700;

    std::shared_ptr<Engine::Sprite> jigsawGamePicture;
    int jigsawHorizontalCount = 3;
    Vector2Int JigsawPictureProportion;
    Vector2Int JigsawAreaSize;
    float jigsawItemSize = 0;
    Vector2Int jigsawSize;
    /// [x][y]: 1 where the piece lies in place when the level starts, else 0.
    std::vector<std::vector<int>> jigsawFitStateArray;
    /// The cells the player places, in the order their pieces are dealt.
    std::vector<Vector2Int> jigsawNeedFitPicture;
    /// By the cell's key, already scaled by `zoomSize`.
    std::map<std::string, JigsawItemInfo> pictureInfo;
    float zoomSize = 0;

    /// The grid from the proportion and the count, a clear fit array, and the shapes.
    void ChangeJigsawHorizontalCount();
    void CreateNewArray();
    void SetJigsawSize();
    void SetTargetPosInfo();
    /// The cell's shape in piece units, before scaling.
    JigsawItemInfo SetJigsawPictureInfo(Vector2Int cell) const;
    /// Shuffles the dealt order, the same way every time.
    void RandomJigsawItemOrder();
    JigsawItemInfo GetJigsawPictureType(Vector2Int cell) const;
    bool IsFitAtStart(int x, int y) const;
    glm::vec2 GetCellSize() const;
    glm::vec2 GetSpacing() const;

    static void Describe(Engine::TypeBuilder<JigsawGameDataInfo>& type);
};

} // namespace Quarrow

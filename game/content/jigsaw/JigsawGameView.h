#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "game/interface/screens/ViewBase.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class GridLayout;
class RectTransform;
class Sprite;
class UIImage;
class VerticalLayout;
} // namespace Engine

namespace Quarrow {

struct JigsawGameDataInfo;

/// The jigsaw board: the level's cells in a grid between two columns of dealt pieces, the finished picture when
/// the last piece is in, the prompt of a newly opened level and the button to the next one.
class JigsawGameView : public ViewBase {
public:
    static std::shared_ptr<JigsawGameView> Instance();

    Engine::Ref<OrlimGame::ReferenceCollector> collector;
    Engine::Ref<Engine::RectTransform> putTargetBG;
    Engine::Ref<Engine::RectTransform> topLayer;
    Engine::Ref<Engine::RectTransform> unLockNextPrompt;
    Engine::Ref<Engine::RectTransform> nextLevelBtn;
    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<Engine::GridLayout> putTargetParent;
    Engine::Ref<Engine::VerticalLayout> itemParent_1;
    Engine::Ref<Engine::VerticalLayout> itemParent_2;
    std::shared_ptr<JigsawGameDataInfo> JigsawGameDataInfo;
    Engine::Ref<Engine::UIImage> jigsawComplete;
    std::shared_ptr<Engine::Sprite> jigsawGamePicture;
    glm::vec2 singleoffsetPos{0};
    glm::vec2 itemSize{0};
    glm::vec2 initOffsetPos{0};

    void InitJigsawGameLevel();
    void SetJigsawData();
    void CteateJigsawMap();
    void CtrateJigsawItem();
    void JigsawComplete();
    void QuitLevel();
    void OnBackBtnClick() { QuitLevel(); }
    void NextLevelBtn();
    /// Between a tap on the next-level button and the next board, when both buttons are refused.
    bool IsChangingLevel() const { return _changingLevel; }

protected:
    void OnInitialize() override;
    void OnShowed() override;
    void OnClosed() override;

private:
    glm::vec2 PieceOffset(int x, int y) const;
    void StartRoutine(Engine::Task<> task, const char* label);
    void KillCompletion();
    Engine::Task<> CreateJigsawCompleteItem();
    Engine::Task<> WaitInitJigsawGameLevelComplete();
    Engine::Task<> WaitLoadNextLevel();

    Engine::Sequence _completion;
    bool _changingLevel = false;
};

} // namespace Quarrow

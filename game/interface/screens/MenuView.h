#pragma once

#include "game/core/flow/CardDataId.h"
#include "game/interface/screens/ViewBase.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
class UIImage;
} // namespace Engine

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

class CardManage;

/// The player's entry to the game: the carousel of chapter cards, the chosen chapter's background and title, and
/// starting, continuing, the settings and quitting.
class MenuView : public ViewBase {
public:
    static std::shared_ptr<MenuView> Instance();
    /// The menu view once made and not destroyed; none before, never making one.
    static std::shared_ptr<MenuView> Current();

    /// Shows the chapter of the card now in front and selects it.
    void ChangeTheme(const std::shared_ptr<Engine::Sprite>& sprite, const std::string& title, CardDataId cardDataId,
                     const std::string& level);
    /// Selects the chapter in front: its buttons, and its save slot in the Default save.
    void ChangeItem();
    /// A new game or a continue has begun; the chapter can't change under it.
    bool IsStarted() const { return _started; }
    CardDataId ChapterInFront() const { return cardDataId; }

    void OnStartBtnClick();
    void OnContinueBtnClick();
    void OnNotUnlockClick();
    void JigsawGameClick();
    void CleanJigsawGameDataClick();
    void OnSettingBtnClick();
    void OnAchievementBtnClick();
    void OnQuitBtnClick();

protected:
    void OnInitialize() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;
    void OnShowed() override;

private:
    void NewGame();
    void ContinueGame();

    Engine::Ref<Engine::Button> _startBtn, _continueBtn, _exitBtn, _notUnlock, _jigsawGameBtn, _cleanJigsawGameDataBtn;
    Engine::Ref<Engine::UIImage> _bg, _bg1;
    Engine::Ref<OrlimGame::LocalizationLabel> _title;
    Engine::Ref<CardManage> _cardManage;
    bool _started = false;
    CardDataId cardDataId = CardDataId::cindermoor;
    std::string _starLevelID;
};

} // namespace Quarrow

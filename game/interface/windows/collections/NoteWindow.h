#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/core/logic/OrlimComponent.h"
#include "game/core/progress/NoteCfg.h"
#include "game/interface/windows/WindowBase.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Label;
class RectTransform;
class ScrollView;
class Slider;
class UIImage;
} // namespace Engine

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

/// One note of the note window: its numbered title, and once read its line and text, which the first showing
/// after the read draws and types out.
class NoteItemLogic : public OrlimGame::PoolComponent {
public:
    void Init(const NoteVO& vo, int index, bool isTriggered);
    /// Fills the entry at once.
    void SetContent(bool isTriggered);
    /// Starts the reveal when the note was read since the entry last showed it; true then.
    bool Refresh(bool isTriggered);
    Engine::Task<> ShowContent();

    const NoteVO& Note() const { return _noteVO; }

protected:
    void OnInitialize() override;

private:
    Engine::Ref<Engine::UIImage> _line;
    Engine::Ref<OrlimGame::LocalizationLabel> _titleLabel;
    Engine::Ref<OrlimGame::LocalizationLabel> _contentLabel;
    Engine::Ref<Engine::Label> _contentText;
    NoteVO _noteVO;
    int _index = 0;
    bool _isOnTriggered = false;
};

/// The current chapter's notes as a scrolling list on the chapter's paper, the slider beside it running from the
/// top (0) to the bottom (1); a touch outside closes it.
class NoteWindow : public WindowBase {
public:
    static std::shared_ptr<NoteWindow> Instance();

    void SetBG();
    /// Brings the entries up to date with the note record, making them anew when it no longer matches them.
    void InitItems();
    Engine::Ref<Engine::SceneObject> InstanceTemplate();
    /// Shows the entry at `index`; nothing without entries.
    void GoToNewNotePos(int index);

    const std::vector<std::shared_ptr<NoteItemLogic>>& Items() const { return _items; }
    bool CloseIfTouchOutside() const override { return true; }

protected:
    void OnInitialize() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;

private:
    void OnScroll(glm::vec2 position);
    void OnSlider(float value);
    void ClearItems();

    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::ScrollView> _scrollRect;
    Engine::Ref<Engine::SceneObject> _NoteTemplate;
    Engine::Ref<Engine::UIImage> bg;
    std::vector<std::shared_ptr<NoteItemLogic>> _items;
    std::string currentBG;
};

/// The background picture of a chapter's notes; empty for a key that is no chapter's.
std::string NoteBackground(const std::string& chapterKey);

} // namespace Quarrow

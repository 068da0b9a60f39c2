/*
 * Shows the notes of the current chapter as a scrolling list over a background chosen by chapter.
 * Each showing sets the background, brings the entries in line with the note record and returns to
 * the top. Entries live on between showings, since each remembers whether its note had been read
 * and can so reveal a newly read one. The slider and the scroll view drive each other through two
 * handlers that turn the direction round.
 */
#include "game/interface/windows/collections/NoteWindow.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "game/core/flow/GameConst.h"
#include "game/core/flow/GameController.h"
#include "game/core/progress/NoteManager.h"

namespace Quarrow {

using OrlimGame::Visitor;

std::string NoteBackground(const std::string& chapterKey) {
    if (chapterKey == "amberveil") {
        return "Icon/NoteBG/Note_Amberveil";
    }
    if (chapterKey == "brightcrag") {
        return "Icon/NoteBG/Note_Brightcrag";
    }
    // Dawnmere's notes lie on Cindermoor's paper.
    if (chapterKey == "cindermoor" || chapterKey == "dawnmere") {
        return "Icon/NoteBG/Note_Cindermoor";
    }
    return {};
}

std::shared_ptr<NoteWindow> NoteWindow::Instance() {
    return Visitor::Logic()->Singleton<NoteWindow>("UI/NoteWindow", false, {});
}

void NoteWindow::OnInitialize() {
    WindowBase::OnInitialize();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        _content = parts->Get<Engine::RectTransform>("Content");
        _slider = parts->Get<Engine::Slider>("Slider");
        _scrollRect = parts->Get<Engine::ScrollView>("ScrollView");
        _NoteTemplate = parts->Get<Engine::SceneObject>("NoteTemplate");
        bg = parts->Get<Engine::UIImage>("Bg");
    }
    _items.clear();
    if (_slider) {
        _slider->onValueChanged += Engine::Bind(this, &NoteWindow::OnSlider);
    }
    if (_scrollRect) {
        _scrollRect->onValueChanged += Engine::Bind(this, &NoteWindow::OnScroll);
    }
}

void NoteWindow::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    WindowBase::OnShowing(param);
    SetBG();
    InitItems();
    // Has to follow InitItems, because the place is worked out from the number of entries.
    GoToNewNotePos(0);
}

void NoteWindow::SetBG() {
    const auto& controller = Visitor::GameController();
    const std::string chapter = controller ? controller->CurrentSlotDataId() : "";
    if (chapter == currentBG) {
        return;
    }
    // Noted before the load, so a chapter whose picture is missing is reported once and not at
    // every showing. The former picture then stays until the chapter changes.
    currentBG = chapter;
    const std::string path = NoteBackground(chapter);
    auto texture = path.empty() ? nullptr : Engine::Service<Engine::Resources>().Load<Engine::Texture>(path);
    if (!texture) {
        Engine::Log::Error("the notes of the chapter \"{}\" have no background {}", chapter, path);
        return;
    }
    if (bg) {
        bg->SetSprite(Engine::Sprite::Whole(texture));
    }
}

void NoteWindow::ClearItems() {
    for (const auto& item : _items) {
        // Dropping the pointers alone would not ask for the entries' destruction, so each is
        // destroyed before the list is emptied.
        item->Destroy();
    }
    _items.clear();
}

void NoteWindow::InitItems() {
    const auto& notes = Visitor::Note().GetNotes();
    std::vector<std::string> ids;
    std::vector<bool> reads;
    for (const auto& [id, read] : notes) {
        ids.push_back(id);
        reads.push_back(read);
    }
    // Another chapter or a new game leaves entries of notes that are no longer there: the list starts again.
    bool matches = _items.size() <= ids.size();
    // The entries must be the first notes of the record, in the same order. With entries a, b and
    // a record a, b, c they match and only c is made; with a record a, c they do not, and the list
    // is rebuilt.
    for (size_t i = 0; matches && i < _items.size(); ++i) {
        matches = _items[i]->Note().ID == ids[i];
    }
    if (!matches) {
        ClearItems();
    }
    // Tested after the clearing, so an empty record also removes the entries of an earlier one.
    if (ids.empty()) {
        return;
    }
    bool revealed = false;
    for (size_t i = 0; i < ids.size(); ++i) {
        const bool read = reads[i];
        if (i < _items.size()) {
            // Refresh stands on the left of the || on purpose: the other way round, the first
            // reveal would keep the entries after it from being refreshed.
            revealed = _items[i]->Refresh(read) || revealed;
            continue;
        }
        Engine::Ref<Engine::SceneObject> copy = InstanceTemplate();
        if (!copy) {
            Engine::Log::Error("the note window has no entry template; the note {} is not listed", ids[i]);
            continue;
        }
        // InstanceTemplate makes the copy beside the template; here it moves under the scrolled
        // content.
        copy->SetParent(
            _content ? Engine::Ref<Engine::SceneObject>(_content->Owner()) : Engine::Ref<Engine::SceneObject>(), false);
        auto item = Visitor::Logic()->Instance<NoteItemLogic>(copy);
        const NoteVO* row = NoteCfg::Instance().Find(ids[i]);
        // A note without a table row still gets an entry with its id, which keeps the entries
        // level with the record for the comparison on the next showing.
        if (!row) {
            Engine::Log::Error("the note {} has no row in the note table", ids[i]);
        }
        // A new entry takes the read state as it is, so a note already read when its entry is made
        // shows in full, without a reveal or a sound.
        item->Init(row ? *row : NoteVO{ids[i]}, static_cast<int>(i), read);
        _items.push_back(item);
    }
    // The sound plays once, however many notes were revealed together.
    if (revealed) {
        if (const auto& audio = Visitor::Audio()) {
            audio->Sound().Play(AudioConst::GetNote, false);
        }
    }
}

Engine::Ref<Engine::SceneObject> NoteWindow::InstanceTemplate() {
    if (!_NoteTemplate) {
        return {};
    }
    auto parent = _NoteTemplate->Parent();
    Engine::Ref<Engine::SceneObject> copy = OrlimGame::OrlimTool::Instance(*_NoteTemplate, parent);
    if (copy) {
        // The template may be kept switched off, and its copy has to be visible.
        copy->SetActive(true);
    }
    return copy;
}

void NoteWindow::GoToNewNotePos(int index) {
    if (_items.empty()) {
        return;
    }
    // Dividing as floats keeps the fraction, which integers would cut to 0. Index 2 of 8 entries
    // gives 0.25, so the slider goes to 0.25 and the scroll view to 0.75; index 0 is the top. The
    // early return above rules out a division by 0.
    const float fraction = static_cast<float>(index) / static_cast<float>(_items.size());
    if (_slider) {
        _slider->SetValue(fraction);
    }
    if (_scrollRect) {
        _scrollRect->SetVerticalNormalizedPosition(1 - fraction);
    }
}

void NoteWindow::OnScroll(glm::vec2 position) {
    if (!_slider) {
        return;
    }
    // A list that fits its view has nothing to scroll, and the engine calls its place 0: the knob stays at the top.
    auto viewport =
        _scrollRect ? _scrollRect->Owner().GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    // A missing content or viewport counts as a list that fits, which puts the slider at 0.
    const bool overflows = _content && viewport && _content->Rect().w > viewport->Rect().w;
    _slider->SetValue(overflows ? 1 - position.y : 0);
}

void NoteWindow::OnSlider(float value) {
    if (_scrollRect) {
        // The reverse of OnScroll: the slider's 0 at the top is the scroll view's 1.
        _scrollRect->SetVerticalNormalizedPosition(1 - value);
    }
}

} // namespace Quarrow

/*
 * Fills one entry of the note list, either at once or as a timed reveal. Init stores the note and
 * its read state, and a later Refresh compares that state with the current one to choose between
 * the two. The reveal is a coroutine that waits, fills the line and then lets the characters
 * appear one after another.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIImage.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "framework/data/localization/LocalizationManager.h"
#include "game/interface/windows/collections/NoteWindow.h"

#include <fmt/core.h>

#include <cmath>

namespace Quarrow {

using OrlimGame::Visitor;

void NoteItemLogic::OnInitialize() {
    PoolComponent::OnInitialize();
    auto parts = GetComponent<OrlimGame::ReferenceCollector>();
    if (!parts) {
        return;
    }
    _line = parts->Get<Engine::UIImage>("line");
    _titleLabel = parts->Get<OrlimGame::LocalizationLabel>("titleTxt");
    _contentLabel = parts->Get<OrlimGame::LocalizationLabel>("contentTxt");
    _contentText = parts->Get<Engine::Label>("contentRichTextTxt");
}

void NoteItemLogic::Init(const NoteVO& vo, int index, bool isTriggered) {
    _noteVO = vo;
    _index = index;
    _isOnTriggered = isTriggered;
    SetContent(isTriggered);
}

void NoteItemLogic::SetContent(bool isTriggered) {
    if (_titleLabel) {
        const std::string title = Visitor::Localization().GetLocalization(_noteVO.TitleKey).value_or("");
        // The index counts from 0 and the shown number from 1, so the entry at index 0 is headed
        // "1、". A title key without a translation leaves just the number.
        _titleLabel->ChangeText(fmt::format("{0}、{1}", _index + 1, title));
    }
    if (_contentLabel) {
        _contentLabel->ChangeLocalization(_noteVO.ContentKey);
    }
    if (_line) {
        _line->SetFillAmount(isTriggered ? 1 : 0);
    }
    if (_contentText) {
        // An unread note keeps its text in the label but fully transparent; only the alpha
        // changes, the colour stays.
        _contentText->SetColor(_contentText->GetColor().WithAlpha(isTriggered ? 1 : 0));
        // Lifts the limit on shown characters that a reveal sets.
        _contentText->SetVisibleCharacters(-1);
    }
}

bool NoteItemLogic::Refresh(bool isTriggered) {
    if (isTriggered && !_isOnTriggered) {
        Engine::Application::Current()->Scheduler().Start(ShowContent(), {}, "the reveal of a note");
        // Set as soon as the reveal is started, so the next Refresh fills the entry directly and
        // does not start a second one.
        _isOnTriggered = true;
        return true;
    }
    SetContent(isTriggered);
    return false;
}

Engine::Task<> NoteItemLogic::ShowContent() {
    // Sets the text and its alpha first; the line and the character count are then wound back to 0
    // as the start of the reveal.
    SetContent(true);
    if (_line) {
        _line->SetFillAmount(0);
    }
    if (_contentText) {
        _contentText->SetVisibleCharacters(0);
    }
    co_await Engine::Delay(0.7);
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    // Without tweens or one of the two parts the entry is shown complete, as it would otherwise
    // stay wound back.
    if (!tweens || !_line || !_contentText) {
        SetContent(true);
        co_return;
    }
    co_await tweens->To(*_line, &Engine::UIImage::FillAmount, &Engine::UIImage::SetFillAmount, 1.0f, 0.75f).Completed();
    const int length = _contentText->CharacterCount();
    // A tenth of a second for each character at an even pace: 40 characters take 4 seconds. The
    // tween runs on floats, so the setter rounds to whole characters. Typing begins about 1.45
    // seconds into the reveal, after the 0.7 wait and the 0.75 of the line.
    tweens
        ->To(
            *_contentText, [](Engine::Label& label) { return static_cast<float>(label.VisibleCharacters()); },
            [](Engine::Label& label, float count) { label.SetVisibleCharacters(static_cast<int>(std::lround(count))); },
            static_cast<float>(length), static_cast<float>(length) * 0.1f)
        .SetEase(Engine::Ease::Linear);
}

} // namespace Quarrow

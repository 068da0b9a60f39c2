/*
 * Feeds three kinds of message into the shared pop-up routine. A public Show call queues its
 * message and calls the base's Check; when the turn comes, ShowNext takes the head of the queue
 * and starts a task that hands the base's Show a function to fill the bar. FetchBar runs once from
 * the base's OnInitialize and keeps the typed bar which that function later writes to.
 */
#include "game/interface/windows/collections/PopWindows.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/utility/ViewExt.h"
#include "game/interface/windows/collections/PopBars.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

// Hands the task to the application's scheduler and returns at once, so ShowNext does not wait for
// the message to finish. It needs a running application.
void Start(Engine::Task<> task, const char* label) {
    Engine::Application::Current()->Scheduler().Start(std::move(task), {}, label);
}

// Alpha and SetAlpha are the getter and setter that the tweens in ShowPuzzle use; SetAlpha keeps
// the image's other colour channels.
float Alpha(Engine::UIImage& image) {
    return image.GetColor().a;
}

void SetAlpha(Engine::UIImage& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

} // namespace

std::shared_ptr<NotePopWindow> NotePopWindow::Instance() {
    return Visitor::Logic()->Singleton<NotePopWindow>("UI/NotePopWindow", false, {});
}

Engine::Ref<Engine::RectTransform> NotePopWindow::FetchBar() {
    auto parts = GetComponent<OrlimGame::ReferenceCollector>();
    _noteBar = parts ? parts->Get<NoteItemBar>("noteBar") : Engine::Ref<NoteItemBar>();
    // An empty result is allowed: the base logs the missing bar, and later messages are given up
    // one by one.
    return _noteBar ? _noteBar->Rect() : Engine::Ref<Engine::RectTransform>();
}

void NotePopWindow::ShowNotePop(const NoteVO& vo, bool isTrigger) {
    // Queued before Check, which would otherwise find an empty queue and close the window.
    _queue.push_back({vo, isTrigger});
    Check();
}

void NotePopWindow::ShowNext() {
    // A copy, because pop_front destroys the element that front refers to.
    NotePop next = _queue.front();
    _queue.pop_front();
    Start(ShowAchievement(next.isTrigger), "the note pop-up");
}

Engine::Task<> NotePopWindow::ShowAchievement(bool isTrigger) {
    // The flag is captured by value: the function runs after the window has come up, when this
    // call has long returned.
    return Show([this, isTrigger] { _noteBar->IsTrigger(isTrigger); });
}

std::shared_ptr<PuzzlePopWindow> PuzzlePopWindow::Instance() {
    return Visitor::Logic()->Singleton<PuzzlePopWindow>("UI/PuzzlePopWindow", false, {});
}

Engine::Ref<Engine::RectTransform> PuzzlePopWindow::FetchBar() {
    auto parts = GetComponent<OrlimGame::ReferenceCollector>();
    if (!parts) {
        return {};
    }
    image = parts->Get<Engine::UIImage>("iconImage");
    if (auto barObject = parts->Get<Engine::SceneObject>("PuzzlePopBar")) {
        // The puzzle bar is a logic component, so it is made around the scene object rather than
        // fetched from the collector like the other two bars.
        _popBar = Visitor::Logic()->Instance<PuzzlePopBar>(barObject);
    }
    // The picture starts transparent and inactive, so the window opens with just the bar to see. A
    // window without this image still works.
    if (image) {
        SetAlpha(*image, 0);
        image->Owner().SetActive(false);
    }
    return _popBar ? _popBar->Rect() : Engine::Ref<Engine::RectTransform>();
}

void PuzzlePopWindow::ShowPuzzlePop(std::shared_ptr<PopAchievementPuzzleArgs> args) {
    // Null is turned away here, which is why ShowNext can read the arguments unchecked.
    if (!args) {
        return;
    }
    _queue.push_back(std::move(args));
    Check();
}

void PuzzlePopWindow::ShowNext() {
    auto next = _queue.front();
    _queue.pop_front();
    // The numbers are passed as copies, so the message does not depend on the arguments object
    // once it has started.
    Start(ShowPop(next->currentNum, next->totalNum, next->puzzleID), "the puzzle pop-up");
}

Engine::Task<> PuzzlePopWindow::ShowPop(int cur, int total, std::string) {
    return Show([this, cur, total] { _popBar->SetNum(cur, total); });
}

Engine::Task<> PuzzlePopWindow::ShowPuzzle(std::string icon) {
    auto sprite = co_await ViewExt::LoadIconAsync(*Visitor::View(), icon);
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    // Looked up after the load has finished, because waiting can take several frames; without an
    // image or a tween manager there is nothing to fade.
    if (!image || !tweens) {
        co_return;
    }
    image->SetSprite(sprite);
    image->SetNativeSize();
    SetAlpha(*image, 0);
    // Fades in over one second from the alpha of 0 set above, holds for two and fades out in 0.3,
    // about 3.3 seconds in all.
    co_await tweens->To(*image, Alpha, SetAlpha, 1.0f, 1.0f).Completed();
    co_await Engine::Delay(2);
    co_await tweens->To(*image, Alpha, SetAlpha, 0.0f, 0.3f).Completed();
}

std::shared_ptr<AchievementPopWindow> AchievementPopWindow::Instance() {
    return Visitor::Logic()->Singleton<AchievementPopWindow>("UI/AchievementPopWindow", false, {});
}

Engine::Ref<Engine::RectTransform> AchievementPopWindow::FetchBar() {
    auto parts = GetComponent<OrlimGame::ReferenceCollector>();
    _achievementBar = parts ? parts->Get<AchievementBar>("AchievementBar") : Engine::Ref<AchievementBar>();
    return _achievementBar ? _achievementBar->Rect() : Engine::Ref<Engine::RectTransform>();
}

void AchievementPopWindow::ShowAchievement(const OrlimGame::AchievementVO& vo) {
    _queue.push_back(vo);
    Check();
}

void AchievementPopWindow::ShowNext() {
    OrlimGame::AchievementVO next = _queue.front();
    _queue.pop_front();
    Start(ShowAchievement(next.title), "the achievement pop-up");
}

Engine::Task<> AchievementPopWindow::ShowAchievement(std::string key) {
    // The key is captured by copy and lives in the function that Show holds across its waits. If
    // the bar has no label, the text is left as it was and the bar still slides.
    return Show([this, key] {
        if (_achievementBar && _achievementBar->_localizationLabel) {
            _achievementBar->_localizationLabel->ChangeLocalization(key);
        }
    });
}

} // namespace Quarrow

#pragma once

#include "framework/data/achievements/AchievementCfg.h"
#include "game/core/progress/NoteCfg.h"
#include "game/interface/windows/collections/PopWindowBase.h"

#include <deque>
#include <memory>
#include <string>

namespace Engine {
class UIImage;
}

namespace Quarrow {

class AchievementBar;
class NoteItemBar;
class PopAchievementPuzzleArgs;
class PuzzlePopBar;

/// Tells the player that a note was found, or read.
class NotePopWindow : public PopWindowBase {
public:
    /// A note in the queue, and whether it was read.
    struct NotePop {
        NoteVO vo;
        bool isTrigger = false;
    };

    NotePopWindow() : PopWindowBase("the note pop-up") {}
    static std::shared_ptr<NotePopWindow> Instance();

    /// A found note.
    void ShowNotePop(const NoteVO& vo) { ShowNotePop(vo, false); }
    void ShowNotePop(const NoteVO& vo, bool isTrigger);
    Engine::Task<> ShowAchievement(bool isTrigger);

protected:
    Engine::Ref<Engine::RectTransform> FetchBar() override;
    bool QueueEmpty() const override { return _queue.empty(); }
    void ShowNext() override;

private:
    Engine::Ref<NoteItemBar> _noteBar;
    std::deque<NotePop> _queue;
};

/// Tells the player that a puzzle piece was found, with the count so far.
class PuzzlePopWindow : public PopWindowBase {
public:
    PuzzlePopWindow() : PopWindowBase("the puzzle pop-up") {}
    static std::shared_ptr<PuzzlePopWindow> Instance();

    void ShowPuzzlePop(std::shared_ptr<PopAchievementPuzzleArgs> args);
    Engine::Task<> ShowPop(int cur, int total, std::string puzzleID);
    /// Fades the picture at `icon` in and out on the window's image; the show routine does not use it.
    Engine::Task<> ShowPuzzle(std::string icon);

protected:
    Engine::Ref<Engine::RectTransform> FetchBar() override;
    bool QueueEmpty() const override { return _queue.empty(); }
    void ShowNext() override;

private:
    Engine::Ref<Engine::UIImage> image;
    std::shared_ptr<PuzzlePopBar> _popBar;
    std::deque<std::shared_ptr<PopAchievementPuzzleArgs>> _queue;
};

/// Tells the player that an achievement was unlocked.
class AchievementPopWindow : public PopWindowBase {
public:
    AchievementPopWindow() : PopWindowBase("the achievement pop-up") {}
    static std::shared_ptr<AchievementPopWindow> Instance();

    void ShowAchievement(const OrlimGame::AchievementVO& vo);
    /// Shows the text id `key` on the bar.
    Engine::Task<> ShowAchievement(std::string key);

protected:
    Engine::Ref<Engine::RectTransform> FetchBar() override;
    bool QueueEmpty() const override { return _queue.empty(); }
    void ShowNext() override;

private:
    Engine::Ref<AchievementBar> _achievementBar;
    std::deque<OrlimGame::AchievementVO> _queue;
};

} // namespace Quarrow

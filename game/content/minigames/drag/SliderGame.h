#pragma once

#include "engine/core/Ref.h"
#include "framework/core/EventCenter.h"
#include "game/content/minigames/drag/DragHandle.h"
#include "game/core/progress/MiniGame.h"

#include <string>
#include <vector>

namespace Quarrow {

/// What the slider panels share: solved when every handle rests on its stop. The handles' values are saved, as a
/// JSON array of texts in item order; a saved value that no stop of its handle has gives the handle its start.
class SliderGame : public SavableMiniGame {
public:
    struct ItemInfo {
        Engine::Ref<DragHandle> handle;
        std::string correctValue;
        std::string originValue;

        static void Describe(Engine::TypeBuilder<ItemInfo>& type);
    };

    std::vector<ItemInfo> items;

    static void Describe(Engine::TypeBuilder<SliderGame>& type);

protected:
    bool CanUnlock() override;
    void OnInit() override;
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;
    void OnDestroy() override;
};

/// The stone sliders of Brightcrag: the handles stay locked until the stone is set in, or any flag unlocks while
/// the panel lives.
class B6_Game : public SliderGame {
public:
    /// Shown once the stone is in place.
    Engine::Ref<Engine::SceneObject> icon;

    std::string SaveKey() const override { return "B6Game_Input"; }

    static void Describe(Engine::TypeBuilder<B6_Game>& type);

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
    void FreeHandles();
};

/// The sliders of Cindermoor's ship.
class M5_Game : public SliderGame {
public:
    std::string SaveKey() const override { return "M5Game_Input"; }

    static void Describe(Engine::TypeBuilder<M5_Game>& type);
};

} // namespace Quarrow

#pragma once

#include "engine/core/Task.h"
#include "game/core/flow/LevelTitleManagerCfg.h"
#include "game/interface/screens/ViewBase.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class UIImage;
} // namespace Engine

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

/// The chapter's title before its first scene: it fades in, stands three seconds, fades out, and the chapter begins.
class StartTitleView : public ViewBase {
public:
    static std::shared_ptr<StartTitleView> Instance();

    /// The title of the chapter in use, from the level-title table.
    void SetTitle();
    Engine::Task<> Play();

protected:
    void OnInitialize() override;
    void OnShowed() override;

private:
    LevelTitleManagerCfg levelTitleManagerCfg;
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::UIImage> _bg;
    Engine::Ref<OrlimGame::LocalizationLabel> localizationLabel;
};

} // namespace Quarrow

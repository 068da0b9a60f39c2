#pragma once

#include "engine/core/Task.h"
#include "game/interface/screens/ViewBase.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class CanvasGroup;
}

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

/// The scene title card shown when a door leads on through the mask: a title, a name and a line fade in and out,
/// then the main game enters the scene the card was given.
class MaskTitleView : public ViewBase {
public:
    static std::shared_ptr<MaskTitleView> Instance();

    /// Takes the title's, the name's and the line's dialogue ids (each may be empty) and the scene to enter.
    void OnMaskChange(const std::array<std::string, 3>& text, const std::string& targetScene);
    Engine::Task<> Play();

protected:
    void OnInitialize() override;
    void OnShowed() override;

private:
    void ShowTexts();

    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<OrlimGame::LocalizationLabel> _title, _name, _content;
    std::array<std::string, 3> texts;
};

} // namespace Quarrow

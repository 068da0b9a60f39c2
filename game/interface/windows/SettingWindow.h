#pragma once

#include "game/interface/windows/WindowBase.h"

#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
class Slider;
} // namespace Engine

namespace Quarrow {

class LanguageItemLogic;

/// The sound and music volumes, each applied and stored as its slider moves; a touch outside closes it.
class SettingWindow : public WindowBase {
public:
    static std::shared_ptr<SettingWindow> Instance();

    bool CloseIfTouchOutside() const override { return true; }

    void OnSoundValueChange(float value);
    void OnMusicValueChange(float value);
    /// The sliders to the stored volumes.
    void Refresh();
    void RefreshLanguage();
    /// A copy of the entry template under the list's root.
    Engine::Ref<Engine::SceneObject> CreateLanguageItem();

protected:
    void OnInitialize() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;
    void OnClosed() override;

private:
    Engine::Ref<Engine::Slider> soundSlider;
    Engine::Ref<Engine::Slider> musicSlider;
    Engine::Ref<Engine::SceneObject> languageItemTemplate;
    Engine::Ref<Engine::SceneObject> languageRoot;
    std::vector<std::shared_ptr<LanguageItemLogic>> _logics;
};

} // namespace Quarrow

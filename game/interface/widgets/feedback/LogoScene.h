#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/core/BaseObject.h"
#include "framework/data/localization/LocalizeTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasSkeleton;
class SpriteRenderer;
class WorldText;
} // namespace Engine

namespace OrlimGame {
class SkGraphicCtl;
}

namespace Quarrow {

/// The logo scene the application can open with: the logo and the health notice for three seconds, then a fade and
/// the main scene, straight through the engine.
class LogoScene : public OrlimGame::BaseObject {
public:
    static constexpr const char* MainScene = "MainScene";

    Engine::Ref<Engine::SpriteRenderer> logo;
    Engine::Ref<Engine::SceneObject> healthPrompt;
    Engine::Ref<Engine::WorldText> title;
    Engine::Ref<Engine::WorldText> content;

    Engine::Task<> WaitChangeMainScene();

    static void Describe(Engine::TypeBuilder<LogoScene>& type);

protected:
    void OnStart() override;
};

/// The studio's animated name, whose animation follows the language: one pair of clips for Chinese, one for the
/// others.
class TolvaneLabLocalizationLabel : public OrlimGame::LocalizeTarget {
public:
    TolvaneLabLocalizationLabel();

    std::vector<std::string> _chineseAnim;
    std::vector<std::string> _otherAnim;

    void ResetAnim(bool isChinese);
    /// Loops the first clip of the pair in use.
    void StartAnim();
    const std::vector<std::string>& AnimInUse() const { return _animArr; }

    static void Describe(Engine::TypeBuilder<TolvaneLabLocalizationLabel>& type);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLocalizeUpdateHandle() override;

private:
    Engine::Ref<Engine::CanvasSkeleton> _anim;
    std::shared_ptr<OrlimGame::SkGraphicCtl> _ctl;
    std::vector<std::string> _animArr;
    int _index = 0;
};

} // namespace Quarrow

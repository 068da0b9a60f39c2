#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "framework/core/pools/PoolSceneObject.h"

#include <memory>

namespace Engine {
class Button;
class RectTransform;
class Sprite;
class UIImage;
} // namespace Engine

namespace Quarrow {

struct DecorativePosOffset;

/// A level's button on the jigsaw strip: its picture, shaded and padlocked while the level is shut, and opened with
/// a short animation when the level has just been unlocked.
class JigsawLevelSelectItem : public OrlimGame::PoolSceneObject {
public:
    Engine::Color lockColor{0.4f, 0.4f, 0.4f, 1};
    Engine::Ref<Engine::Button> levelSelectBtn;
    Engine::Ref<Engine::UIImage> levelIcon;
    Engine::Ref<Engine::UIImage> lockIcon;
    Engine::Ref<Engine::RectTransform> Decorate1;
    Engine::Ref<Engine::RectTransform> Decorate2;
    int levelIndex = 0;
    bool isUnlock = false;

    void SetLevelInfo(const Engine::Ref<Engine::SceneObject>& parent, int index,
                      const std::shared_ptr<Engine::Sprite>& icon, const DecorativePosOffset* offsets);
    void UpdateUnlockState();
    /// Plays the level when it is open.
    void EnterLevel();

    static void Describe(Engine::TypeBuilder<JigsawLevelSelectItem>& type);

protected:
    void Start() override;

private:
    void ShowState();
};

} // namespace Quarrow

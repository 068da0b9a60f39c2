#pragma once

#include "services/compliance/ui/AntiKit.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class UIImage;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// Shows its sprites one after another on its image, forward or backward, `FPS` a second; without `Loop` it stops on
/// the last frame it reached.
class AntiLoadingAnimation : public AntiBaseObject {
public:
    int mCurFrame = 0;
    float mDelta = 0;
    float FPS = 5;
    std::vector<std::shared_ptr<Engine::Sprite>> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    /// Frame 0, stopped.
    void Stop();
    /// Frame 0, playing forward.
    void Rewind();

    static void Describe(Engine::TypeBuilder<AntiLoadingAnimation>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void Update() override;

private:
    void SetSprite(int index);

    Engine::Ref<Engine::UIImage> ImageSource;
};

} // namespace OrlimGame::AntiAddiction

/*
 * Plays a list of sprites on the object's image by gathering time in Update and stepping one frame
 * when enough has passed. The control methods mostly set the playing flag, the direction and the
 * current frame, which Update reads on its next turn. Any sprite change goes through SetSprite,
 * which checks the index.
 */
#include "services/compliance/widgets/AntiLoadingAnimation.h"

#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIImage.h"

namespace OrlimGame::AntiAddiction {

// Continues from the current frame. After a run without Loop has ended on the last frame, the next
// step runs out again and stops at once; Rewind is the way to replay.
void AntiLoadingAnimation::Play() {
    IsPlaying = true;
    Foward = true;
}

// From frame 0 the first step goes to -1: with Loop that wraps to the last frame, without it
// playback stops on frame 0.
void AntiLoadingAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void AntiLoadingAnimation::Stop() {
    mCurFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void AntiLoadingAnimation::Rewind() {
    mCurFrame = 0;
    SetSprite(0);
    Play();
}

void AntiLoadingAnimation::OnAwake() {
    ImageSource = Owner().GetComponent<Engine::UIImage>();
}

void AntiLoadingAnimation::OnStart() {
    if (AutoPlay) {
        Play();
    } else {
        // This also cancels a Play made before OnStart when AutoPlay is off.
        IsPlaying = false;
    }
}

void AntiLoadingAnimation::Update() {
    if (!IsPlaying || SpriteFrames.empty()) {
        return;
    }
    mDelta += Engine::Application::Current()->GetTime().DeltaTime();
    // At 5 FPS a frame needs more than 0.2 seconds. Testing FPS first keeps the division from
    // seeing zero, and a rate of zero or less holds the current frame.
    if (FPS <= 0 || mDelta <= 1 / FPS) {
        return;
    }
    // The surplus is dropped, so one update moves at most one frame: 0.5 seconds at 5 FPS is one
    // step, not two.
    mDelta = 0;
    mCurFrame += Foward ? 1 : -1;
    const int count = FrameCount();
    // Without a loop it stops where it ran out, on the last frame forward and the first backward.
    if (mCurFrame >= count) {
        // With four frames, stepping on from 3 gives 4, which becomes 0 with Loop and 3 without.
        mCurFrame = Loop ? 0 : count - 1;
        IsPlaying = Loop;
    } else if (mCurFrame < 0) {
        mCurFrame = Loop ? count - 1 : 0;
        IsPlaying = Loop;
    }
    SetSprite(mCurFrame);
}

void AntiLoadingAnimation::SetSprite(int index) {
    Engine::UIImage* image = ImageSource.TryGet();
    // Stop and Rewind ask for frame 0 even when the list is empty; the range test turns that into
    // no change.
    if (!image || index < 0 || index >= FrameCount()) {
        return;
    }
    image->SetSprite(SpriteFrames[index]);
    image->SetNativeSize();
}

void AntiLoadingAnimation::Describe(Engine::TypeBuilder<AntiLoadingAnimation>& type) {
    type.Base<AntiBaseObject>()
        .Field("mCurFrame", &AntiLoadingAnimation::mCurFrame)
        .Field("FPS", &AntiLoadingAnimation::FPS)
        .Field("SpriteFrames", &AntiLoadingAnimation::SpriteFrames)
        .Field("Foward", &AntiLoadingAnimation::Foward)
        .Field("AutoPlay", &AntiLoadingAnimation::AutoPlay)
        .Field("Loop", &AntiLoadingAnimation::Loop)
        .Method("Play", &AntiLoadingAnimation::Play)
        .Method("PlayReverse", &AntiLoadingAnimation::PlayReverse)
        .Method("Pause", &AntiLoadingAnimation::Pause)
        .Method("Resume", &AntiLoadingAnimation::Resume)
        .Method("Stop", &AntiLoadingAnimation::Stop)
        .Method("Rewind", &AntiLoadingAnimation::Rewind);
}

} // namespace OrlimGame::AntiAddiction

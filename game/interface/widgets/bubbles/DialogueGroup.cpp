/*
 * Keeps one talker's bubbles in a list, newest at index 0, and moves and fades them frame by
 * frame. AddDialogue puts a bubble in front and restarts the waiting time, which holds back index
 * 0 alone. OnUpdate then passes the others to Move, which queues the fully faded ones in
 * _deleteLogics, and recycles those once the loop is over.
 */
#include "game/interface/widgets/bubbles/DialogueGroup.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/interface/widgets/bubbles/DialogueLogic.h"

#include <algorithm>
#include <cmath>

namespace Quarrow {
namespace {

constexpr float PopInSeconds = 0.5f;
constexpr float TailFadeSeconds = 0.2f;

// The bubble's lower and upper edges in its parent's space, by its pivot, height and scale.
float Bottom(const DialogueLogic& logic) {
    // With local y 100, height 80, scale 1 and pivot y 0, the bottom is 100 and Top gives 180;
    // with pivot y 1 they are 20 and 100. Scale counts, so a bubble still popping in takes less
    // room.
    const auto& rect = logic.RectTransform();
    const glm::vec3& local = logic.Asset()->LocalPosition();
    return local.y - rect->Pivot().y * rect->Size().y * logic.Asset()->LocalScale().y;
}

float Top(const DialogueLogic& logic) {
    const auto& rect = logic.RectTransform();
    const glm::vec3& local = logic.Asset()->LocalPosition();
    return local.y + (1 - rect->Pivot().y) * logic.Asset()->LocalScale().y * rect->Size().y;
}

} // namespace

void DialogueGroup::AddDialogue(std::shared_ptr<DialogueLogic> logic) {
    _stayTime = 0;
    if (auto object = logic->Asset()) {
        object->SetLocalScale(glm::vec3(0));
        if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
            tweens->To(
                *object, [](Engine::SceneObject& o) { return o.LocalScale(); },
                [](Engine::SceneObject& o, glm::vec3 s) { o.SetLocalScale(s); }, glm::vec3(1), PopInSeconds);
        }
    }
    // Moving the pointer into the list comes last, because it leaves logic empty.
    _dialogueLogics.insert(_dialogueLogics.begin(), std::move(logic));
}

void DialogueGroup::ClearDialogues() {
    // Recycling hands the bubble back at once, so work on a copy.
    auto logics = std::move(_dialogueLogics);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _dialogueLogics.clear();
    for (const auto& logic : logics) {
        logic->Recycle();
    }
}

void DialogueGroup::OnUpdate() {
    auto* app = Engine::Application::Current();
    if (!app) {
        return;
    }
    const float smoothDelta = app->GetTime().SmoothDeltaTime();
    const float delta = app->GetTime().DeltaTime();
    _stayTime += smoothDelta;
    for (size_t i = 0; i < _dialogueLogics.size(); ++i) {
        // Older bubbles keep moving while the newest waits out its 2.2 seconds.
        if (i == 0 && _stayTime < DialogueDisplayTime) {
            continue;
        }
        Move(i, smoothDelta, delta);
    }
    // Erasing inside the loop above would shift the indexes and skip a bubble; the queue also
    // keeps each one alive until it is recycled.
    for (const auto& logic : _deleteLogics) {
        std::erase(_dialogueLogics, logic);
        logic->Recycle();
    }
    _deleteLogics.clear();
}

void DialogueGroup::Move(size_t index, float smoothDelta, float delta) {
    const auto& logic = _dialogueLogics[index];
    // A bubble still being laid out is invisible and not yet in place: it waits for its layout.
    if (!logic->IsLaidOut() || !logic->Asset() || !logic->RectTransform()) {
        return;
    }
    float dy = smoothDelta * PopOutSpeedY;
    float dx = smoothDelta * PopOutSpeedX * (DialogueLogic::IsLeftSide(logic->Direction()) ? 1.0f : -1.0f);
    if (const auto& arrow = logic->ArrowImg();
        arrow && !logic->_tailFading && std::abs(arrow->GetColor().a - 1) <= 0.001f) {
        // Stays set until the bubble's next ShowDialogue, so later frames don't start the fade
        // again.
        logic->_tailFading = true;
        if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
            tweens->To(
                *arrow, [](Engine::UIImage& g) { return g.GetColor().a; },
                [](Engine::UIImage& g, float a) { g.SetColor(g.GetColor().WithAlpha(a)); }, 0.0f, TailFadeSeconds);
        }
    }
    if (index >= 1) {
        // The list is walked newest first, so the newer bubble has already made its move this
        // frame. A bottom at 210 over a top at 195 leaves 15, under MinGap, and the speeds become
        // 600 up and 60 sideways.
        const auto& newer = _dialogueLogics[index - 1];
        // A newer bubble still being laid out is not in its place yet, so it crowds nothing.
        if (newer->IsLaidOut() && newer->Asset() && newer->RectTransform() && Bottom(*logic) - Top(*newer) < MinGap) {
            dx *= 3;
            dy *= 3;
        }
    }
    glm::vec3 local = logic->Asset()->LocalPosition();
    local.y += dy;
    local.x += dx;
    logic->Asset()->SetLocalPosition(local);
    if (const auto& group = logic->CanvasGroup()) {
        // The fade ignores crowding: at 0.2 a second, a bubble goes from alpha 1 to 0 in about
        // five seconds.
        group->SetAlpha(group->Alpha() + delta * -PopOutAlphaSpeed);
        if (group->Alpha() <= 0) {
            _deleteLogics.push_back(logic);
        }
    }
}

} // namespace Quarrow

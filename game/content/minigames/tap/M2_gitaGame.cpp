/*
 * Turns plucks of guitar strings into the tune that SequenceLock checks. A click on an M2Btn takes
 * the busy flag in M2GitaData, which the strings share, plays the string's animation and posts its
 * number; M2_gitaGame answers each number with a burst of blocks before the tune is checked. The
 * string that took the flag gives it back, after the 0.4 delay or when it is destroyed, whichever
 * comes first.
 */
#include "game/content/minigames/tap/M2_gitaGame.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/ListEx.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/content/minigames/tap/TapTweens.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/utility/GameAttributes.h"

namespace Quarrow {

using OrlimGame::Visitor;

void M2Btn::OnAwake() {
    ClickableGameItem::OnAwake();
    if (skAnim) {
        animControl = OrlimGame::SKAnimCtl::Create(skAnim);
    }
}

void M2Btn::OnClicked() {
    auto& shared = M2GitaData::Instance();
    if (shared.busy) {
        return;
    }
    shared.busy = true;
    holdsBusy = true;
    if (animControl) {
        animControl->SetAnimation(0, animName, false, {});
    }
    PostNumber(M2_gitaGame::EventName::OnBtnDown, number);
    InvokeLater("ClearBusy", 0.4f, [this] { ClearBusy(); });
}

// Runs from the timer and again from OnDestroy, and holdsBusy turns the second call into nothing.
// It also keeps a string destroyed while another one sounds from releasing a flag it did not take.
void M2Btn::ClearBusy() {
    if (holdsBusy) {
        holdsBusy = false;
        M2GitaData::Instance().busy = false;
    }
}

void M2Btn::OnDestroy() {
    ClickableGameItem::OnDestroy();
    // The timed release dies with the string; without this a scene left within it would keep every string mute.
    ClearBusy();
}

void M2Btn::Describe(Engine::TypeBuilder<M2Btn>& type) {
    type.Base<ClickableGameItem>()
        .Field("number", &M2Btn::number)
        .Field("skAnim", &M2Btn::skAnim)
        .Field("animName", &M2Btn::animName);
}

// CanUnlock asks this after the numbers have matched. Until the game named by preMiniGameID is
// solved, the right tune therefore fails like a wrong one: the lock shakes and the input is
// cleared.
bool M2_gitaGame::AcceptsAnswer() {
    return Visitor::MiniGame().IsUnlock(preMiniGameID);
}

void M2_gitaGame::OnPressed() {
    Visitor::Driver()->StartOneRoutine(PushBlocks());
}

Engine::Task<> M2_gitaGame::PushBlocks() {
    for (int i = 0; i < pushiCount; ++i) {
        if (!pushPos) {
            co_return;
        }
        const auto shape = OrlimGame::ListEx::GetRandom(blocks);
        if (auto block = shape ? OrlimGame::OrlimTool::Instance(*shape, pushPos) : Engine::Ref<Engine::SceneObject>()) {
            block->SetLocalPosition(glm::vec3(0));
            // Scaled to nothing before it is activated, so that the block grows into view instead
            // of appearing at full size.
            block->SetLocalScale(glm::vec3(0));
            block->SetActive(true);
            TapTweens::LocalScale(*block, glm::vec3(1), 0.5f);
            TapTweens::LocalRotate(*block, {0, 0, static_cast<float>(i) * 180.0f}, 1.0f);
            const auto end = OrlimGame::ListEx::GetRandom(endPoss);
            // Later blocks travel longer: block 0 takes 1.1 and block 9 takes 2.0. Without an end
            // point the target is the local origin, where the block already sits, and it is still
            // destroyed on completion.
            TapTweens::LocalMove(*block, end ? end->LocalPosition() : glm::vec3(0), 1.1f + 0.1f * static_cast<float>(i))
                .OnComplete([block] {
                    if (block) {
                        block->GetScene()->GetWorld().Destroy(block);
                    }
                });
        }
        if (i > 0) {
            co_await Engine::Delay(static_cast<double>(i) * 0.01);
        }
    }
}

void M2_gitaGame::Describe(Engine::TypeBuilder<M2_gitaGame>& type) {
    type.Base<SequenceLock>()
        .Field("pushiCount", &M2_gitaGame::pushiCount)
        .Field("pushPos", &M2_gitaGame::pushPos)
        .Field("endPoss", &M2_gitaGame::endPoss)
        .Field("blocks", &M2_gitaGame::blocks)
        .Field("preMiniGameID", &M2_gitaGame::preMiniGameID)
        .Attribute(FlagIdAttribute());
}

} // namespace Quarrow

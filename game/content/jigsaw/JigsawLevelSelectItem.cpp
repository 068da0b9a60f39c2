/*
 * Drives one pooled level button, from setup to entering the level. SetLevelInfo parents the item,
 * stores its index, then asks JigsawGameControl for the unlock state and lets ShowState paint it.
 * UpdateUnlockState asks again later and animates the change from shut to open. A click runs
 * EnterLevel, which hands the stored index to the control before the flow changes. The cached
 * isUnlock flag drives both the look and the click guard.
 */
#include "game/content/jigsaw/JigsawLevelSelectItem.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/Visitor.h"
#include "game/content/jigsaw/JigsawGameControl.h"
#include "game/content/jigsaw/JigsawGameLevelManager.h"
#include "game/content/jigsaw/JigsawTweens.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"

namespace Quarrow {

void JigsawLevelSelectItem::Start() {
    PoolSceneObject::Start();
    if (levelSelectBtn) {
        levelSelectBtn->OnClick().AddListener(Engine::Bind(this, &JigsawLevelSelectItem::EnterLevel));
    }
}

void JigsawLevelSelectItem::SetLevelInfo(const Engine::Ref<Engine::SceneObject>& parent, int index,
                                         const std::shared_ptr<Engine::Sprite>& icon,
                                         const DecorativePosOffset* offsets) {
    Owner().SetParent(parent, false);
    levelIndex = index;
    if (levelIcon) {
        levelIcon->SetSprite(icon);
    }
    // Null offsets leave both decorations where they already are.
    if (offsets) {
        if (Decorate1) {
            Decorate1->SetAnchoredPosition(offsets->jigsawTitle);
        }
        if (Decorate2) {
            Decorate2->SetAnchoredPosition(offsets->fences);
        }
    }
    // The flag must be read before ShowState, which paints from isUnlock and doesn't ask the
    // control itself.
    isUnlock = JigsawGameControl::Instance().IsUnolck(index);
    ShowState();
}

void JigsawLevelSelectItem::ShowState() {
    if (levelSelectBtn) {
        levelSelectBtn->SetInteractable(isUnlock);
    }
    if (levelIcon) {
        levelIcon->SetColor(isUnlock ? Engine::Color{1, 1, 1, 1} : lockColor);
    }
    if (lockIcon) {
        lockIcon->Owner().SetActive(!isUnlock);
    }
}

void JigsawLevelSelectItem::UpdateUnlockState() {
    if (isUnlock) {
        ShowState();
        return;
    }
    // Still shut: the look SetLevelInfo gave already fits, so nothing is repainted.
    if (!JigsawGameControl::Instance().IsUnolck(levelIndex)) {
        return;
    }
    isUnlock = true;
    if (levelSelectBtn) {
        levelSelectBtn->SetInteractable(true);
    }
    // The animation needs both images; without either, the open state is painted at once.
    if (!levelIcon || !lockIcon) {
        ShowState();
        return;
    }
    lockIcon->Owner().SetActive(true);
    // The fade below lowers only the alpha, so the padlock has to start opaque.
    lockIcon->SetColor({1, 1, 1, 1});
    levelIcon->SetColor(lockColor);
    // The steps run one after another: 0.3 s of waiting, 0.3 s of brightening, 0.3 s of fading the
    // padlock, 0.9 s in all. The padlock object stays active at zero alpha until a later ShowState
    // switches it off.
    JigsawTweens::MakeSequence()
        .AppendInterval(0.3f)
        .Append(JigsawTweens::Colour(*levelIcon, {1, 1, 1, 1}, 0.3f))
        .Append(JigsawTweens::Alpha(*lockIcon, 0, 0.3f));
}

void JigsawLevelSelectItem::EnterLevel() {
    if (!isUnlock) {
        return;
    }
    JigsawGameControl::Instance().SetCurrentLevelIndex(levelIndex);
    OrlimGame::Visitor::Flow().Change<FlowJigsawGame>();
}

void JigsawLevelSelectItem::Describe(Engine::TypeBuilder<JigsawLevelSelectItem>& type) {
    type.Base<PoolSceneObject>()
        .Field("lockColor", &JigsawLevelSelectItem::lockColor)
        .Field("levelSelectBtn", &JigsawLevelSelectItem::levelSelectBtn)
        .Field("levelIcon", &JigsawLevelSelectItem::levelIcon)
        .Field("lockIcon", &JigsawLevelSelectItem::lockIcon)
        .Field("Decorate1", &JigsawLevelSelectItem::Decorate1)
        .Field("Decorate2", &JigsawLevelSelectItem::Decorate2)
        .Method("EnterLevel", &JigsawLevelSelectItem::EnterLevel);
}

} // namespace Quarrow

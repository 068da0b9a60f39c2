/*
 * Takes a prop from pick to backpack to use. RecordPick saves the pick with a pending id, and
 * PickUpProp or, from the saved id, HandOverPending passes it to Deliver, which fills the backpack
 * and clears that id. HoldProp starts a test run on each frame; a press off the interface tries
 * the use areas beneath it and then ends the hold. The saved records and the pending id share the
 * default store, so SaveBatch can gather their writes.
 */
#include "game/core/progress/PropManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/core/DriverManager.h"
#include "framework/core/EventCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/LayerTools.h"
#include "framework/core/tools/ScreenTools.h"
#include "framework/data/save/SaveBatch.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/progress/PropSaveData.h"
#include "game/core/scene/props/PropUseArea.h"
#include "game/core/utility/TouchUtility.h"
#include "game/interface/widgets/HintPool.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

PropSaveData& Picked() {
    return *PropSaveData::Shared();
}

PropBackpackSaveData& Backpack() {
    return *PropBackpackSaveData::Shared();
}

// Can be null; the pending key is read or written only after a check for that.
std::shared_ptr<OrlimGame::BaseSaveData> Store() {
    return Visitor::SaveData()->Default();
}

} // namespace

PropManager::PropManager() : pointerTest([this] { PointerTest(); }) {}

// The frame update captures this, so it must be taken off the driver before the manager goes.
PropManager::~PropManager() {
    StopPointerTest();
}

// Holding a second prop simply replaces the first id, with no CancelHoldProp event between them;
// the pointer test then runs on.
void PropManager::HoldProp(const std::string& propID) {
    if (!ContainsPropInBackpack(propID)) {
        Engine::Log::Error("试图使用背包里没有的道具: {}", propID);
        return;
    }
    _holdingPropID = propID;
    Visitor::EventCenter().PostEvent(EventConst::HoldProp, propID);
    StartPointerTest();
}

void PropManager::CancelHoldProp() {
    if (!IsHoldingProp()) {
        return;
    }
    // Cleared before the event, so listeners no longer find the prop held.
    _holdingPropID.clear();
    Visitor::EventCenter().PostEvent(EventConst::CancelHoldProp);
    StopPointerTest();
}

bool PropManager::ContainsPropInBackpack(const std::string& propID) const {
    return Backpack().Contains(propID);
}

// True means that the held prop matched and was tried; UseProp's own result is dropped, so it is
// also true while uses remain.
bool PropManager::TryUseProp(const std::string& propID) {
    if (!IsHoldingProp() || _holdingPropID != propID || !ContainsPropInBackpack(propID)) {
        return false;
    }
    UseProp(propID);
    return true;
}

// True only when the prop is used up. With a UsageCount of 3, the first two uses raise the count
// to 1 and 2 and return false; the third reaches 3, removes the prop and posts UseProp. A
// UsageCount of 0 or 1 is used up at the first use.
bool PropManager::UseProp(const std::string& propID) {
    PropBackpackVO* entry = Backpack().Get(propID);
    if (!entry) {
        return false;
    }
    auto row = GetPropInfo(propID);
    if (!row) {
        Engine::Log::Error("the prop {} has no row in the prop table and is not used", propID);
        return false;
    }
    ++entry->usageCount;
    if (entry->usageCount < row->UsageCount) {
        // The count was changed in place through the pointer, so the record has to be told that it
        // differs from what is saved.
        Backpack().SetDirty();
        return false;
    }
    OrlimGame::SaveBatch batch(Store());
    Backpack().RemoveProp(propID);
    Visitor::EventCenter().PostEvent(EventConst::UseProp, UserPropArgs::Create(propID, true));
    return true;
}

bool PropManager::HavePickedProp(const std::string& propID) const {
    return Picked().HaveProp(propID);
}

// Saves the pick before the prop reaches the backpack. If the run ends in between, the id under
// PendingKey lets HandOverPending deliver it later; the generation kept in memory tells PickUpProp
// whether the data are still the same.
void PropManager::RecordPick(const std::string& propID) {
    OrlimGame::SaveBatch batch(Store());
    Picked().PickProp(propID);
    if (auto store = Store()) {
        store->SetString(PendingKey, propID);
        store->SaveDataNow();
    }
    pendingPick = PendingPick{propID, Picked().Generation()};
}

void PropManager::PickUpProp(const OrlimGame::PropGetPickedArgs& args) {
    if (pendingPick && pendingPick->propID == args.propId) {
        // Compared before the reset, which discards the remembered generation.
        const bool stale = pendingPick->generation != Picked().Generation();
        pendingPick.reset();
        if (stale) {
            // The chapter was changed or begun anew while the pick was shown; its own data keep the pending id.
            Engine::Log::Info("the pick of {} belongs to another chapter's data and waits there", args.propId);
            return;
        }
    }
    Deliver(args);
}

void PropManager::HandOverPending() {
    auto store = Store();
    const std::string pending = store ? store->GetString(PendingKey, "") : "";
    if (pending.empty()) {
        return;
    }
    pendingPick.reset();
    // Only the id was stored, so the position is given as zero. Deliver removes the pending key.
    Deliver(OrlimGame::PropGetPickedArgs(glm::vec3(0), pending));
}

void PropManager::Deliver(const OrlimGame::PropGetPickedArgs& args) {
    auto store = Store();
    OrlimGame::SaveBatch batch(store);
    // Repeated here because a prop may arrive without a RecordPick before it.
    Picked().PickProp(args.propId);
    Backpack().AddProp(args.propId);
    // Whichever way the pending prop arrives, it is in the backpack now and must not come again.
    if (store && store->GetString(PendingKey, "") == args.propId) {
        store->DeleteKey(PendingKey);
        store->SaveDataNow();
    }
    Visitor::EventCenter().PostEvent(EventConst::PickUpProp, args);
}

std::shared_ptr<PropVO> PropManager::GetPropInfo(const std::string& propID) const {
    return PropCfg::Instance().GetData(propID);
}

std::vector<std::shared_ptr<PropVO>> PropManager::BackpackProps() const {
    std::vector<std::shared_ptr<PropVO>> list;
    BackpackProps(list);
    return list;
}

// Refills the caller's list in backpack order. Entries without a row are left out, so the list can
// be shorter than BackpackPropCount.
void PropManager::BackpackProps(std::vector<std::shared_ptr<PropVO>>& list) const {
    list.clear();
    for (const PropBackpackVO& entry : Backpack().PropList()) {
        if (auto row = GetPropInfo(entry.propID)) {
            list.push_back(std::move(row));
        } else {
            Engine::Log::Error("the prop {} in the backpack has no row in the prop table", entry.propID);
        }
    }
}

int PropManager::BackpackPropCount() const {
    return Backpack().PropCount();
}

void PropManager::StartPointerTest() {
    if (testing) {
        return;
    }
    if (auto driver = Visitor::Driver()) {
        driver->AddFrameUpdate(pointerTest);
        // Set only once the driver has the update; with no driver, a later HoldProp tries again.
        testing = true;
    }
}

void PropManager::StopPointerTest() {
    if (!testing) {
        return;
    }
    testing = false;
    if (auto driver = Visitor::Driver()) {
        driver->RemoveFrameUpdate(pointerTest);
    }
}

// Runs on each frame while a prop is held. A press on the interface returns early and keeps the
// hold; any other press ends it, whether or not an area took the prop.
void PropManager::PointerTest() {
    Engine::Application* application = Engine::Application::Current();
    Engine::Input* input = application ? application->FindService<Engine::Input>() : nullptr;
    if (!input || !input->GetMouseButtonDown(0)) {
        return;
    }
    const glm::vec2 position = input->MousePosition();
    if (TouchUtility::IsTouchedUI(position)) {
        return;
    }
    auto camera = Visitor::SceneCamera();
    const auto areas = TouchUtility::PickObjectsOfType<PropUseAreaBase>(
        position, camera, OrlimGame::OrlimTool::MaskOfLayerName(UseLayer));
    bool used = false;
    {
        // The use, the flag it sets and whatever opens in answer reach the disk in one write.
        OrlimGame::SaveBatch batch(Store());
        for (const auto& area : areas) {
            if (area && area->TryUseProp()) {
                Visitor::EventCenter().PostEvent(EventConst::UsePropInput,
                                                 OrlimGame::UsePropInputArgs{area->Owner().Position()});
                used = true;
                // One press makes one use: if the second of three areas accepts, the third is not
                // asked.
                break;
            }
        }
    }
    // A press that met no area gives no hint. The hold is checked again because the areas' code
    // ran in between and may have ended it.
    if (!areas.empty() && !used && IsHoldingProp()) {
        const auto& last = areas.back();
        auto hints = HintPool::Instance();
        if (last && hints) {
            const glm::vec3 screen = OrlimGame::OrlimTool::WorldToScreenPos(last->Owner().Position(), camera);
            hints->CreateHintItem_Localization(WrongPropHint, glm::vec3(screen.x, screen.y, 0), true,
                                               Engine::Color(0.996f, 0.976f, 0.89f, 1), false);
        }
    }
    // Also reached after a successful use, so a prop with uses left must be held again. This
    // removes the frame update from within its own call.
    CancelHoldProp();
}

} // namespace Quarrow

namespace OrlimGame {

Quarrow::PropManager& Visitor::PropMgr() {
    return *RunState::Of().Single<Quarrow::PropManager>();
}

} // namespace OrlimGame

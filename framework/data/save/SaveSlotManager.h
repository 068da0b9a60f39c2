#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/data/save/SlotDescriptionData.h"

#include <memory>
#include <string>

namespace OrlimGame {

class BaseSaveData;

/// The named slots of the Default store: saves the current data into a slot, loads a slot back as the current
/// data, deletes and tests slots, and keeps each slot's description in the slot-description store. Slots are off
/// until Init is given that store; made with Engine::Make.
class SaveSlotManager : public Engine::Object {
public:
    using SlotHandle = Engine::Delegate<void(const std::string& slotName)>;
    using ErrorHandle = Engine::Delegate<void(const std::string& slotName, const std::string& reason)>;

    Engine::Chain<const std::string&> OnSlotChangedHandle;
    Engine::Chain<const std::string&> OnSlotSaveSuccessHandle;
    Engine::Chain<const std::string&, const std::string&> OnSlotSaveFailHandle;
    Engine::Chain<const std::string&> OnSlotLoadSuccessHandle;
    Engine::Chain<const std::string&, const std::string&> OnSlotLoadFailHandle;
    Engine::Chain<const std::string&> OnSlotDeleteSuccessHandle;
    Engine::Chain<const std::string&, const std::string&> OnSlotDeleteFailHandle;

    /// Disposes the store held before; registers a new description record with the given one.
    void Init(std::shared_ptr<BaseSaveData> slotDescriptionFile);
    const std::shared_ptr<OrlimGame::SlotDescriptionData>& SlotDescriptionData() const { return _slotDescriptionData; }
    const std::shared_ptr<BaseSaveData>& SlotDescriptionFileData() const { return _slotDescriptionFile; }
    bool IsEnable() const { return _slotDescriptionFile != nullptr; }

    /// While slots are off the slot is still saved or deleted, and no description is kept.
    void SaveSlot(const std::string& slotName, std::shared_ptr<SlotParamData> slotParamData,
                  SlotHandle successHandle = {}, ErrorHandle failHandle = {});
    void LoadSlot(const std::string& slotName, SlotHandle successHandle = {}, ErrorHandle failHandle = {});
    void DeleteSlot(const std::string& slotName, SlotHandle successHandle = {}, ErrorHandle failHandle = {});
    void SlotChanged(const std::string& slotName) { OnSlotChangedHandle(slotName); }
    bool HasSlot(const std::string& slotName);

private:
    std::shared_ptr<BaseSaveData> _slotDescriptionFile;
    std::shared_ptr<OrlimGame::SlotDescriptionData> _slotDescriptionData;
};

} // namespace OrlimGame

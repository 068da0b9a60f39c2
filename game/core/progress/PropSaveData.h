#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/data/save/SubSaveData.h"
#include "game/core/progress/MapSaveData.h"

#include <string>
#include <vector>

namespace Quarrow {

/// Every prop the chapter ever picked, by id, under "Prop_Savedata"; each pick is saved at once.
class PropSaveData : public MapSaveData<PropSaveData, bool> {
public:
    static constexpr const char* Key = "Prop_Savedata";
    PropSaveData() : MapSaveData(Key) {}

    bool HaveProp(const std::string& propID) const;
    void PickProp(const std::string& propID);
    /// Counts the data sets the record has held: a load or a deletion of its store starts a new one.
    int Generation() const { return generation; }

protected:
    void OnLoadAfterHandle(const std::string& slotName) override;
    void OnDataDeletedHandle() override;

private:
    int generation = 0;
};

/// One prop in the backpack and the uses it has had.
struct PropBackpackVO {
    std::string propID;
    int usageCount = 0;

    static void Describe(Engine::TypeBuilder<PropBackpackVO>& type);
};

/// The backpack in the order its props came, under "PropBackpack_Savedata": an addition or a removal is saved at
/// once.
class PropBackpackSaveData : public OrlimGame::SubSaveData<PropBackpackSaveData> {
public:
    static constexpr const char* Key = "PropBackpack_Savedata";

    bool Contains(const std::string& propID) const;
    /// The entry of the prop, or null; it stays valid until the backpack changes.
    PropBackpackVO* Get(const std::string& propID);
    /// Appends the prop with no uses, unless it is there already.
    void AddProp(const std::string& propID);
    /// Removes the first entry of the prop, when there is one.
    void RemoveProp(const std::string& propID);
    /// One more use of the prop, saved at once, when it is there.
    void UseProp(const std::string& propID);
    int PropCount() const { return static_cast<int>(_data.size()); }
    const std::vector<PropBackpackVO>& PropList() const { return _data; }

protected:
    void OnLoadAfterHandle(const std::string& slotName) override;
    void OnSaveBeforeHandle(const std::string& slotName) override;
    void OnDataDeletedHandle() override;

private:
    std::vector<PropBackpackVO> _data;
};

} // namespace Quarrow

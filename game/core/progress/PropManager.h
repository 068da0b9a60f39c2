#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/EventArgs.h"
#include "game/core/progress/PropCfg.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarrow {

/// The props of the chapter being played: the backpack, the one prop held while the player aims it at the scene,
/// the test of the use areas under the pointer while one is held, and the uses that spend a prop.
class PropManager {
public:
    /// The Default key of a prop picked in the scene that has not yet reached the backpack.
    static constexpr const char* PendingKey = "Prop_Pending";
    /// The physics layer of the use areas, and the hint's text id when every area under the pointer refuses.
    static constexpr const char* UseLayer = "PropUse";
    static constexpr const char* WrongPropHint = "3300";

    /// True from the start of a scene pick-up until its card has reached the prop bar; pick-ups wait while it is.
    bool HasPropPickUp = false;

    PropManager();
    ~PropManager();
    PropManager(const PropManager&) = delete;
    PropManager& operator=(const PropManager&) = delete;

    bool IsHoldingProp() const { return !_holdingPropID.empty(); }
    const std::string& HoldingPropID() const { return _holdingPropID; }
    /// Holds a prop of the backpack and tests the pointer every frame from now on; a prop not there is logged.
    void HoldProp(const std::string& propID);
    void CancelHoldProp();

    bool ContainsPropInBackpack(const std::string& propID) const;
    /// True when the prop is the one held and in the backpack, once one use of it is counted.
    bool TryUseProp(const std::string& propID);
    /// Counts one use; true when that use spent the prop and took it out of the backpack.
    bool UseProp(const std::string& propID);
    bool HavePickedProp(const std::string& propID) const;

    /// A scene pick-up: the prop is recorded as picked and as pending, in one write, until its hand-over.
    void RecordPick(const std::string& propID);
    /// Records the prop as picked, puts it in the backpack and announces it, in one write. The hand-over of a
    /// pending pick clears the pending id; one whose chapter's data were replaced since the pick is dropped, and
    /// is handed over when that chapter is played again.
    void PickUpProp(const OrlimGame::PropGetPickedArgs& args);
    /// Hands over the prop still pending in the chapter's data, at the zero position.
    void HandOverPending();

    /// The table's row of the prop; null for an id without a row.
    std::shared_ptr<PropVO> GetPropInfo(const std::string& propID) const;
    std::vector<std::shared_ptr<PropVO>> BackpackProps() const;
    /// Clears the list and fills it with the rows of the backpack, in backpack order.
    void BackpackProps(std::vector<std::shared_ptr<PropVO>>& list) const;
    int BackpackPropCount() const;

private:
    struct PendingPick {
        std::string propID;
        int generation = 0;
    };

    void Deliver(const OrlimGame::PropGetPickedArgs& args);
    void StartPointerTest();
    void StopPointerTest();
    void PointerTest();

    std::string _holdingPropID;
    bool testing = false;
    /// The frame hub's entry for the pointer test; removed by this same copy.
    Engine::Delegate<void()> pointerTest;
    /// The pick of this run whose hand-over is awaited, with the data set it was made in.
    std::optional<PendingPick> pendingPick;
};

} // namespace Quarrow

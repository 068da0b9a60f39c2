#pragma once

#include "game/interface/screens/ViewBase.h"

#include <memory>

namespace Quarrow {

class PropBarLogic;
class PropPopGroupLogic;

/// The tutorial's view: the prop bar and its description bubbles over the tutorial's scene.
class TeachView : public ViewBase {
public:
    static std::shared_ptr<TeachView> Instance();

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;
    void OnShowed() override;
    void OnClosed() override;

private:
    std::shared_ptr<PropBarLogic> _barLogic;
    std::shared_ptr<PropPopGroupLogic> _propPopLogic;
};

} // namespace Quarrow

#pragma once

#include "game/interface/windows/WindowBase.h"

#include <memory>

namespace Quarrow {

/// A cover without the backdrop that scripted moments open and close around themselves; its template decides
/// what it shows and that it catches touches.
class MaskWindow : public WindowBase {
public:
    static std::shared_ptr<MaskWindow> Instance();

protected:
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;
    void OnClosed() override;
};

} // namespace Quarrow

/*
 * Ties the prop bar and the prop pop group to the life of the tutorial view. OnInitialize creates
 * both logics on parts of the template, and the later callbacks pass showing, closing and
 * destruction on to them.
 */
#include "game/interface/screens/TeachView.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "game/interface/widgets/PropBarLogic.h"
#include "game/interface/widgets/PropPopGroupLogic.h"

namespace Quarrow {

std::shared_ptr<TeachView> TeachView::Instance() {
    return OrlimGame::Visitor::Logic()->Singleton<TeachView>("UI/TeachView", false, {});
}

void TeachView::OnInitialize() {
    ViewBase::OnInitialize();
    auto parts = GetComponent<OrlimGame::ReferenceCollector>();
    // Without a collector both logics stay null, which is why the later callbacks test them before
    // use.
    if (!parts) {
        return;
    }
    if (auto area = parts->Get<Engine::SceneObject>("PropArea")) {
        _barLogic = OrlimGame::Visitor::Logic()->Instance<PropBarLogic>(area);
    }
    if (auto group = parts->Get<Engine::SceneObject>("propPopGroup")) {
        _propPopLogic = OrlimGame::Visitor::Logic()->Instance<PropPopGroupLogic>(group);
    }
}

void TeachView::OnDestroy() {
    ViewBase::OnDestroy();
    if (_propPopLogic) {
        _propPopLogic->Destroy();
    }
}

void TeachView::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    ViewBase::OnShowing(param);
    if (_barLogic) {
        // Init comes in OnShowing so that the bar is set up before OnShowed enables it.
        _barLogic->Init();
    }
}

void TeachView::OnShowed() {
    ViewBase::OnShowed();
    if (_barLogic) {
        _barLogic->Enable();
    }
}

void TeachView::OnClosed() {
    ViewBase::OnClosed();
    if (_barLogic) {
        // Pairs with the Enable in OnShowed.
        _barLogic->Disable();
    }
}

} // namespace Quarrow

/*
 * On start, turns off vertical sync and sets the frame rate target to the screen's refresh rate,
 * read once; without a FramePace service it changes nothing.
 */
#include "game/interface/widgets/feedback/FPSMgr.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/FramePace.h"

namespace Quarrow {

void FPSMgr::OnStart() {
    BaseObject::OnStart();
    if (auto* pace = Engine::Application::Current()->FindService<Engine::FramePace>()) {
        pace->SetVSyncCount(0);
        pace->SetTargetFrameRate(pace->ScreenRefreshRate());
    }
}

void FPSMgr::Describe(Engine::TypeBuilder<FPSMgr>& type) {
    type.Base<OrlimGame::BaseObject>();
}

} // namespace Quarrow

#include "framework/interaction/actions/DelayAction.h"

#include "engine/core/Log.h"

namespace OrlimGame {

void DelayAction::OnStartImplement() {
    Delay(delayTime, [this] { FinishCallBack(); });
}

void LogAction::OnStartImplement() {
    switch (errorType) {
    case ErrorType::Log: Engine::Log::Info("{}", log); break;
    case ErrorType::Warning: Engine::Log::Warning("{}", log); break;
    case ErrorType::Error: Engine::Log::Error("{}", log); break;
    }
    FinishCallBack();
}

} // namespace OrlimGame

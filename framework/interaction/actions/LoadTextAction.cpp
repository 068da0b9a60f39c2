#include "framework/interaction/actions/LoadTextAction.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "framework/core/DriverManager.h"

namespace OrlimGame {

void LoadTextAction::OnStartImplement() {
    if (auto hub = DriverManager::Instance()) {
        cacheRoutine = hub->StartOneRoutine(Work());
    }
}

Engine::Task<> LoadTextAction::Work() {
    Engine::HttpRequest request;
    request.address = url;
    auto call = Engine::Service<Engine::Http>().Send(std::move(request));
    co_await call->Done();
    const Engine::HttpResponse& response = call->Response();
    if (response.error.empty()) {
        text = response.body;
        FinishCallBack();
    } else {
        text.clear();
        const std::string error = response.error;
        FailCallBack(error);
        Engine::Log::Info("加载错误:{}", error);
    }
}

void LoadTextAction::OnDisposeHandle() {
    if (cacheRoutine) {
        if (auto hub = DriverManager::Instance()) {
            hub->StopOneRoutine(cacheRoutine);
        }
        cacheRoutine = {};
    }
}

} // namespace OrlimGame

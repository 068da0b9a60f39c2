#pragma once

#include "engine/core/TaskScheduler.h"
#include "framework/interaction/actions/NodeAction.h"

#include <string>

namespace OrlimGame {

/// Downloads a text by address; completes with it, or fails with the transport's error.
class LoadTextAction : public NodeAction {
public:
    explicit LoadTextAction(std::string url) : url(std::move(url)) {}
    const std::string& TextValue() const { return text; }

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override;

private:
    Engine::Task<> Work();

    std::string url;
    std::string text;
    Engine::Routine cacheRoutine;
};

} // namespace OrlimGame

#pragma once

#include "framework/interaction/actions/NodeAction.h"

namespace OrlimGame {

/// Completes after a number of seconds of game time, never inside its start.
class DelayAction : public NodeAction {
public:
    explicit DelayAction(float delayTime) : delayTime(delayTime) {}

protected:
    void OnStartImplement() override;

private:
    float delayTime;
};

/// Writes one log line, then completes.
class LogAction : public NodeAction {
public:
    enum class ErrorType { Log = 0, Warning = 1, Error = 2 };
    LogAction(std::string log, ErrorType errorType) : log(std::move(log)), errorType(errorType) {}

protected:
    void OnStartImplement() override;

private:
    std::string log;
    ErrorType errorType;
};

} // namespace OrlimGame

#pragma once

namespace Quarrow {

/// The base of an undoable step.
class Command {
public:
    virtual ~Command() = default;
    bool IsComplete() const { return isComplete; }
    virtual void Execute() = 0;
    virtual void UnExecute() = 0;

protected:
    bool isComplete = false;
};

} // namespace Quarrow

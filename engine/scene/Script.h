#pragma once

#include "engine/core/TaskScheduler.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// A component with behaviour of its own: routines that end when it goes off, and timed calls by name that go on
/// while it is inactive and die with it.
class Script : public Component {
public:
    /// Runs the task at once up to its first wait; it ends when this script goes off or is destroyed.
    Routine StartRoutine(Task<> task);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();

    /// Calls the described method `method` after `delay` seconds, then every `repeat` seconds when that is above 0.
    void Invoke(const std::string& method, float delay, float repeat = 0);
    /// The same with a callable, cancelled by the same name.
    void InvokeLater(const std::string& name, float delay, std::function<void()> call, float repeat = 0);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    static void Describe(TypeBuilder<Script>& type);

protected:
    void Stopped() override;

private:
    struct TimedCall {
        std::string name;
        Routine routine;
    };

    TaskScheduler& Scheduler() const;
    bool On() const;
    std::vector<Routine> routines;
    std::vector<TimedCall> timedCalls;
};

} // namespace Engine

#pragma once

namespace OrlimGame {

/// Counts enters against exits, never below zero: whether anything is still inside.
class OrlimCounter {
public:
    void EnterOnce() { ++_counter; }
    void ExitOnce() {
        if (_counter > 0) {
            --_counter;
        }
    }
    bool HasCounter() const { return _counter > 0; }

private:
    int _counter = 0;
};

} // namespace OrlimGame

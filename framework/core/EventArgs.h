#pragma once

#include <glm/glm.hpp>

#include <string>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace OrlimGame {

// The records that the game's events carry, beside the event names.

/// A time of the game's clock.
struct ClockTime {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const ClockTime&) const = default;
    static void Describe(Engine::TypeBuilder<ClockTime>& type);
};

/// A prop was picked up: where the picked object was in the world, and the prop's id.
struct PropGetPickedArgs {
    glm::vec3 pos{0};
    std::string propId;

    PropGetPickedArgs() = default;
    PropGetPickedArgs(glm::vec3 pos, std::string propId) : pos(pos), propId(std::move(propId)) {}
    static void Describe(Engine::TypeBuilder<PropGetPickedArgs>& type);
};

/// A piece of a puzzle was dragged: the puzzle and the piece's place in it.
struct PuzzleDragArgs {
    std::string puzzleID;
    int index = 0;

    static void Describe(Engine::TypeBuilder<PuzzleDragArgs>& type);
};

/// A held prop was used on an area: where the area is in the world.
struct UsePropInputArgs {
    glm::vec3 useAreaPosition{0};

    static void Describe(Engine::TypeBuilder<UsePropInputArgs>& type);
};

} // namespace OrlimGame

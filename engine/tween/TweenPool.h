#pragma once

#include "engine/tween/TweenRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Detail {

/// The records of a manager in chunks that never move, so a record stays where it is while the callbacks it
/// runs make new tweens.
class TweenPool {
public:
    static constexpr uint32_t ChunkSize = 256;

    TweenRecord& operator[](uint32_t index) { return (*chunks[index / ChunkSize])[index % ChunkSize]; }
    const TweenRecord& operator[](uint32_t index) const { return (*chunks[index / ChunkSize])[index % ChunkSize]; }
    uint32_t Size() const { return size; }
    uint32_t Capacity() const { return static_cast<uint32_t>(chunks.size()) * ChunkSize; }

    /// A new record at the end, default made.
    uint32_t Add() {
        if (size == Capacity()) {
            chunks.push_back(std::make_unique<std::array<TweenRecord, ChunkSize>>());
        }
        return size++;
    }

private:
    std::vector<std::unique_ptr<std::array<TweenRecord, ChunkSize>>> chunks;
    uint32_t size = 0;
};

} // namespace Engine::Detail

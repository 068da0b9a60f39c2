#pragma once

#include <cstdint>

/// Flags in a 32-bit state, numbered from 1: the flag at position p is bit p - 1. Shift counts wrap at 32, so
/// position 33 acts as position 1.
namespace OrlimGame::OrlimTool {

namespace Detail {
inline uint32_t Bit(int shift) {
    return 1u << (static_cast<unsigned>(shift) & 31u);
}
} // namespace Detail

inline bool BitCheck(int32_t state, int position) {
    return (static_cast<uint32_t>(state) & Detail::Bit(position - 1)) != 0;
}
inline int32_t BitAdd(int32_t state, int position) {
    return static_cast<int32_t>(static_cast<uint32_t>(state) | Detail::Bit(position - 1));
}
inline int32_t BitDel(int32_t state, int position) {
    return static_cast<int32_t>(static_cast<uint32_t>(state) & ~Detail::Bit(position - 1));
}
/// Bit `value` itself, for enumerations numbered from 0.
inline bool IsEnumValueInMask(int32_t mask, int value) {
    return (static_cast<uint32_t>(mask) & Detail::Bit(value)) != 0;
}
/// Every bit of the value is set in the mask; true for 0.
inline bool IsValueInMask(int32_t mask, int32_t value) {
    return (static_cast<uint32_t>(value) & ~static_cast<uint32_t>(mask)) == 0;
}

} // namespace OrlimGame::OrlimTool

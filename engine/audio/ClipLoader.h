#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Resources;

/// A clip's samples as read from its file: 16-bit, interleaved.
struct DecodedClip {
    std::vector<int16_t> samples;
    int channels = 0;
    int sampleRate = 0;
    std::filesystem::path file;
};

/// Reads a WAV, OGG or FLAC file. Nothing, with `error` set, when it is damaged, empty, or has more than two
/// channels. Touches nothing shared, so it runs on the worker thread.
std::optional<DecodedClip> DecodeClip(const std::filesystem::path& file, std::string& error);

/// Why samples can't make a clip, or empty when they can.
std::string CheckClipSamples(size_t count, int channels, int sampleRate);

/// Lets the pack load `.wav`, `.ogg` and `.flac` files as AudioClip: decoded on the worker thread, handed to the
/// sound library on the main thread when an Audio service runs.
void RegisterAudioLoader(Resources& resources);

} // namespace Engine

#pragma once

#include "engine/core/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AudioBuffer;
struct AudioClipAccess;

/// A sound loaded from the pack: 16-bit samples, mono or stereo. Its samples move into the sound library when it is
/// loaded with an Audio service running, or when first played; they can be unloaded and are read again from the
/// file when it next plays.
class AudioClip final : public Asset {
public:
    /// A clip from interleaved samples; `file` is where they can be read again after an unload. Null, logged, when
    /// the samples can't make a clip.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::filesystem::path file = {});

    /// The last part of its path: a file name without extension. A music clip's name is its audio id.
    std::string Name() const;
    /// Seconds, at a pitch of 1.
    float Length() const { return static_cast<float>(Seconds()); }
    double Seconds() const { return static_cast<double>(frames) / sampleRate; }
    int64_t Frames() const { return frames; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

    /// True while its samples are in memory or in the sound library.
    bool IsLoaded() const;
    /// Frees its samples; sources that play it now go on to their end. Does nothing for a clip without a file.
    void UnloadData();
    /// Reads its samples again after an unload; false, logged, when the file can't be read any more.
    bool LoadData();

    /// Its path in the pack, or its file, for log lines.
    std::string Label() const override;

private:
    friend struct AudioClipAccess;

    std::vector<int16_t> samples;
    std::shared_ptr<AudioBuffer> buffer;
    std::filesystem::path file;
    int64_t frames = 0;
    int channels = 0;
    int sampleRate = 0;
};

} // namespace Engine

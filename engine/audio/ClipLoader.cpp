/*
 * Turns a sound file into an AudioClip in two stages. DecodeClip opens the file, vets the length,
 * channels and rate its header claims, and only then allocates and fills the 16-bit samples.
 * RegisterAudioLoader wraps that as the decode step and adds a finish step, which moves the
 * samples into a clip and passes it to the Audio service if one runs. Either step reports failure
 * as null.
 */
#include "engine/audio/ClipLoader.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace Engine {
namespace {

// The sound library takes a buffer's size in bytes as an int.
constexpr size_t maximumSamples = static_cast<size_t>(INT_MAX) / sizeof(int16_t);

constexpr size_t chunkFrames = 4096;

int16_t ToSample(float value) {
    // Written as a negation so that NaN, which fails every comparison, lands here too. NaN is not
    // below 0 either, so it becomes silence, while -1 and anything lower become -32767.
    if (!(value > -1.0f)) {
        return value < 0 ? -32767 : 0;
    }
    return static_cast<int16_t>(std::lrint(std::min(value, 1.0f) * 32767.0f));
}

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

} // namespace

// The channel test must come first: it keeps a zero out of the remainder taken further down.
std::string CheckClipSamples(size_t count, int channels, int sampleRate) {
    if (channels < 1 || channels > 2) {
        return fmt::format("it has {} channels; a clip is mono or stereo", channels);
    }
    if (sampleRate <= 0) {
        return fmt::format("its sample rate {} is not a rate", sampleRate);
    }
    if (count == 0) {
        return "it holds no sound";
    }
    if (count % static_cast<size_t>(channels) != 0) {
        return "its samples don't fill its last frame";
    }
    if (count > maximumSamples) {
        return "it is too long to be played";
    }
    return {};
}

std::optional<DecodedClip> DecodeClip(const std::filesystem::path& file, std::string& error) {
    SF_INFO info{};
    SoundFile handle(sf_open(file.c_str(), SFM_READ, &info));
    if (!handle) {
        error = sf_strerror(nullptr);
        return std::nullopt;
    }
    // Checked before anything is allocated: a damaged header may claim any length.
    const size_t claimed = info.frames > 0 ? static_cast<size_t>(info.frames) : 0;
    // Dividing the limit, not multiplying the claim, keeps a huge frame count from overflowing: in
    // stereo, more than 536870911 frames are refused. A channel count of zero or less skips the
    // division and is refused by CheckClipSamples just below.
    if (info.channels > 0 && claimed > maximumSamples / static_cast<size_t>(info.channels)) {
        error = "it is too long to be played";
        return std::nullopt;
    }
    error = CheckClipSamples(claimed * static_cast<size_t>(std::max(info.channels, 1)), info.channels, info.samplerate);
    if (!error.empty()) {
        return std::nullopt;
    }
    DecodedClip decoded;
    decoded.channels = info.channels;
    decoded.sampleRate = info.samplerate;
    decoded.file = file;
    decoded.samples.resize(claimed * static_cast<size_t>(info.channels));
    // Read as floats in the range -1 to 1 whatever the file stores, then made 16-bit here: the library's own
    // conversion cuts stored floats to -1, 0 and 1, and its scaling option stretches every file to full scale.
    std::vector<float> chunk(chunkFrames * static_cast<size_t>(info.channels));
    sf_count_t read = 0;
    while (read < info.frames) {
        // A mono file of 10000 frames is read in steps of 4096, 4096 and 1808.
        const sf_count_t wanted = std::min<sf_count_t>(chunkFrames, info.frames - read);
        const sf_count_t got = sf_readf_float(handle.get(), chunk.data(), wanted);
        const size_t offset = static_cast<size_t>(read) * static_cast<size_t>(info.channels);
        const size_t count = static_cast<size_t>(got) * static_cast<size_t>(info.channels);
        for (size_t i = 0; i < count; ++i) {
            decoded.samples[offset + i] = ToSample(chunk[i]);
        }
        read += got;
        // A short read means the data ended early or failed; the two tests after the loop tell
        // which, the library's own error first.
        if (got < wanted) {
            break;
        }
    }
    if (sf_error(handle.get()) != SF_ERR_NO_ERROR) {
        error = sf_strerror(handle.get());
        return std::nullopt;
    }
    if (read != info.frames) {
        error = fmt::format("it ends after {} of its {} frames", read, info.frames);
        return std::nullopt;
    }
    return decoded;
}

void RegisterAudioLoader(Resources& resources) {
    AssetLoader loader;
    loader.extensions = {".wav", ".ogg", ".flac"};
    loader.decode = [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
        auto decoded = DecodeClip(file, error);
        return decoded ? std::make_shared<DecodedClip>(std::move(*decoded)) : nullptr;
    };
    loader.finish = [](std::shared_ptr<void> decoded, const std::string& path) -> std::shared_ptr<Asset> {
        // The samples are moved out, so a decoded clip can be finished only once.
        auto& clip = *std::static_pointer_cast<DecodedClip>(decoded);
        auto made = AudioClip::FromSamples(std::move(clip.samples), clip.channels, clip.sampleRate, clip.file);
        if (!made) {
            return nullptr;
        }
        made->SetPath(path);
        Audio* audio = Audio::OfRunningApplication();
        // With no Audio service the clip is returned unprepared; with one, a clip it can't prepare
        // counts as failed.
        return !audio || audio->PrepareClip(*made) ? made : nullptr;
    };
    resources.RegisterLoader<AudioClip>(std::move(loader));
}

} // namespace Engine

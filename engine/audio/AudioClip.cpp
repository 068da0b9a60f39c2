/*
 * Keeps a clip's samples in memory, in a buffer of the sound library, or in both. FromSamples
 * fills the memory side, AudioClipAccess::Buffer copies it into a buffer on a given output, and
 * UnloadData lets go of both. A clip with a file gives up its memory copy once the buffer exists,
 * and LoadData fills it again when needed. A clip without a file keeps its samples as long as it
 * lives, because nothing could bring them back.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLoader.h"
#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::filesystem::path file) {
    if (std::string error = CheckClipSamples(samples.size(), channels, sampleRate); !error.empty()) {
        Log::Error("{}: {}", file.empty() ? std::string("a clip made in memory") : file.string(), error);
        return nullptr;
    }
    auto clip = Make<AudioClip>();
    // 88,200 samples in two channels make 44,100 frames. The count is stored apart from the
    // samples, so the clip's length stays known after they are freed.
    clip->frames = static_cast<int64_t>(samples.size() / static_cast<size_t>(channels));
    clip->channels = channels;
    clip->sampleRate = sampleRate;
    clip->samples = std::move(samples);
    clip->file = std::move(file);
    return clip;
}

std::string AudioClip::Name() const {
    const std::string& path = Path();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AudioClip::Label() const {
    if (!Path().empty()) {
        return Path();
    }
    return file.empty() ? std::string("a clip made in memory") : file.string();
}

bool AudioClip::IsLoaded() const {
    return buffer || !samples.empty();
}

void AudioClip::UnloadData() {
    if (file.empty()) {
        return;
    }
    // Swapping with an empty vector gives the memory back, where clear() could keep the capacity.
    // Voices hold their own reference to the buffer, so the reset below doesn't cut them off.
    std::vector<int16_t>().swap(samples);
    buffer.reset();
}

bool AudioClip::LoadData() {
    if (IsLoaded()) {
        return true;
    }
    if (file.empty()) {
        Log::Error("{}: its samples are gone and it has no file to read them from", Label());
        return false;
    }
    std::string error;
    auto decoded = DecodeClip(file, error);
    if (!decoded) {
        Log::Error("{}: {} can't be read again: {}", Label(), file.string(), error);
        return false;
    }
    // The file may have changed since it was first read; the clip takes it as it is now.
    channels = decoded->channels;
    sampleRate = decoded->sampleRate;
    frames = static_cast<int64_t>(decoded->samples.size() / static_cast<size_t>(channels));
    samples = std::move(decoded->samples);
    return true;
}

std::shared_ptr<AudioBuffer> AudioClipAccess::Buffer(AudioClip& clip, const std::shared_ptr<AudioDevice>& device,
                                                     bool& made) {
    made = false;
    if (clip.buffer && clip.buffer->device == device) {
        return clip.buffer;
    }
    if (clip.samples.empty()) {
        // A buffer on another output can't serve this one: the samples come from the file again.
        clip.buffer.reset();
        // The reset above has to come first: LoadData returns true at once while IsLoaded still
        // finds a buffer, and the samples would then be empty below.
        if (!clip.LoadData()) {
            return nullptr;
        }
    }
    std::string error;
    auto buffer =
        AudioBuffer::Make(device, clip.samples.data(), clip.samples.size(), clip.channels, clip.sampleRate, error);
    if (!buffer) {
        Log::Error("{}: {}", clip.Label(), error);
        return nullptr;
    }
    clip.buffer = buffer;
    made = true;
    // The library holds a copy now; a clip with a file can read its samples again should it need them.
    if (!clip.file.empty()) {
        std::vector<int16_t>().swap(clip.samples);
    }
    return buffer;
}

void AudioClipAccess::Release(AudioClip& clip, const AudioDevice& device) {
    if (clip.buffer && clip.buffer->device.get() == &device) {
        clip.buffer.reset();
    }
}

} // namespace Engine

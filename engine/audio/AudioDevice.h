#pragma once

// The sound library's side of the audio types. Included only by this folder's sources: nothing outside sees it.

#include "engine/audio/AudioSource.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <string>

namespace Engine {

class AudioClip;

/// An open output with its one context. Buffers and voices hold it, so that it closes only after the last of them.
struct AudioDevice {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    /// Rendered into memory by Render rather than played by a sound card.
    bool loopback = false;
    int sampleRate = 0;

    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The system's default output; null, with `error` set, when none opens.
    static std::shared_ptr<AudioDevice> OpenCard(std::string& error);
    /// An output that renders stereo floats into memory at `sampleRate`; null, with `error` set, when it can't.
    static std::shared_ptr<AudioDevice> OpenLoopback(int sampleRate, std::string& error);

    /// Renders `frames` frames of interleaved stereo into `out`; only for a loopback device.
    void Render(float* out, int frames) const;
    /// Where positioned sounds are heard from, in world coordinates.
    void SetListenerPosition(const glm::vec3& position) const;
};

/// Makes a device's context the current one for the length of a scope, and puts the previous one back after. The
/// library has one current context for the whole process; each run has one device, so this rarely switches.
class ContextScope {
public:
    explicit ContextScope(const AudioDevice& device);
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ALCcontext* previous;
    bool switched;
};

/// One clip's samples in the library.
struct AudioBuffer {
    std::shared_ptr<AudioDevice> device;
    ALuint id = 0;

    AudioBuffer() = default;
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;
    ~AudioBuffer();

    /// A buffer holding 16-bit interleaved samples; null, with `error` set, when the library refuses them.
    static std::shared_ptr<AudioBuffer> Make(const std::shared_ptr<AudioDevice>& device, const int16_t* samples,
                                             size_t count, int channels, int sampleRate, std::string& error);
};

/// One sounding clip: a library source with the clip's buffer attached. Deleting it stops the sound.
struct AudioVoice {
    std::shared_ptr<AudioDevice> device;
    std::shared_ptr<AudioBuffer> buffer;
    ALuint id = 0;

    AudioVoice() = default;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    /// A voice for `buffer`; null, with `error` set, when the library has no source left to give.
    static std::shared_ptr<AudioVoice> Make(const std::shared_ptr<AudioBuffer>& buffer, std::string& error);

    void SetGain(float gain) const;
    void SetPitch(float pitch) const;
    void SetLooping(bool looping) const;
    void SetOffset(double seconds) const;
    /// Heard at `position` in the world, or, when not spatial, beside the listener and never attenuated.
    void SetPlace(bool spatial, const glm::vec3& position) const;
    void Play() const;
    void Pause() const;
    AudioVoiceState Read() const;
};

/// The audio types' way into a clip's private parts.
struct AudioClipAccess {
    /// The clip's buffer on `device`, made from its samples (read again from its file if they were unloaded);
    /// null, logged, when it can't be had. `made` tells whether it was made by this call.
    static std::shared_ptr<AudioBuffer> Buffer(AudioClip& clip, const std::shared_ptr<AudioDevice>& device, bool& made);
    /// Lets go of the clip's buffer when it lies on `device`, so that the output can close.
    static void Release(AudioClip& clip, const AudioDevice& device);
};

} // namespace Engine

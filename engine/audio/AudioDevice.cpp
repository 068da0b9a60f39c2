/*
 * Wraps OpenAL outputs, buffers and sources in types that free them on destruction. A device is
 * opened first, a buffer is made on it from samples, and a voice is made from the buffer; each
 * holds what it was made from, so they are torn down in the reverse order. OpenAL calls act on the
 * process's current context, so the methods of buffers and voices enter a ContextScope first. The
 * Make functions clear the library's stored error before they start, so that a failure they report
 * is their own.
 */
#include "engine/audio/AudioDevice.h"

#include <fmt/core.h>

#include <climits>

namespace Engine {
namespace {

// Positioned sounds fade with distance from one world unit out, and no further than this.
constexpr float referenceDistance = 1;
constexpr float maximumDistance = 500;

std::string AlErrorText(ALenum error) {
    switch (error) {
    case AL_INVALID_NAME: return "invalid name";
    case AL_INVALID_ENUM: return "invalid enumeration";
    case AL_INVALID_VALUE: return "invalid value";
    case AL_INVALID_OPERATION: return "invalid operation";
    case AL_OUT_OF_MEMORY: return "out of memory";
    default: return fmt::format("error {:#x}", error);
    }
}

// The library keeps the last error until it is asked; asking first clears what earlier calls left.
void ClearAlError() {
    alGetError();
}

// The scene's z grows away from the viewer; the library's listener looks down its negative z.
ALfloat LibraryZ(float z) {
    return -z;
}

std::shared_ptr<AudioDevice> MakeContext(ALCdevice* opened, bool loopback, const ALCint* attributes,
                                         std::string& error) {
    auto device = std::make_shared<AudioDevice>();
    device->device = opened;
    device->loopback = loopback;
    device->context = alcCreateContext(opened, attributes);
    // From here on the device object owns `opened`, so returning null also destroys the context,
    // if there is one, and closes the output. Callers must not close it again.
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        error = "its context can't be made";
        return nullptr;
    }
    ALCint frequency = 0;
    // The rate is read back because the output may run at another one than was asked for.
    alcGetIntegerv(opened, ALC_FREQUENCY, 1, &frequency);
    device->sampleRate = frequency;
    // With the library's default rolloff, gain is the reference distance divided by the distance,
    // held between the two limits: full up to 1 unit, a quarter at 4, and 1/500 from 500 on.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return device;
}

} // namespace

AudioDevice::~AudioDevice() {
    if (context) {
        // The order matters: a context should not be current when it is destroyed, and a device
        // can't be closed while it still has a context.
        if (alcGetCurrentContext() == context) {
            alcMakeContextCurrent(nullptr);
        }
        alcDestroyContext(context);
    }
    if (device) {
        alcCloseDevice(device);
    }
}

std::shared_ptr<AudioDevice> AudioDevice::OpenCard(std::string& error) {
    ALCdevice* opened = alcOpenDevice(nullptr);
    if (!opened) {
        error = "no sound card answers";
        return nullptr;
    }
    return MakeContext(opened, false, nullptr, error);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate, std::string& error) {
    // The loopback functions belong to an extension, so its presence is checked before any of them
    // is called.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "the sound library can't render into memory";
        return nullptr;
    }
    ALCdevice* opened = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!opened) {
        error = "the sound library can't open an output in memory";
        return nullptr;
    }
    if (!alcIsRenderFormatSupportedSOFT(opened, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        // No AudioDevice owns the output yet, so it has to be closed by hand on this path.
        alcCloseDevice(opened);
        error = fmt::format("the sound library can't render stereo at {} Hz into memory", sampleRate);
        return nullptr;
    }
    // A list of name and value pairs, ended by the single 0.
    const ALCint attributes[] = {
        ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    return MakeContext(opened, true, attributes, error);
}

void AudioDevice::Render(float* out, int frames) const {
    // `out` needs room for two floats a frame: 512 frames write 1,024. The call names its device,
    // so no context has to be current.
    alcRenderSamplesSOFT(device, out, frames);
}

void AudioDevice::SetListenerPosition(const glm::vec3& position) const {
    ContextScope scope(*this);
    alListener3f(AL_POSITION, position.x, position.y, LibraryZ(position.z));
}

ContextScope::ContextScope(const AudioDevice& device)
    : previous(alcGetCurrentContext()), switched(previous != device.context) {
    // Scopes can nest: an inner one for the same device finds its context current and does
    // nothing, leaving the outer one to restore the previous context.
    if (switched) {
        alcMakeContextCurrent(device.context);
    }
}

ContextScope::~ContextScope() {
    if (switched) {
        alcMakeContextCurrent(previous);
    }
}

AudioBuffer::~AudioBuffer() {
    if (id) {
        ContextScope scope(*device);
        alDeleteBuffers(1, &id);
    }
}

std::shared_ptr<AudioBuffer> AudioBuffer::Make(const std::shared_ptr<AudioDevice>& device, const int16_t* samples,
                                               size_t count, int channels, int sampleRate, std::string& error) {
    // The library takes the size in bytes as a signed int, so 1,073,741,823 samples are the most
    // that fit; one more would overflow the cast below.
    if (count * sizeof(int16_t) > static_cast<size_t>(INT_MAX)) {
        error = "it is too long for the sound library";
        return nullptr;
    }
    ContextScope scope(*device);
    ClearAlError();
    auto buffer = std::make_shared<AudioBuffer>();
    buffer->device = device;
    alGenBuffers(1, &buffer->id);
    if (ALenum failure = alGetError(); failure != AL_NO_ERROR) {
        // An id of 0 tells the destructor that there is nothing to delete.
        buffer->id = 0;
        error = "the sound library gives no buffer: " + AlErrorText(failure);
        return nullptr;
    }
    // The library copies the samples during this call, so the caller may free them afterwards.
    alBufferData(buffer->id, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                 static_cast<ALsizei>(count * sizeof(int16_t)), sampleRate);
    if (ALenum failure = alGetError(); failure != AL_NO_ERROR) {
        error = "the sound library refuses its samples: " + AlErrorText(failure);
        // The buffer already has an id here, and its destructor deletes it on the way out.
        return nullptr;
    }
    return buffer;
}

AudioVoice::~AudioVoice() {
    if (id) {
        ContextScope scope(*device);
        // The source goes before the `buffer` member is released, because the library refuses to
        // delete a buffer that is still attached to a source.
        alDeleteSources(1, &id);
    }
}

std::shared_ptr<AudioVoice> AudioVoice::Make(const std::shared_ptr<AudioBuffer>& buffer, std::string& error) {
    ContextScope scope(*buffer->device);
    ClearAlError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (ALenum failure = alGetError(); failure != AL_NO_ERROR) {
        error = "the sound library has no source left: " + AlErrorText(failure);
        return nullptr;
    }
    auto voice = std::make_shared<AudioVoice>();
    voice->device = buffer->device;
    voice->buffer = buffer;
    voice->id = id;
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer->id));
    alSourcef(id, AL_REFERENCE_DISTANCE, referenceDistance);
    alSourcef(id, AL_MAX_DISTANCE, maximumDistance);
    return voice;
}

void AudioVoice::SetGain(float gain) const {
    ContextScope scope(*device);
    alSourcef(id, AL_GAIN, gain);
}

void AudioVoice::SetPitch(float pitch) const {
    ContextScope scope(*device);
    alSourcef(id, AL_PITCH, pitch);
}

void AudioVoice::SetLooping(bool looping) const {
    ContextScope scope(*device);
    alSourcei(id, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioVoice::SetOffset(double seconds) const {
    ContextScope scope(*device);
    alSourcef(id, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
}

void AudioVoice::SetPlace(bool spatial, const glm::vec3& position) const {
    ContextScope scope(*device);
    // A relative position is measured from the listener, so zero puts the sound at the listener
    // itself. That is inside the reference distance, which leaves the gain untouched.
    alSourcei(id, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    if (spatial) {
        alSource3f(id, AL_POSITION, position.x, position.y, LibraryZ(position.z));
    } else {
        alSource3f(id, AL_POSITION, 0, 0, 0);
    }
}

void AudioVoice::Play() const {
    ContextScope scope(*device);
    // Starts a stopped source and resumes a paused one from where it was, which
    // AudioSource::UnPause relies on. On a source already playing it starts over.
    alSourcePlay(id);
}

void AudioVoice::Pause() const {
    ContextScope scope(*device);
    alSourcePause(id);
}

AudioVoiceState AudioVoice::Read() const {
    ContextScope scope(*device);
    AudioVoiceState state;
    ALint value = 0;
    alGetSourcei(id, AL_SOURCE_STATE, &value);
    state.playing = value == AL_PLAYING;
    state.paused = value == AL_PAUSED;
    alGetSourcei(id, AL_LOOPING, &value);
    state.looping = value == AL_TRUE;
    // The library stores the opposite of `spatial`: a source that is not relative to the listener
    // is a positioned one.
    alGetSourcei(id, AL_SOURCE_RELATIVE, &value);
    state.spatial = value == AL_FALSE;
    alGetSourcef(id, AL_GAIN, &state.gain);
    alGetSourcef(id, AL_PITCH, &state.pitch);
    alGetSourcef(id, AL_SEC_OFFSET, &state.offset);
    ALfloat position[3] = {0, 0, 0};
    alGetSourcefv(id, AL_POSITION, position);
    state.position = {position[0], position[1], LibraryZ(position[2])};
    return state;
}

} // namespace Engine

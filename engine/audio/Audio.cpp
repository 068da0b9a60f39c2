#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {
namespace {

// A frame lasts a tenth of a second at most (the clock's limit); one more frame covers the carried fraction.
constexpr size_t longestStep = Audio::memoryRate / 10 + 1;

template <typename T>
bool Live(const std::shared_ptr<T>& object) {
    return object && !object->IsDestroyed();
}

} // namespace

Audio::Audio(const Time& time, AudioOutput output) : time(time) {
    std::string error;
    if (output == AudioOutput::SoundCard) {
        device = AudioDevice::OpenCard(error);
        if (!device) {
            std::string cardError = error;
            device = AudioDevice::OpenLoopback(memoryRate, error);
            if (device) {
                Log::Info("{}: sound is rendered into memory", cardError);
            }
        }
    } else if (output == AudioOutput::Memory) {
        device = AudioDevice::OpenLoopback(memoryRate, error);
    }
    if (!device && output != AudioOutput::None) {
        Log::Info("no sound output can be opened ({}): the run is silent", error);
    }
    if (RendersToMemory()) {
        rendered.reserve(2 * longestStep);
    }
}

Audio::~Audio() {
    for (auto& weak : sounding) {
        if (auto source = weak.lock()) {
            source->Halt();
        }
    }
    sounding.clear();
    if (device) {
        for (auto& weak : clips) {
            if (auto clip = weak.lock()) {
                AudioClipAccess::Release(*clip, *device);
            }
        }
    }
}

Audio* Audio::OfRunningApplication() {
    Application* application = Application::Current();
    return application ? application->FindService<Audio>() : nullptr;
}

bool Audio::RendersToMemory() const {
    return device && device->loopback;
}

int Audio::SampleRate() const {
    return device ? device->sampleRate : 0;
}

bool Audio::PrepareClip(AudioClip& clip) {
    if (!device) {
        return true;
    }
    bool made = false;
    if (!AudioClipAccess::Buffer(clip, device, made)) {
        return false;
    }
    if (made) {
        Remember(clip);
    }
    return true;
}

void Audio::Remember(AudioClip& clip) {
    if (clips.size() == clips.capacity()) {
        std::erase_if(clips, [](const auto& weak) { return weak.expired(); });
    }
    clips.push_back(std::static_pointer_cast<AudioClip>(clip.shared_from_this()));
}

std::shared_ptr<AudioVoice> Audio::MakeVoice(AudioClip& clip, const std::string& label) {
    if (!device) {
        return nullptr;
    }
    bool made = false;
    auto buffer = AudioClipAccess::Buffer(clip, device, made);
    if (!buffer) {
        return nullptr;
    }
    if (made) {
        Remember(clip);
    }
    std::string error;
    auto voice = AudioVoice::Make(buffer, error);
    if (!voice) {
        if (!voicesRefused) {
            Log::Error("{}: {} is not heard: {}", label, clip.Label(), error);
        }
        voicesRefused = true;
        return nullptr;
    }
    voicesRefused = false;
    return voice;
}

void Audio::Track(AudioSource& source) {
    if (!source.tracked) {
        source.tracked = true;
        sounding.push_back(std::static_pointer_cast<AudioSource>(source.shared_from_this()));
    }
}

void Audio::AddListener(AudioListener& listener) {
    std::erase_if(listeners, [](const auto& weak) { return weak.expired(); });
    listeners.push_back(std::static_pointer_cast<AudioListener>(listener.shared_from_this()));
}

void Audio::RemoveListener(AudioListener& listener) {
    std::erase_if(listeners, [&listener](const auto& weak) {
        auto held = weak.lock();
        return !held || held.get() == &listener;
    });
}

void Audio::PlaceListener() {
    glm::vec3 position(0);
    for (const auto& weak : listeners) {
        if (auto listener = weak.lock(); Live(listener) && listener->IsActiveAndEnabled()) {
            position = listener->Owner().Position();
            break;
        }
    }
    device->SetListenerPosition(position);
}

void Audio::Render(double seconds) {
    owedFrames += seconds * device->sampleRate;
    const double whole = std::floor(owedFrames);
    owedFrames -= whole;
    const int frames = static_cast<int>(whole);
    rendered.resize(static_cast<size_t>(frames) * 2);
    if (frames > 0) {
        device->Render(rendered.data(), frames);
    }
}

void Audio::Step() {
    const double seconds = time.UnscaledDeltaTime();
    if (device) {
        PlaceListener();
        for (const auto& weak : sounding) {
            if (auto source = weak.lock(); Live(source)) {
                source->PlaceVoices();
            }
        }
        // Rendered before the clocks move, so that the last piece of a clip ending in this step is still heard.
        if (device->loopback) {
            Render(seconds);
        }
    }
    for (size_t i = 0; i < sounding.size();) {
        auto source = sounding[i].lock();
        if (Live(source) && source->Advance(seconds)) {
            ++i;
            continue;
        }
        if (source) {
            source->Halt();
        }
        sounding[i] = std::move(sounding.back());
        sounding.pop_back();
    }
}

} // namespace Engine

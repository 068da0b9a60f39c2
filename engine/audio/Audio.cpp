/*
 * Owns the sound output of a run and moves its sounding sources on. The constructor opens the
 * output, a sound card on a thread of its own, and Output() takes the result over at first need.
 * Sources get their voices from MakeVoice and enter `sounding` through Track; Step then places
 * them, renders, advances them and drops those that have ended. Sources, listeners and clips are
 * held weakly, so each use has to lock them first.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <cmath>
#include <system_error>

namespace Engine {
namespace {

// A frame lasts a tenth of a second at most (the clock's limit); one more frame covers the carried fraction.
constexpr size_t longestStep = Audio::memoryRate / 10 + 1;

// A shared pointer can still hold an object that has already been destroyed in the scene, so
// locking alone doesn't tell.
template <typename T>
bool Live(const std::shared_ptr<T>& object) {
    return object && !object->IsDestroyed();
}

} // namespace

// May run on another thread, so it touches no member and puts what is to be logged in `note`.
Audio::Opened Audio::Open(AudioOutput output) {
    Opened opened;
    std::string error;
    if (output == AudioOutput::SoundCard) {
        opened.device = AudioDevice::OpenCard(error);
        if (!opened.device) {
            // Copied because the second attempt is handed the same `error`.
            const std::string cardError = error;
            opened.device = AudioDevice::OpenLoopback(memoryRate, error);
            if (opened.device) {
                opened.note = fmt::format("{}: sound is rendered into memory", cardError);
            }
        }
    } else if (output == AudioOutput::Memory) {
        opened.device = AudioDevice::OpenLoopback(memoryRate, error);
    }
    if (!opened.device && output != AudioOutput::None) {
        opened.note = fmt::format("no sound output can be opened ({}): the run is silent", error);
    }
    return opened;
}

Audio::Audio(const Time& time, AudioOutput output) : time(time) {
    if (output == AudioOutput::SoundCard) {
        // A card can take a while to answer (a sound server to reach, a mixer to start), and nothing sounds before
        // the first frames: it opens on a thread of its own meanwhile, and the first call that needs it waits.
        try {
            opening = std::async(std::launch::async, &Audio::Open, output);
            return;
        } catch (const std::system_error&) {
        }
    }
    // Reached for the other outputs, and for a card when no thread could be started: it then opens
    // here, and the constructor waits.
    Adopt(Open(output));
}

void Audio::Adopt(Opened opened) const {
    device = std::move(opened.device);
    if (!opened.note.empty()) {
        Log::Info("{}", opened.note);
    }
    if (device && device->loopback) {
        // Room for the longest step, 2 * 4411 = 8822 floats, so that Render's resize needn't
        // allocate during a frame.
        rendered.reserve(2 * longestStep);
    }
}

const std::shared_ptr<AudioDevice>& Audio::Output() const {
    // get() leaves the future invalid, so the result is adopted once and later calls go straight
    // to `device`.
    if (opening.valid()) {
        Adopt(opening.get());
    }
    return device;
}

bool Audio::OutputReady() const {
    // A wait of zero only asks, without blocking. Once the output has been adopted the future is
    // invalid, which counts as ready.
    return !opening.valid() || opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Audio::~Audio() {
    // Sources are halted before the clips release the buffers that their voices were made from.
    // Output() below may still wait for a card that is opening.
    for (auto& weak : sounding) {
        if (auto source = weak.lock()) {
            source->Halt();
        }
    }
    sounding.clear();
    if (const auto& output = Output()) {
        for (auto& weak : clips) {
            if (auto clip = weak.lock()) {
                AudioClipAccess::Release(*clip, *output);
            }
        }
    }
}

Audio* Audio::OfRunningApplication() {
    Application* application = Application::Current();
    return application ? application->FindService<Audio>() : nullptr;
}

bool Audio::IsSilent() const {
    return !Output();
}

bool Audio::RendersToMemory() const {
    const auto& output = Output();
    return output && output->loopback;
}

int Audio::SampleRate() const {
    const auto& output = Output();
    return output ? output->sampleRate : 0;
}

bool Audio::PrepareClip(AudioClip& clip) {
    const auto& output = Output();
    if (!output) {
        // With no output there is nothing to hand over, which isn't a failure.
        return true;
    }
    bool made = false;
    if (!AudioClipAccess::Buffer(clip, output, made)) {
        return false;
    }
    if (made) {
        Remember(clip);
    }
    return true;
}

void Audio::Remember(AudioClip& clip) {
    // Expired entries are swept out only when the list would have to grow, so most calls just
    // append.
    if (clips.size() == clips.capacity()) {
        std::erase_if(clips, [](const auto& weak) { return weak.expired(); });
    }
    clips.push_back(std::static_pointer_cast<AudioClip>(clip.shared_from_this()));
}

std::shared_ptr<AudioVoice> Audio::MakeVoice(AudioClip& clip, const std::string& label) {
    const auto& output = Output();
    if (!output) {
        return nullptr;
    }
    bool made = false;
    auto buffer = AudioClipAccess::Buffer(clip, output, made);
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
    // A source listed twice would be advanced twice in one step.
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

// The first active listener, in the order they were added, is the one that counts; with none, the
// position is the origin. Uses `device` directly, so it may be called only once Output() has given
// one.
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
    // The fraction of a frame is carried over, so that rounding never adds up. At 44100 a step of
    // 1/64 second is 689.0625 frames: fifteen steps render 689 and the sixteenth 690.
    owedFrames += seconds * device->sampleRate;
    const double whole = std::floor(owedFrames);
    owedFrames -= whole;
    const int frames = static_cast<int>(whole);
    rendered.resize(static_cast<size_t>(frames) * 2);
    if (frames > 0) {
        device->Render(rendered.data(), frames);
    }
}

// Asks OutputReady before Output, so that a card still opening doesn't hold up the frame; the
// sources' clocks move on meanwhile.
void Audio::Step() {
    const double seconds = time.UnscaledDeltaTime();
    // Until the output has opened nothing can sound on it: every voice is made through it.
    if (OutputReady() && Output()) {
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
        // The last entry fills the gap and `i` stays, so that it is looked at next: when A ends in
        // A, B, C, the list becomes C, B. The order of `sounding` therefore means nothing.
        sounding[i] = std::move(sounding.back());
        sounding.pop_back();
    }
}

} // namespace Engine

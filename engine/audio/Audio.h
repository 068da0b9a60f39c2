#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
class AudioListener;
class AudioSource;
class Time;
struct AudioDevice;
struct AudioVoice;

/// Where the sound of a run goes.
enum class AudioOutput {
    /// The system's sound card; rendered into memory when none answers.
    SoundCard,
    /// Always rendered into memory, a frame's worth each step, whatever the machine has.
    Memory,
    /// Nowhere: silent, as when no output can be opened at all.
    None,
};

/// The sound of a run: a service of the application, stepped once a frame at the start of FramePhase::Platform. Each
/// step places the listener and the positioned sources, renders the frame's time into memory when no card plays,
/// and moves every sounding source on by the frame's unscaled time, ending the clips whose time is up. Without
/// any output, sources still play and end by the clock, and nothing is heard.
class Audio {
public:
    /// The rate at which sound is rendered into memory.
    static constexpr int memoryRate = 44100;

    explicit Audio(const Time& time, AudioOutput output = AudioOutput::SoundCard);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// The running application's Audio service, or null when it has none.
    static Audio* OfRunningApplication();

    void Step();

    /// True when nothing can be heard: no output opened.
    bool IsSilent() const;
    bool RendersToMemory() const;
    /// The output's rate; 0 when silent.
    int SampleRate() const;
    /// What the last step rendered into memory: interleaved stereo, left first. Empty when a card plays.
    const std::vector<float>& RenderedSamples() const { return rendered; }

    /// Hands a clip's samples to the sound library now rather than at its first play. False, logged, when the
    /// library refuses them.
    bool PrepareClip(AudioClip& clip);

private:
    friend class AudioSource;
    friend class AudioListener;

    /// A voice for the clip; null when silent or when the library refuses (logged).
    std::shared_ptr<AudioVoice> MakeVoice(AudioClip& clip, const std::string& label);
    void Track(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    void PlaceListener();
    void Render(double seconds);
    void Remember(AudioClip& clip);

    /// What opening an output gave, and what to log of it on the main thread.
    struct Opened {
        std::shared_ptr<AudioDevice> device;
        std::string note;
    };
    static Opened Open(AudioOutput output);
    void Adopt(Opened opened) const;
    /// The output, once open: waits for a sound card still opening.
    const std::shared_ptr<AudioDevice>& Output() const;
    bool OutputReady() const;

    const Time& time;
    // A sound card opens in the background; the first look at the output takes it over.
    mutable std::future<Opened> opening;
    mutable std::shared_ptr<AudioDevice> device;
    std::vector<std::weak_ptr<AudioSource>> sounding;
    std::vector<std::weak_ptr<AudioListener>> listeners;
    /// Clips with a buffer on this output, let go at the end so that the output closes with the service.
    std::vector<std::weak_ptr<AudioClip>> clips;
    mutable std::vector<float> rendered;
    double owedFrames = 0;
    /// Set once the library has run out of voices, so that it is logged once until a voice is had again.
    bool voicesRefused = false;
};

} // namespace Engine

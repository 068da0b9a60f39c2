/*
 * Drives a game run for the audio tests without a sound device and measures what it renders. The
 * fixture fills a temporary folder with sine tones and a settings file, and Start builds a run
 * over it that wires logger, resources, audio and tweens into one application. The default store
 * and the audio service are published through the static Visitor. A test calls Load and StartAudio
 * in the order it wants to check, then moves time on with Frames.
 */
#pragma once

#include "engine/AllTypes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLoader.h"
#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/save/SaveDataForFile.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/UserData.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace OrlimGame::Testing {

/// Writes a 16-bit mono WAV of a sine tone.
inline void WriteTone(const std::filesystem::path& file, double hertz, double seconds, double amplitude = 0.5) {
    const int rate = 44100;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto put = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    out << "RIFF";
    // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // header make 36, plus two bytes per frame.
    put(36 + frames * 2, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out << "data";
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double sample = amplitude * 32767 * std::sin(2 * std::numbers::pi * hertz * i / rate);
        // A negative sample goes through int16_t first, since converting a negative double
        // straight to an unsigned type is undefined. The amplitude must stay within 1 for the
        // value to fit.
        put(static_cast<uint16_t>(static_cast<int16_t>(sample)), 2);
    }
}

/// The strength of one frequency in the left channel of interleaved stereo, about the tone's amplitude there.
inline double Strength(const std::vector<float>& stereo, double hertz, int rate = 44100) {
    // Correlates the signal with a cosine and a sine, so hypot gives the level whatever the tone's
    // phase. A sine of amplitude A sums to about A * frames / 2, hence the factor 2 / frames. Over
    // 2205 frames (0.05 s), 300 Hz and 1200 Hz make 15 and 60 whole cycles and hardly leak into
    // each other.
    const size_t frames = stereo.size() / 2;
    if (frames == 0) {
        return 0;
    }
    double re = 0;
    double im = 0;
    for (size_t i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / rate;
        re += stereo[2 * i] * std::cos(phase);
        im += stereo[2 * i] * std::sin(phase);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(frames);
}

/// One run of the game over a folder: the pack (clips under Audios/ and the audio settings), sound rendered into
/// memory, tweens, and the settings store "settings" as the Default and Global stores.
struct AudioRun {
    // Declared before the application and so destroyed after it: the logger's listener can still
    // append while the application shuts down.
    std::vector<std::string> errors;
    Engine::Application app;
    Engine::Resources* resources = nullptr;
    Engine::Audio* audio = nullptr;
    std::shared_ptr<SaveDataForFile> store;

    explicit AudioRun(const std::filesystem::path& folder) {
        app.GetLogger().SetMinimum(Engine::LogLevel::Warning);
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        resources = &app.AddService(std::make_shared<Engine::Resources>());
        resources->AddFolder(folder);
        Engine::RegisterAudioLoader(*resources);
        RegisterFrameworkLoaders(*resources, app.Types());
        audio = &app.AddService(std::make_shared<Engine::Audio>(app.GetTime(), Engine::AudioOutput::Memory));
        app.AddFrameStep(Engine::FramePhase::Platform, [this] { audio->Step(); });
        auto& tweens = app.AddService(Engine::Make<Engine::TweenManager>());
        app.AddFrameStep(Engine::FramePhase::Animate, [this, &tweens] { tweens.Update(app.GetTime()); });
        // The store is only created here; Load reads it, so a test can start the audio service
        // before or after the saved volumes arrive.
        store = SaveDataForFile::Create("", folder.string(), "settings", nullptr);
        Visitor::SaveData()->SetDefault(store);
    }
    // Runs before the members go, so Visitor lets go of the service while the application still
    // exists.
    ~AudioRun() { Visitor::SetAudio(nullptr); }

    AudioSystem& StartAudio() {
        Visitor::SetAudio(AudioSystem::Create());
        return *Visitor::Audio();
    }
    // The flag is a local, so the callback has to run before LoadData returns. A failed assertion
    // leaves only this method; the test itself goes on.
    void Load() {
        bool loaded = false;
        store->LoadData([&](const std::string&) { loaded = true; }, {});
        ASSERT_TRUE(loaded);
    }
    void Frames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) {
            app.Frame(seconds);
        }
    }
};

/// A temporary folder with tones under Audios/ and an audio settings asset, and a run over it.
struct AudioFixture : testing::Test {
    std::filesystem::path folder;
    std::optional<AudioRun> run;

    static constexpr const char* settings = R"(gcFrameRate: 300
audioParams:
  - {audioId: low, audioPath: low, volumeFactor: 0.8, pitchFactor: 1}
  - {audioId: high, audioPath: high, volumeFactor: 0.5, pitchFactor: 1.5}
  - {audioId: blip, audioPath: blip}
  - {audioId: low, audioPath: high, volumeFactor: 0.1}
  - {audioId: mixed, audioPath: low, randomAudios: [high, blip]}
  - {audioId: silent, audioPath: nothing}
audioMaterials:
  - {matchAudioId: blip, materials: [wood, stone]}
  - {matchAudioId: high, materials: [stone, wood]}
  - {matchAudioId: low, materials: []}
)";

    AudioFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-audio-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        WriteTone(folder / "Audios" / "low.wav", 300, 4);
        WriteTone(folder / "Audios" / "high.wav", 1200, 4);
        WriteTone(folder / "Audios" / "blip.wav", 2000, 0.2);
        WriteSettings(settings);
    }
    ~AudioFixture() override {
        // The run ends before its files are deleted. The error_code overload keeps a failed
        // removal from throwing out of the destructor.
        run.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void WriteSettings(const std::string& text) const { std::ofstream(folder / "AudioSystemSetting.yaml") << text; }
    AudioRun& Start() {
        // emplace destroys an earlier run first, so references taken from that run are invalid
        // after a second Start.
        run.emplace(folder);
        return *run;
    }
};

} // namespace OrlimGame::Testing

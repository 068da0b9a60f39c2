#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLoader.h"
#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Engine::Testing {

/// A 440 Hz tone lasting exactly `frames` samples: clips of known lengths without files.
inline std::shared_ptr<AudioClip> ToneFrames(int64_t frames, int channels = 1, int rate = 44100) {
    std::vector<int16_t> samples(static_cast<size_t>(frames * channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i / static_cast<size_t>(channels)) / rate;
        samples[i] = static_cast<int16_t>(16000 * std::sin(2 * std::numbers::pi * 440 * t));
    }
    return AudioClip::FromSamples(std::move(samples), channels, rate);
}

inline std::shared_ptr<AudioClip> Tone(double seconds) {
    return ToneFrames(static_cast<int64_t>(std::llround(seconds * 44100)));
}

/// The loudest sample of one channel (0 left, 1 right) or of both (-1) in interleaved stereo.
inline float Peak(const std::vector<float>& stereo, int channel = -1) {
    float peak = 0;
    for (size_t i = 0; i < stereo.size(); ++i) {
        if (channel < 0 || static_cast<int>(i % 2) == channel) {
            peak = std::max(peak, std::abs(stereo[i]));
        }
    }
    return peak;
}

/// A run with the pack, its clip loader and an Audio service rendering into memory, stepped first in each frame.
class AudioTest : public ::testing::Test {
protected:
    virtual AudioOutput Output() const { return AudioOutput::Memory; }

    void SetUp() override {
        app.GetLogger().SetMinimum(LogLevel::Error);
        app.GetLogger().AddListener([this](LogLevel level, std::string_view text) {
            (level == LogLevel::Info ? infos : problems).emplace_back(text);
        });
        resources = &app.AddService(std::make_shared<Resources>());
        resources->AddFolder(QUARROW_PACK_DIR);
        RegisterAudioLoader(*resources);
        audio = &app.AddService(std::make_shared<Audio>(app.GetTime(), Output()));
        app.AddFrameStep(FramePhase::Platform, [this] { audio->Step(); });
    }

    std::shared_ptr<AudioClip> PackClip(const std::string& path) {
        auto clip = resources->Load<AudioClip>(path);
        EXPECT_TRUE(clip) << path;
        return clip;
    }

    /// A source on a new object, set up before it is switched on so that it plays on awake only when asked.
    Ref<AudioSource> AddSource(std::shared_ptr<AudioClip> clip, bool playOnAwake = false,
                               const std::string& name = "Speaker") {
        auto object = app.GetWorld().CreateObject(name);
        object->SetActive(false);
        auto source = object->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetPlayOnAwake(playOnAwake);
        object->SetActive(true);
        return source;
    }

    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            app.Frame(seconds);
        }
    }

    Application app;
    Resources* resources = nullptr;
    Audio* audio = nullptr;
    /// Warnings and errors logged during the test, and information lines apart.
    std::vector<std::string> problems;
    std::vector<std::string> infos;
};

} // namespace Engine::Testing

/*
 * Checks how sound files become clips: their names and identity, the samples decoded from several
 * formats, the refusal of damaged files, and the reading again of samples that were unloaded. The
 * fixture writes sounds with libsndfile into a temporary folder, and a test lays that folder over
 * the pack when it wants to load them by path. Background loads take two steps: WaitForBackground
 * lets the worker finish, then FinishLoads completes the request on the test's own thread.
 */
#include "AudioFixture.h"

#include <sndfile.h>

#include <filesystem>
#include <fstream>

namespace Engine::Testing {
namespace {

/// Clips written to a folder of their own, laid over the pack.
class ClipLoaderTest : public AudioTest {
protected:
    // The parent is the folder mkdtemp made; removing only Sounds would leave it behind.
    void TearDown() override { std::filesystem::remove_all(folder.parent_path()); }

    /// Writes `frames` frames of a 440 Hz tone at half of full scale in the given format.
    std::filesystem::path WriteSound(const std::string& name, int format, int channels, int64_t frames,
                                     int rate = 44100) {
        const auto file = folder / name;
        SF_INFO info{};
        info.channels = channels;
        info.samplerate = rate;
        info.format = format;
        // For writing, sf_open takes the format from info, so its fields must be filled in first.
        SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
        EXPECT_TRUE(sound) << name << ": " << sf_strerror(nullptr);
        if (sound) {
            std::vector<float> samples(static_cast<size_t>(frames * channels));
            for (size_t i = 0; i < samples.size(); ++i) {
                // Samples are interleaved, so dividing by the channel count gives the moment in
                // time: in stereo, samples 4 and 5 both belong to moment 2 and get the same value.
                const double t = static_cast<double>(i / static_cast<size_t>(channels)) / rate;
                samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * t));
            }
            // This call counts frames, not single samples.
            sf_writef_float(sound, samples.data(), frames);
            // Closing completes the header and the data, so it must happen before the file is
            // read.
            sf_close(sound);
        }
        return file;
    }

    std::filesystem::path WriteBytes(const std::string& name, const std::string& bytes) {
        const auto file = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk when the path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A folder of its own, so that two runs side by side never share it.
    std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "quarrow-clips-XXXXXX").string();
        // The inner folder gives the clips their path: with its parent added to the resources, a
        // file here loads as Sounds and its name without the ending.
        auto made = std::filesystem::path(mkdtemp(pattern.data())) / "Sounds";
        std::filesystem::create_directories(made);
        return made;
    }();
};

TEST_F(ClipLoaderTest, PackClipsHaveANameAndOneIdentityForOnePath) {
    auto click = PackClip("Fixture/Click");
    auto chime = PackClip("Fixture/Chime");
    ASSERT_TRUE(click && chime);
    EXPECT_EQ(click->Name(), "Click");
    EXPECT_EQ(chime->Name(), "Chime");
    EXPECT_EQ(chime->Path(), "Fixture/Chime");
    EXPECT_EQ(chime->Channels(), 1);
    EXPECT_EQ(chime->SampleRate(), 44100);
    EXPECT_EQ(click->Frames(), 1224);
    EXPECT_NEAR(chime->Length(), 70448 / 44100.0, 1e-6);
    EXPECT_TRUE(chime->IsLoaded());
    EXPECT_EQ(PackClip("Fixture/Chime"), chime);

    // A background load of the same path gives the same clip, never inside the call.
    auto request = resources->LoadAsync<AudioClip>("Fixture/Chime");
    // The clip is already in memory, yet the request must stay open until FinishLoads.
    EXPECT_FALSE(request->IsDone());
    resources->WaitForBackground();
    resources->FinishLoads();
    EXPECT_EQ(request->Get<AudioClip>(), chime);

    // Once nobody holds it, a load decodes again, on the worker; a load after it finds that one.
    click.reset();
    resources->ReleaseUnused();
    request = resources->LoadAsync<AudioClip>("Fixture/Click");
    resources->WaitForBackground();
    resources->FinishLoads();
    ASSERT_TRUE(request->Get<AudioClip>());
    EXPECT_EQ(request->Get<AudioClip>()->Name(), "Click");
    EXPECT_EQ(PackClip("Fixture/Click"), request->Get<AudioClip>());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ClipLoaderTest, WavOggAndFlacDecodeToTheirSamples) {
    struct Case {
        const char* name;
        int format;
        int channels;
        bool exactLength;
    };
    const Case cases[] = {
        {"Pcm.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, true},
        {"Float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, true},
        {"Stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, true},
        {"Vorbis.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, false},
        {"Lossless.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // 22050 frames at 22050 Hz make one second, at a rate different from the 44100 Hz output.
        auto decoded = DecodeClip(WriteSound(c.name, c.format, c.channels, 22050, 22050), error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->channels, c.channels);
        EXPECT_EQ(decoded->sampleRate, 22050);
        const int64_t frames = static_cast<int64_t>(decoded->samples.size()) / c.channels;
        if (c.exactLength) {
            EXPECT_EQ(frames, 22050);
        } else {
            // Vorbis is lossy and works in blocks, so its length may differ by up to 2048 frames.
            EXPECT_NEAR(frames, 22050, 2048);
        }
        // Half of full scale, whatever the file stored: floats are neither cut to -1, 0 and 1 nor stretched to full
        // scale.
        int peak = 0;
        for (int16_t sample : decoded->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        // Half of the 16-bit full scale of 32768 is 16384. The margin leaves room for what lossy
        // coding does to the peak.
        EXPECT_NEAR(peak, 16384, 800);
    }

    // Through the pack, a FLAC file loads as a clip and plays.
    resources->AddFolder(folder.parent_path());
    auto clip = resources->Load<AudioClip>("Sounds/Lossless");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Lossless");
    auto source = AddSource(clip);
    source->Play();
    Frames(1);
    EXPECT_GT(Peak(audio->RenderedSamples()), 0.1f);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ClipLoaderTest, ADamagedClipGivesALogLineAndNoAsset) {
    const std::string good = ReadBytes(WriteSound("Good.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 4410));
    // A plain PCM file has 44 bytes of header. Header stops at byte 20, where the format's fields
    // would begin, and Headless holds the samples alone.
    const std::pair<std::string, std::string> damaged[] = {
        {"Empty", ""},
        {"Words", "this is not a sound at all, only words"},
        {"Header", good.substr(0, 20)},
        {"Headless", good.substr(44)},
    };
    for (const auto& [name, bytes] : damaged) {
        WriteBytes(name + ".wav", bytes);
    }
    // These two are well-formed files that are still refused: one has no samples, the other has
    // three channels.
    WriteSound("Silence.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0);
    WriteSound("Surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, 4410);
    resources->AddFolder(folder.parent_path());

    for (const char* name : {"Empty", "Words", "Header", "Headless", "Silence", "Surround"}) {
        SCOPED_TRACE(name);
        // Cleared before each load, so that the count of one belongs to that load alone.
        problems.clear();
        EXPECT_FALSE(resources->Load<AudioClip>(std::string("Sounds/") + name));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(std::string(name) + ".wav"), std::string::npos) << problems[0];

        problems.clear();
        // A failed load is not remembered in silence: asking again in the background logs its own
        // line, and the request ends as done without an asset.
        auto request = resources->LoadAsync<AudioClip>(std::string("Sounds/") + name);
        resources->WaitForBackground();
        resources->FinishLoads();
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(request->GetAsset());
        EXPECT_EQ(problems.size(), 1u);
    }
    // The damaged files beside it do not keep the intact one from loading.
    EXPECT_TRUE(resources->Load<AudioClip>("Sounds/Good"));
}

TEST_F(ClipLoaderTest, AnUnloadedClipIsReadAgainWhenItNextPlays) {
    auto chime = PackClip("Fixture/Chime");
    auto source = AddSource(chime);
    source->Play();
    // Unloading drops the clip's own samples while the source is in the middle of playing them.
    chime->UnloadData();
    EXPECT_FALSE(chime->IsLoaded());
    Frames(1);
    EXPECT_GT(Peak(audio->RenderedSamples()), 0.05f) << "what plays goes on to its end";
    source->Stop();

    // Play itself must bring the samples back, since IsLoaded is checked before any frame has run.
    source->Play();
    EXPECT_TRUE(chime->IsLoaded());
    Frames(1);
    EXPECT_GT(Peak(audio->RenderedSamples()), 0.05f);

    // A clip made in memory has nothing to read again, so it keeps its samples.
    auto tone = Tone(0.5);
    tone->UnloadData();
    EXPECT_TRUE(tone->IsLoaded());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

} // namespace
} // namespace Engine::Testing

// The mixdown of what the silent backend recorded: each voice's samples at its start, scaled by
// its volume, a loop repeated until it is stopped, a stopped one-shot cut, clips read from PCM
// files of other rates and channel counts, and unreadable files left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixdown.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

class MixdownTest : public ::testing::Test {
protected:
    MixdownTest() { Audio::SetBackend(nullptr); }
    ~MixdownTest() override {
        Audio::SetBackend(nullptr);
        fs::remove_all(dir_);
    }
    // A clip file of COUNT samples of VALUE at the mix rate.
    std::shared_ptr<AudioClip> Clip(const char* name, float value, int count) {
        fs::create_directories(dir_);
        const std::string path = (dir_ / (std::string(name) + ".wav")).string();
        EXPECT_TRUE(Mixdown::WriteWav(path, std::vector<float>(static_cast<std::size_t>(count), value)));
        return AudioClip::LoadFromFile(path);
    }
    static void Advance(double seconds) { Audio::Update(static_cast<float>(seconds)); }

    fs::path dir_ = fs::temp_directory_path() / ("brakkel_mixdown_" + std::to_string(::getpid()));
};

constexpr int kRate = Mixdown::kRate;

TEST_F(MixdownTest, VoicesSoundAtTheirStartWithTheirVolumeUntilTheyEndOrAreStopped) {
    const auto thud = Clip("thud", 0.5f, kRate / 10);  // 0.1 s
    const auto hum = Clip("hum", 0.25f, kRate / 20);   // 0.05 s, looped
    ASSERT_TRUE(thud && hum);
    Advance(0.2);
    Audio::PlayClipAtPoint(thud, {}, 0.5f);  // 0.2 .. 0.3 s at half volume
    VoiceRequest loop;
    loop.clip = hum;
    loop.loop = true;
    const VoiceId humming = Audio::Play(loop);  // from 0.2 s until stopped
    Advance(0.4);
    Audio::Stop(humming);  // at 0.6 s
    Advance(0.1);
    Audio::PlayClipAtPoint(thud, {});  // at 0.7 s, cut by the end of the run at 0.75 s
    const std::vector<float> mix = Mixdown::Render(Audio::Played(), 0.75);
    ASSERT_EQ(mix.size(), static_cast<std::size_t>(0.75 * kRate));
    struct Case {
        double at;
        float level;
    };
    for (const Case c : {Case{0.1, 0.0f}, Case{0.25, 0.25f + 0.25f}, Case{0.45, 0.25f}, Case{0.65, 0.0f},
                         Case{0.72, 0.5f}}) {
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(mix[static_cast<std::size_t>(c.at * kRate)], c.level, 1e-3f);
    }
}

TEST_F(MixdownTest, LoudVoicesAreClippedAndUnreadableClipsAreLeftOut) {
    const auto loud = Clip("loud", 0.9f, kRate);
    ASSERT_TRUE(loud);
    Audio::PlayClipAtPoint(loud, {});
    Audio::PlayClipAtPoint(loud, {});
    Audio::PlayClipAtPoint(AudioClip::CreateSilent("placeholder", 1.0f), {});  // no file: nothing to mix
    const std::vector<float> mix = Mixdown::Render(Audio::Played(), 0.5);
    EXPECT_FLOAT_EQ(mix[100], 1.0f);
    EXPECT_TRUE(Mixdown::ReadWav((dir_ / "missing.wav").string()).empty());
}

// An 8-bit stereo file at twice the mix rate reads as mono at the mix rate: the channels
// averaged, the length halved.
TEST_F(MixdownTest, OtherRatesAndChannelCountsAreReadAsMonoAtTheMixRate) {
    fs::create_directories(dir_);
    const std::string path = (dir_ / "stereo8.wav").string();
    std::vector<unsigned char> bytes;
    const auto put = [&bytes](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    };
    const int frames = 2 * kRate / 10;  // 0.1 s at 44.1 kHz
    bytes = {'R', 'I', 'F', 'F'};
    put(36 + static_cast<std::uint32_t>(frames * 2), 4);
    for (char c : std::string("WAVEfmt ")) bytes.push_back(static_cast<unsigned char>(c));
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(2 * kRate, 4);
    put(2 * kRate * 2, 4);
    put(2, 2);
    put(8, 2);
    for (char c : std::string("data")) bytes.push_back(static_cast<unsigned char>(c));
    put(static_cast<std::uint32_t>(frames * 2), 4);
    for (int f = 0; f < frames; ++f) {
        bytes.push_back(192);  // left +0.5
        bytes.push_back(128);  // right 0
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::vector<float> mono = Mixdown::ReadWav(path);
    EXPECT_EQ(mono.size(), static_cast<std::size_t>(kRate / 10));
    ASSERT_FALSE(mono.empty());
    EXPECT_NEAR(mono[mono.size() / 2], 0.25f, 1e-3f);
}

}  // namespace

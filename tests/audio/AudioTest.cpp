/*
 * Tests clip loading, the silent backend's bookkeeping and the mixer backend. The helpers build
 * small WAV and Ogg files in memory and write them to the temporary directory, so no sound assets
 * are needed. Playback time on the silent backend moves only through Audio::Update, which makes
 * the voice timings exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Writes the lowest byte first, as WAV and Vorbis headers need, whatever the host's byte order:
// 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// 16-bit PCM WAV with `frames` sample frames of silence.
std::vector<unsigned char> Wav(int frequency, int channels, int frames) {
    // Two bytes per sample: 11025 stereo frames take 11025 * 2 * 2 = 44100 bytes.
    const std::uint32_t dataSize = static_cast<std::uint32_t>(frames * channels * 2);
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    PutU32(out, 36 + dataSize);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(frequency));
    // Bytes per second, then bytes per frame below: 22050 Hz stereo gives 88200 and 4.
    PutU32(out, static_cast<std::uint32_t>(frequency * channels * 2));
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataSize);
    out.resize(out.size() + dataSize, 0);
    return out;
}

// An Ogg page with one packet; enough structure for the header reader.
std::vector<unsigned char> OggPage(std::uint64_t granule, const std::vector<unsigned char>& packet) {
    std::vector<unsigned char> out = {'O', 'g', 'g', 'S', 0, 0};
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(granule >> (8 * i)));
    out.resize(out.size() + 12, 0);  // serial, sequence, checksum
    out.push_back(1);
    // The packet's length goes into a single lacing byte, so a packet must stay under 255 bytes;
    // 255 would mean that it continues.
    out.push_back(static_cast<unsigned char>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
    return out;
}

// Builds two pages: the identification header, then a filler packet whose page carries the total
// frame count as its granule position. Length is that count over the frequency.
std::vector<unsigned char> Ogg(int frequency, int channels, std::uint64_t frames) {
    std::vector<unsigned char> id = {0x01, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, static_cast<unsigned char>(channels)};
    PutU32(id, static_cast<std::uint32_t>(frequency));
    id.resize(30, 0);
    std::vector<unsigned char> file = OggPage(0, id);
    const std::vector<unsigned char> audio(40, 0x55);
    const auto last = OggPage(frames, audio);
    file.insert(file.end(), last.begin(), last.end());
    return file;
}

// Overwrites a file of the same name from an earlier run. The stream closes on return, so the
// bytes are written out before the caller opens the path.
std::string WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    const auto path = std::filesystem::temp_directory_path() / ("brakkel_audio_" + name);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// Resets the backend and master volume on both sides of each test because they are global, and
// mutes log printing since some tests provoke errors on purpose.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::SetBackend(nullptr);
        Audio::SetMasterVolume(1.0f);
        Log::SetPrintEnabled(false);
    }
    void TearDown() override {
        Audio::SetBackend(nullptr);
        Audio::SetMasterVolume(1.0f);
        Log::SetPrintEnabled(true);
    }
};

}  // namespace

TEST_F(AudioTest, ClipLengthsFromHeaders) {
    // 11025 frames at 22050 Hz last 0.5 seconds. The clip's name is the file name without its
    // extension, so it includes the prefix added by WriteFile.
    const auto wav = AudioClip::LoadFromFile(WriteFile("coin_drop.wav", Wav(22050, 2, 11025)));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->name(), "brakkel_audio_coin_drop");
    EXPECT_FLOAT_EQ(wav->length(), 0.5f);
    EXPECT_EQ(wav->channels(), 2);
    // 132300 frames at 44100 Hz last 3 seconds.
    const auto ogg = AudioClip::LoadFromFile(WriteFile("voice.ogg", Ogg(44100, 1, 132300)));
    ASSERT_TRUE(ogg);
    EXPECT_FLOAT_EQ(ogg->length(), 3.0f);

    LogCapture capture;
    std::vector<unsigned char> truncated = Wav(22050, 1, 100);
    // The format chunk's body covers bytes 20 to 35, so 30 bytes end partway through it.
    truncated.resize(30);  // cut inside the format chunk
    std::vector<unsigned char> noFormat = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    std::vector<unsigned char> oggNoId = Ogg(44100, 1, 10);
    // Index 28 is the packet's first byte, after a page header of 6 + 8 + 12 + 1 + 1 bytes.
    oggNoId[28] = 0x03;  // a comment header where the identification belongs
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } bad[] = {{"empty.wav", {}}, {"text.wav", {'h', 'e', 'l', 'l', 'o'}}, {"cut.wav", truncated},
               {"nofmt.wav", noFormat}, {"noid.ogg", oggNoId}, {"onepage.ogg", OggPage(0, std::vector<unsigned char>(30, 0))}};
    for (const auto& c : bad) EXPECT_FALSE(AudioClip::LoadFromFile(WriteFile(c.name, c.bytes))) << c.name;
    EXPECT_FALSE(AudioClip::LoadFromFile("/nonexistent/clip.wav"));
    // Six bad files and one missing path, each logging exactly one error.
    EXPECT_EQ(capture.Count(LogLevel::Error), 7);
}

TEST_F(AudioTest, SilentBackendRecordsAndTimesVoices) {
    const auto coin = AudioClip::CreateSilent("coin", 0.5f);
    Audio::SetMasterVolume(0.5f);
    const VoiceId voice = Audio::PlayClipAtPoint(coin, {1, 2, 3}, 0.8f);
    EXPECT_NE(voice, 0u);
    EXPECT_EQ(Audio::PlayClipAtPoint(nullptr, {0, 0, 0}, 1.0f), 0u);  // a null clip plays nothing
    Audio::Play({AudioClip::CreateSilent("loop", 0.2f), 3.0f, 1.5f, true, std::nullopt});

    const auto played = Audio::Played();
    // Two, not three: the null clip leaves no record.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "coin");
    // The clip's volume times the master: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(played[0].volume, 0.4f);
    ASSERT_TRUE(played[0].position.has_value());
    EXPECT_TRUE(*played[0].position == Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(played[1].volume, 0.5f);  // own volume clamped to 1, times the master
    EXPECT_TRUE(played[1].loop);
    EXPECT_FLOAT_EQ(played[1].pitch, 1.5f);

    EXPECT_TRUE(Audio::IsPlaying(voice));
    // The coin lasts 0.5 seconds, so it is still playing at 0.3 and over at 0.6.
    Audio::Update(0.3f);
    EXPECT_TRUE(Audio::IsPlaying(voice));
    Audio::Update(0.3f);
    EXPECT_FALSE(Audio::IsPlaying(voice));
    ASSERT_NE(Audio::Silent(), nullptr);
    EXPECT_EQ(Audio::Silent()->PlayingCount(), 1);  // the loop goes on
    Audio::Play({coin, 1.0f, 1.0f, false, std::nullopt});
    // A record's time is the sum of the updates so far, 0.3 + 0.3, compared with a tolerance
    // because 0.3 is not exact in floating point.
    EXPECT_NEAR(Audio::Played().back().time, 0.6, 1e-6);
}

TEST_F(AudioTest, MixerPlaysOnTheDummyDevice) {
    // Set before the mixer opens its device; the final 0 keeps a driver already chosen in the
    // environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto mixer = std::make_unique<MixerAudioBackend>(8);
    if (!mixer->IsOpen()) GTEST_SKIP() << "no audio driver";
    Audio::SetBackend(std::move(mixer));
    // One second of silence, long enough for the voice to be still playing at the check that
    // follows.
    const auto clip = AudioClip::LoadFromFile(WriteFile("tone.wav", Wav(44100, 1, 44100)));
    ASSERT_TRUE(clip);
    const VoiceId voice = Audio::PlayClipAtPoint(clip, {0, 0, 0}, 0.5f);
    EXPECT_NE(voice, 0u);
    EXPECT_TRUE(Audio::IsPlaying(voice));
    EXPECT_TRUE(Audio::Played().empty());  // only the silent backend records
    Audio::Stop(voice);
    EXPECT_FALSE(Audio::IsPlaying(voice));
}

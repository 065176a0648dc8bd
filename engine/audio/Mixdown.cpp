/*
 * Turns recorded voices into one mono track and stores it as a WAV file. Render loads each
 * distinct clip through ReadWav, which folds channels to mono and resamples to the mix rate, so
 * voices can be added sample by sample. WriteWav then packs the floats into 16-bit integers behind
 * a fixed header. The same rate has to be given to Render and WriteWav, or the track plays at the
 * wrong speed.
 */
#include "engine/audio/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Assembles the bytes lowest first, as WAV stores them, so the result depends neither on the
// host's byte order nor on alignment. Bytes 0x44 0xAC 0 0 give 44100.
std::uint32_t Read32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// One sample of BITS bits at P as -1..1 (8-bit WAV is unsigned, the others signed).
float SampleAt(const unsigned char* p, int bits) {
    // Each case divides by half the integer range: 8-bit 192 gives (192 - 128) / 128 = 0.5, and
    // 16-bit 0xC000 is -16384, which gives -0.5.
    switch (bits) {
        case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16: return static_cast<float>(static_cast<std::int16_t>(Read16(p))) / 32768.0f;
        case 24: {
            // The three bytes into the top of a 32-bit word, shifted back with their sign.
            const auto word = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                        static_cast<std::uint32_t>(p[1]) << 16 |
                                                        static_cast<std::uint32_t>(p[2]) << 24);
            // The right shift of a signed word copies the sign bit down: bytes 00 00 C0 become
            // 0xC0000000, then -4194304, and so -0.5.
            return static_cast<float>(word >> 8) / 8388608.0f;
        }
        // Reached for 32 bits only, since ReadWav rejects other depths before sampling.
        default: return static_cast<float>(static_cast<std::int32_t>(Read32(p))) / 2147483648.0f;
    }
}

void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<float> Mixdown::ReadWav(const std::string& path, int rate) {
    using Bytes = std::vector<unsigned char>;
    // A failed read becomes an empty buffer, which the size check below rejects like any other
    // non-WAV file.
    const Bytes bytes = FileBytes::Read<Bytes>(path).value_or(Bytes{});
    const auto fail = [&path](const char* why) {
        Log::Warning(std::string("mixdown: ") + why + ": " + path);
        return std::vector<float>{};
    };
    // The length is tested first so that both memcmp calls stay inside the buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("not a WAV file");
    }
    int channels = 0, fileRate = 0, bits = 0;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    // Walks the chunks after the 12-byte RIFF header. Each has a 4-byte tag, a 4-byte size and a
    // body, and unknown tags are skipped, so extra metadata does no harm.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = Read32(bytes.data() + at + 4);
        const std::size_t body = at + 8;
        // A chunk claiming more bytes than the file holds ends the walk; what earlier chunks
        // supplied is still used.
        if (body + size > bytes.size()) break;
        // 16 bytes are needed because the bit depth is read from offsets 14 and 15 of the body.
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (Read16(bytes.data() + body) != 1) return fail("not PCM");
            channels = Read16(bytes.data() + body + 2);
            fileRate = static_cast<int>(Read32(bytes.data() + body + 4));
            bits = Read16(bytes.data() + body + 14);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            data = bytes.data() + body;
            dataSize = size;
        }
        // Chunks are padded to an even length, and the pad byte is not part of size: a 5-byte body
        // starting at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    // A missing chunk leaves its defaults in place, so this one test covers that as well as odd
    // formats. It also keeps frameBytes above zero for the division below.
    if (data == nullptr || channels <= 0 || fileRate <= 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        return fail("no readable PCM samples");
    }
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8);
    // Integer division drops an incomplete last frame: 10 bytes of 16-bit stereo make 2 frames.
    const std::size_t frames = dataSize / frameBytes;
    std::vector<float> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0.0f;
        // Samples of one frame lie side by side, one per channel; their average is the mono value.
        for (int c = 0; c < channels; ++c) sum += SampleAt(data + f * frameBytes + static_cast<std::size_t>(c * bits / 8), bits);
        mono[f] = sum / static_cast<float>(channels);
    }
    // The empty case must leave here, because frames - 1 below would wrap around at zero.
    if (fileRate == rate || mono.empty()) return mono;
    // Linear resampling to the mix rate.
    const double step = static_cast<double>(fileRate) / rate;
    // Going from 44100 to 22050 the step is 2, so 1000 frames become 500.
    const auto count = static_cast<std::size_t>(static_cast<double>(frames) / step);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) * step;
        const auto a = static_cast<std::size_t>(x);
        // The last frame has no right neighbour, so it blends with itself. With step 0.5, output 3
        // sits at x = 1.5 and takes half of frame 1 and half of frame 2.
        const std::size_t b = std::min(a + 1, frames - 1);
        const auto t = static_cast<float>(x - static_cast<double>(a));
        out[i] = mono[a] * (1.0f - t) + mono[b] * t;
    }
    return out;
}

std::vector<float> Mixdown::Render(const std::vector<PlayedSound>& played, double endTime, int rate) {
    const auto total = static_cast<std::size_t>(std::max(0.0, endTime) * rate);
    std::vector<float> mix(total, 0.0f);
    std::map<std::string, std::vector<float>> clips;  // read once per file
    for (const PlayedSound& sound : played) {
        if (!sound.source || sound.source->path().empty()) continue;
        auto found = clips.find(sound.source->path());
        // A clip that failed to load is stored as an empty vector too, so it is neither read nor
        // logged again for later voices.
        if (found == clips.end()) found = clips.emplace(sound.source->path(), ReadWav(sound.source->path(), rate)).first;
        const std::vector<float>& samples = found->second;
        if (samples.empty()) continue;
        const auto start = static_cast<std::size_t>(std::max(0.0, sound.time) * rate);
        // A loop runs to the end of the track unless a stop time cuts it short; other voices end
        // with their samples.
        std::size_t end = sound.loop ? total : start + samples.size();
        // Negative means the voice was never stopped, so only values from 0 up shorten it.
        if (sound.stopTime >= 0.0) end = std::min(end, static_cast<std::size_t>(sound.stopTime * rate));
        end = std::min(end, total);
        // The modulo wraps looping clips back to their first sample. A voice starting at or after
        // its end adds nothing.
        for (std::size_t i = start; i < end; ++i) mix[i] += samples[(i - start) % samples.size()] * sound.volume;
    }
    // Clamping waits until all voices are in, since they can cancel out: 0.8 + 0.7 - 0.6 is 0.9,
    // while clamping after the second would give 0.4.
    for (float& s : mix) s = std::clamp(s, -1.0f, 1.0f);
    return mix;
}

bool Mixdown::WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::vector<unsigned char> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 100 samples
    // give 200 data bytes and 236 here.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame and bits per sample; for 16-bit mono a frame is 2
    // bytes.
    Put32(out, static_cast<std::uint32_t>(rate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (const float s : samples) {
        // Scaling by 32767 rather than 32768 keeps 1.0 within the signed 16-bit range.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Closing flushes the stream, so the test below also catches errors that appear only on the
    // final write, besides a failed open.
    file.close();
    if (!file) {
        Log::Error("Could not write the sound to " + path);
        return false;
    }
    return true;
}

}  // namespace engine

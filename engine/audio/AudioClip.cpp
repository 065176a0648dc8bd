/*
 * Builds clips from file headers alone and puts off decoding until the samples are asked for.
 * LoadFromFile chooses the parser by the file's first four bytes, not its extension; a parser
 * returns the header values, or nothing and a reason that goes to the log. The chunk is then
 * decoded once a mixer is open, cached, and freed by ReleaseChunk or the destructor.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Header {
    int frequency = 0;
    int channels = 0;
    // Counts frames, not single values: one second of stereo at 44100 Hz is 44100.
    long samples = 0;
};

// Joins little-endian bytes one by one, so host byte order and alignment do not matter: 44 AC 00
// 00 (hex) gives 44100.
std::uint32_t ReadU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8u) |
           (static_cast<std::uint32_t>(p[2]) << 16u) | (static_cast<std::uint32_t>(p[3]) << 24u);
}

std::uint16_t ReadU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8u));
}

// RIFF/WAVE: walk the chunks for "fmt " and "data".
std::optional<Header> ReadWav(const std::vector<unsigned char>& bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::size_t pos = 12;
    int channels = 0, frequency = 0, blockAlign = 0;
    std::optional<std::uint32_t> dataSize;
    // A chunk starts with a four-byte tag and a four-byte size; with fewer than 8 bytes left the
    // walk ends.
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        const std::uint32_t size = ReadU32(chunk + 4);
        const std::size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > bytes.size()) {
                error = "truncated format chunk";
                return std::nullopt;
            }
            channels = ReadU16(bytes.data() + body + 2);
            frequency = static_cast<int>(ReadU32(bytes.data() + body + 4));
            // Bytes per sample frame across all channels, e.g. 4 for 16-bit stereo.
            blockAlign = ReadU16(bytes.data() + body + 12);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A size past the end (streamed files) counts what is there.
            const std::size_t available = bytes.size() - body;
            dataSize = static_cast<std::uint32_t>(std::min<std::size_t>(size, available));
            // The walk ends here, so the format chunk has to come before the data; otherwise the
            // check below reports it missing.
            break;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos = body + size + (size & 1u);
    }
    // Besides rejecting bad headers, this keeps zero out of the divisions by blockAlign below and
    // by frequency in LoadFromFile.
    if (channels <= 0 || frequency <= 0 || blockAlign <= 0) {
        error = "missing or invalid format chunk";
        return std::nullopt;
    }
    if (!dataSize) {
        error = "no data chunk";
        return std::nullopt;
    }
    // For example, 176400 data bytes at 4 bytes a frame are 44100 frames.
    return Header{frequency, channels, static_cast<long>(*dataSize / static_cast<std::uint32_t>(blockAlign))};
}

// Ogg Vorbis: the identification header gives rate and channels; the last page's granule
// position is the total of sample frames.
std::optional<Header> ReadOgg(const std::vector<unsigned char>& bytes, std::string& error) {
    static constexpr unsigned char kVorbisId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    if (bytes.size() < 28 || std::memcmp(bytes.data(), "OggS", 4) != 0) {
        error = "not an Ogg file";
        return std::nullopt;
    }
    // The fixed page header is 27 bytes and its last byte counts the segment table entries, so
    // with one entry the first packet starts at 28.
    const std::size_t segments = bytes[26];
    const std::size_t packet = 27 + segments;
    // The reads below need 16 bytes of the packet: 7 of identification, 4 of version, 1 of
    // channels and 4 of rate.
    if (packet + 7 + 4 + 1 + 4 > bytes.size() || std::memcmp(bytes.data() + packet, kVorbisId, 7) != 0) {
        error = "no Vorbis identification header";
        return std::nullopt;
    }
    const int channels = bytes[packet + 11];
    const int frequency = static_cast<int>(ReadU32(bytes.data() + packet + 12));
    if (channels <= 0 || frequency <= 0) {
        error = "invalid Vorbis identification header";
        return std::nullopt;
    }
    std::optional<std::uint64_t> granule;
    // Searching backwards makes the first match the last page. The start leaves 14 bytes, just
    // enough for the granule position at offsets 6 to 13, and the size check above keeps the
    // subtraction from wrapping.
    for (std::size_t pos = bytes.size() - 14; pos > 0; --pos) {
        if (std::memcmp(bytes.data() + pos, "OggS", 4) == 0) {
            std::uint64_t value = 0;
            for (int i = 7; i >= 0; --i) value = (value << 8u) | bytes[pos + 6 + static_cast<std::size_t>(i)];
            granule = value;
            break;
        }
    }
    // All bits set is Ogg's mark for a page on which no packet ends, so it holds no usable total.
    if (!granule || *granule == ~std::uint64_t{0}) {
        error = "no final Ogg page";
        return std::nullopt;
    }
    return Header{frequency, channels, static_cast<long>(*granule)};
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = file.find_last_of('.');
    // A dot in first place is kept, so a name such as ".wav" does not become empty; "a/b.c.wav"
    // gives "b.c".
    if (dot != std::string::npos && dot > 0) file.resize(dot);
    return file;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path) {
    const auto read = FileBytes::Read<std::vector<unsigned char>>(path);
    if (!read) {
        Log::Error("audio clip not found: " + path);
        return nullptr;
    }
    const std::vector<unsigned char>& bytes = *read;
    std::string error;
    std::optional<Header> header;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        header = ReadOgg(bytes, error);
    } else {
        header = ReadWav(bytes, error);
    }
    if (!header) {
        Log::Error("audio clip unreadable (" + error + "): " + path);
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = BaseName(path);
    clip->path_ = path;
    clip->frequency_ = header->frequency;
    clip->channels_ = header->channels;
    clip->samples_ = header->samples;
    clip->length_ = static_cast<float>(static_cast<double>(header->samples) / header->frequency);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float lengthSeconds, int frequency,
                                                   int channels) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->frequency_ = frequency > 0 ? frequency : 44100;
    clip->channels_ = channels > 0 ? channels : 1;
    clip->length_ = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    // Uses the corrected length and rate: 0.5 s at 44100 Hz gives 22050. The path stays empty,
    // which makes chunk() return null for such a clip.
    clip->samples_ = static_cast<long>(static_cast<double>(clip->length_) * clip->frequency_);
    return clip;
}

AudioClip::~AudioClip() { ReleaseChunk(); }

Mix_Chunk* AudioClip::chunk() {
    if (chunk_ != nullptr || decodeFailed_ || path_.empty()) return chunk_;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Not marked as a failure, so a later call can still decode once a mixer has been opened.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return nullptr;  // no mixer open
    chunk_ = Mix_LoadWAV(path_.c_str());
    if (chunk_ == nullptr) {
        // Remembered so that later plays neither retry the file nor log the error again.
        decodeFailed_ = true;
        Log::Error(std::string("audio clip could not be decoded (") + Mix_GetError() + "): " + path_);
    }
    return chunk_;
}

void AudioClip::ReleaseChunk() {
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
        // Resetting the pointer makes a second release do nothing and lets chunk() decode again.
        chunk_ = nullptr;
    }
}

}  // namespace engine

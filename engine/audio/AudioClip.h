#pragma once
// A sound asset: its name, length and the file it decodes from. The length is read from the
// file's header, so clips load (and report their length) without an audio device; the mixer
// decodes the samples on first play.

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    /// Loads a WAV or Ogg Vorbis file. nullptr (and an error in the log) for a missing,
    /// unreadable or malformed file.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path);
    /// A clip with no samples, for tests and placeholders: plays (and is recorded) silently.
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float lengthSeconds, int frequency = 44100,
                                                   int channels = 1);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    /// File name without folder and extension (what the game's clip names are).
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    /// Seconds at pitch 1.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    /// Sample frames per channel.
    long samples() const { return samples_; }

    /// The decoded samples for the open mixer, decoding on first use; null without a mixer or
    /// for a silent clip (a decode failure is logged once).
    Mix_Chunk* chunk();
    /// Drops decoded samples (the mixer is closing).
    void ReleaseChunk();

private:
    AudioClip() = default;

    std::string name_;
    std::string path_;
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
    long samples_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    bool decodeFailed_ = false;
};

}  // namespace engine

#pragma once
// The sound of a headless run, made after the fact: every recorded voice (its clip's samples
// from the file, its start, volume, loop and stop) summed into one mono track and written as a
// 16-bit PCM WAV file. Clips are read as PCM WAV (8, 16, 24 or 32 bits, any rate and channel
// count); a clip that cannot be read is logged once and left out. Pitch is not applied, as the
// mixer plays clips at their own speed.

#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"

namespace engine {

class Mixdown {
public:
    static constexpr int kRate = 22050;

    /// One clip file as mono samples at RATE, or empty (logged) when it cannot be read.
    static std::vector<float> ReadWav(const std::string& path, int rate = kRate);
    /// The voices of PLAYED summed over [0, END_TIME] seconds at RATE, clipped to [-1, 1].
    static std::vector<float> Render(const std::vector<PlayedSound>& played, double endTime, int rate = kRate);
    /// Writes SAMPLES (mono, -1..1) as a 16-bit PCM WAV; false (logged) when the file fails.
    static bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate = kRate);
};

}  // namespace engine

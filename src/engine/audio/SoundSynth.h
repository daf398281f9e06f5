#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Sounds are made from recipes, since no recorded sound exists: each recipe is a few tone or noise layers
// with an envelope, mixed into one mono buffer.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct ToneLayer {
    Waveform wave = Waveform::Sine;
    float start = 0.0f;     // seconds into the sound
    float duration = 0.1f;  // seconds
    // Hz, gliding exponentially from the first to the second. For noise: the cut-off of the low-pass filter
    // that colours it (low values rumble, high values hiss).
    float freqFrom = 440.0f;
    float freqTo = 440.0f;
    float gain = 0.5f;
    float attack = 0.005f;  // seconds of linear fade-in
    float release = 0.02f;  // seconds of linear fade-out before the end
    float decay = 0.0f;     // when positive, an exponential fall with this time constant (seconds)
};

struct SoundRecipe {
    std::vector<ToneLayer> layers;
    bool music = false;  // plays in the "Music" category
    // Seconds up to the end of the last layer.
    float length() const;
};

class SoundSynth {
public:
    SoundSynth() = delete;
    static constexpr int kSampleRate = 22050;

    // The recipe's samples at kSampleRate; the same recipe and seed give the same samples. Peaks above
    // 0.95 are scaled down to it.
    static std::vector<float> Render(const SoundRecipe& recipe, uint32_t noiseSeed);

    // Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float NoteFrequency(int midiNote);
};

}  // namespace engine

/*
 * Turns a recipe into samples: Render sizes a buffer from the recipe's length, adds the layers
 * into it one by one through RenderLayer, then scales the whole mix if its peak is too high. One
 * noise generator serves the whole render, so what a noise layer draws depends on the noise layers
 * before it. No state outlives a call.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// xorshift32: a cheap, fixed noise source, independent of the game's generators.
class Noise {
public:
    // Xorshift maps zero to zero, so a zero seed would yield -1 forever without the substitute.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {  // in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ >> 8) / float(1 << 23) - 1.0f;
    }

private:
    uint32_t state_;
};

void RenderLayer(const ToneLayer& layer, Noise& noise, std::vector<float>& out) {
    const double rate = SoundSynth::kSampleRate;
    const size_t first = size_t(std::max(0.0, std::round(double(layer.start) * rate)));
    const size_t count = size_t(std::max(0.0, double(layer.duration) * rate));
    if (count == 0 || layer.gain == 0.0f) return;
    const double f0 = std::max(1.0f, layer.freqFrom);
    const double f1 = std::max(1.0f, layer.freqTo);
    // Per-sample ratio that compounds to f1 / f0 over the layer: from 440 to 880 Hz, the halfway
    // point is about 622 Hz.
    const double glide = f0 == f1 ? 1.0 : std::pow(f1 / f0, 1.0 / double(count));
    const double fall = layer.decay > 0 ? std::exp(-1.0 / (double(layer.decay) * rate)) : 1.0;
    // At least one sample, so the envelope never divides by zero.
    const double attack = std::max(1.0, double(layer.attack) * rate);
    const double release = std::max(1.0, double(layer.release) * rate);
    double freq = f0, phase = 0.0, level = 1.0, filtered = 0.0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        // The lowest ramp wins, so in a layer shorter than its fades they cross below full level.
        double envelope = std::min({1.0, double(i) / attack, double(count - i) / release}) * level;
        double s = 0.0;
        switch (layer.wave) {
            case Waveform::Sine:
                s = std::sin(kTwoPi * phase);
                break;
            case Waveform::Square:
                s = phase < 0.5 ? 1.0 : -1.0;
                break;
            case Waveform::Triangle:
                s = 4.0 * std::fabs(phase - 0.5) - 1.0;
                break;
            case Waveform::Saw:
                s = 2.0 * phase - 1.0;
                break;
            case Waveform::Noise: {
                // One-pole low-pass: at 440 Hz alpha is about 0.12, so each sample moves 12% of
                // the way towards the new noise value.
                double alpha = 1.0 - std::exp(-kTwoPi * freq / rate);
                filtered += alpha * (noise.Next() - filtered);
                s = filtered;
                break;
            }
        }
        out[first + i] += float(s * envelope * layer.gain);
        phase += freq / rate;
        // The wave shapes above need a phase in [0, 1). Accumulating it keeps the wave continuous
        // while the frequency glides.
        phase -= std::floor(phase);
        freq *= glide;
        level *= fall;
    }
}

}  // namespace

float SoundRecipe::length() const {
    float end = 0.0f;
    for (const ToneLayer& l : layers) end = std::max(end, l.start + std::max(0.0f, l.duration));
    return end;
}

std::vector<float> SoundSynth::Render(const SoundRecipe& recipe, uint32_t noiseSeed) {
    // The spare sample absorbs rounding; an empty recipe gives one silent sample.
    std::vector<float> out(size_t(std::ceil(double(recipe.length()) * kSampleRate)) + 1, 0.0f);
    Noise noise(noiseSeed);
    for (const ToneLayer& layer : recipe.layers) RenderLayer(layer, noise, out);
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    if (peak > 0.95f) {
        // One factor for the whole buffer keeps the layers' balance: a peak of 1.9 halves
        // everything.
        float scale = 0.95f / peak;
        for (float& s : out) s *= scale;
    }
    return out;
}

float SoundSynth::NoteFrequency(int midiNote) {
    return float(440.0 * std::pow(2.0, (midiNote - 69) / 12.0));
}

}  // namespace engine

/*
 * Mixes active voices into a stereo buffer, each one resampled to the output rate and scaled by
 * its gain. Start, Set and Stop change voices under the same lock that Mix holds for its whole
 * pass, so a change takes effect between two buffers. A voice that reaches its end is only marked;
 * it stays listed until Stop or StopAll removes it.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

struct OutputState {
    std::mutex lock;
    std::vector<std::shared_ptr<AudioVoice>> voices;
};

OutputState& S() {
    // Never destroyed: the device thread may still mix while the process exits.
    static OutputState* state = new OutputState();
    return *state;
}

void MixVoice(AudioVoice& v, float* stereo, int frames, int outputRate) {
    const std::vector<float>& s = v.clip->samples();
    const size_t n = s.size();
    // Written as a negated test so that a pitch that is not a number is skipped too.
    if (n == 0 || v.ended || !(v.pitch > 0)) return;  // pitch 0 holds the sound, silent
    // Clip samples to advance per output frame: a 22050 Hz clip at 44100 Hz output and pitch 1
    // moves by 0.5.
    const double step = double(v.clip->sampleRate()) / outputRate * v.pitch;
    for (int f = 0; f < frames; ++f) {
        if (v.cursor >= double(n)) {
            if (!v.loop) {
                v.ended = true;
                return;
            }
            // Keeps the overshoot, so the loop does not drift: with 100 samples, 101.5 becomes
            // 1.5.
            v.cursor = std::fmod(v.cursor, double(n));
        }
        size_t i = size_t(v.cursor);
        float frac = float(v.cursor - double(i));
        float a = s[i];
        // The last sample blends toward the first one in a loop, and toward silence otherwise.
        float b = i + 1 < n ? s[i + 1] : (v.loop ? s[0] : 0.0f);
        float value = (a + (b - a) * frac) * v.gain;
        stereo[2 * f] += value;
        stereo[2 * f + 1] += value;
        v.cursor += step;
    }
}

// Loud sums bend smoothly toward 1 above a knee instead of clipping hard; quieter ones pass unchanged.
float Limit(float x) {
    constexpr float knee = 0.75f;
    float m = std::fabs(x);
    if (m <= knee) return x;
    // The curve leaves the knee with slope 1, so there is no corner; a sum of 1.0 comes out near
    // 0.94.
    float limited = knee + (1.0f - knee) * std::tanh((m - knee) / (1.0f - knee));
    return x < 0 ? -limited : limited;
}

}  // namespace

std::shared_ptr<AudioVoice> AudioOutput::Start(std::shared_ptr<const AudioClip> clip, float gain, float pitch,
                                               bool loop) {
    auto voice = std::make_shared<AudioVoice>();
    voice->clip = std::move(clip);
    voice->gain = gain;
    voice->pitch = pitch;
    voice->loop = loop;
    if (!voice->clip) return voice;  // nothing to mix; kept out of the list
    std::lock_guard<std::mutex> guard(S().lock);
    S().voices.push_back(voice);
    return voice;
}

void AudioOutput::Set(const std::shared_ptr<AudioVoice>& voice, float gain, float pitch) {
    if (!voice) return;
    std::lock_guard<std::mutex> guard(S().lock);
    voice->gain = gain;
    voice->pitch = pitch;
}

void AudioOutput::Stop(const std::shared_ptr<AudioVoice>& voice) {
    if (!voice) return;
    std::lock_guard<std::mutex> guard(S().lock);
    auto& voices = S().voices;
    voices.erase(std::remove(voices.begin(), voices.end(), voice), voices.end());
}

void AudioOutput::StopAll() {
    std::lock_guard<std::mutex> guard(S().lock);
    S().voices.clear();
}

size_t AudioOutput::voiceCount() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().voices.size();
}

void AudioOutput::Mix(float* stereo, int frames, int outputRate) {
    if (!stereo || frames <= 0) return;
    // Voices are added onto the buffer, so it must start at zero; it also stays silent when the
    // rate is unusable.
    std::fill(stereo, stereo + 2 * size_t(frames), 0.0f);
    if (outputRate <= 0) return;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        for (auto& voice : S().voices) MixVoice(*voice, stereo, frames, outputRate);
    }
    // Runs after the lock is released, since it touches only the caller's buffer.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = Limit(stereo[i]);
}

namespace {
const ResetRegistration kReset{"Audio voices", ResetScope::Process, [] { AudioOutput::StopAll(); }};
}  // namespace

}  // namespace engine

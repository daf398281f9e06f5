#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A mono sound in 32-bit float samples. Clips are immutable once made, so the mixing thread can read them
// while the game thread holds them too; clips of the same sound share one sample buffer.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::shared_ptr<const std::vector<float>> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return *samples_; }
    const std::shared_ptr<const std::vector<float>>& sharedSamples() const { return samples_; }
    size_t sampleCount() const { return samples_->size(); }
    // Seconds at pitch 1.
    float length() const;

private:
    std::string name_;
    int sampleRate_;
    std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace engine

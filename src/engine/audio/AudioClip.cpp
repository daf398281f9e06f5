/*
 * Makes every clip usable whatever it is built from: a null buffer becomes an empty one, so
 * samples() can always dereference it.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::shared_ptr<const std::vector<float>> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 1),
      samples_(samples ? std::move(samples) : std::make_shared<const std::vector<float>>()) {}

float AudioClip::length() const {
    return float(double(samples_->size()) / sampleRate_);
}

}  // namespace engine

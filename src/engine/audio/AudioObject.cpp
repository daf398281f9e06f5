/*
 * Runs one sound on the game's clock and mirrors it to a voice in AudioOutput. Tick decides when
 * the delay, the fade and the clip are over, while the voice only carries the current gain and
 * pitch. The voice starts in the constructor, or in the Tick that uses up the delay, and goes away
 * in Stop or the destructor.
 */
#include "engine/audio/AudioObject.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioCategory.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace engine {

// The category is kept as a plain pointer, so it must outlive this object. A volume that is not a
// number counts as 1, and a delay that is not above zero counts as none.
AudioObject::AudioObject(std::string item, std::shared_ptr<const AudioClip> clip, AudioCategory& category,
                         bool loop, float volume, float delay)
    : item_(std::move(item)),
      clip_(std::move(clip)),
      category_(&category),
      loop_(loop),
      volume_(std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f)),
      delayLeft_(delay > 0 ? delay : 0.0),
      createdFrame_(Time::frameCount()) {
    if (delayLeft_ <= 0) StartVoice();
}

AudioObject::~AudioObject() {
    StopVoice();
}

void AudioObject::setVolume(float volume) {
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    PushLevels();
}

float AudioObject::effectiveVolume() const {
    // One second into a two-second fade the factor is 1 / 2 = 0.5.
    float fade = fadeTotal_ > 0 ? float(std::max(0.0, fadeLeft_ / fadeTotal_)) : 1.0f;
    return volume_ * category_->volume() * AudioMixer::Main().Gain(category_->mixerParameter()) *
           AudioListener::volume() * fade;
}

float AudioObject::effectivePitch() const {
    return category_->pitch();
}

bool AudioObject::isPlaying() const {
    return !finished_ && delayLeft_ <= 0;
}

float AudioObject::clipLength() const {
    return clip_ ? clip_->length() : 0.0f;
}

void AudioObject::Stop(float fadeOut) {
    if (finished_) return;
    // A sound still waiting for its delay has nothing to fade, so it ends at once.
    if (fadeOut > 0 && isPlaying()) {
        // A fade already running only ever gets shorter.
        if (fadeTotal_ <= 0 || fadeOut < fadeLeft_) {
            fadeTotal_ = fadeOut;
            fadeLeft_ = fadeOut;
        }
        return;
    }
    finished_ = true;
    StopVoice();
}

Vector3 AudioObject::position() const {
    if (Object* p = parent_.get()) return p->transform().position();
    return point_;
}

Object* AudioObject::parent() const {
    return parent_.get();
}

bool AudioObject::Tick(float dt) {
    if (finished_) return false;
    if (attached_ && !parent_) {  // the object it was attached to is gone
        Stop();
        return false;
    }
    if (createdFrame_ == Time::frameCount()) return true;  // made this frame: its time starts next frame
    double step = dt;
    if (delayLeft_ > 0) {
        delayLeft_ -= step;
        if (delayLeft_ > 0) return true;
        // The part of the frame left after the delay counts as playing: with 0.01 s of delay left
        // and a 0.016 s frame, 0.006 s remain.
        step = -delayLeft_;
        delayLeft_ = 0;
        StartVoice();
    }
    if (fadeTotal_ > 0) {
        fadeLeft_ -= step;
        if (fadeLeft_ <= 0) {
            Stop();
            return false;
        }
    }
    playTime_ += step * effectivePitch();
    // Without a clip the length is 0, so a sound that does not loop ends here.
    if (!loop_ && playTime_ >= clipLength()) {
        Stop();
        return false;
    }
    PushLevels();
    return true;
}

void AudioObject::StartVoice() {
    if (!voice_) voice_ = AudioOutput::Start(clip_, effectiveVolume(), effectivePitch(), loop_);
}

void AudioObject::StopVoice() {
    AudioOutput::Stop(voice_);
    voice_.reset();
}

void AudioObject::PushLevels() {
    if (voice_) AudioOutput::Set(voice_, effectiveVolume(), effectivePitch());
}

}  // namespace engine

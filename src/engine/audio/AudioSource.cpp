/*
 * Plays one clip for a component and keeps its own clock to decide when the clip is over. Play
 * starts a voice in AudioOutput, Update advances the time and pushes the current volume and pitch
 * to it, and Stop removes it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

// The voice is left out because a copy sharing it would change and stop the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mixerParameter(other.mixerParameter) {}

float AudioSource::EffectiveVolume() const {
    float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    return v * AudioMixer::Main().Gain(mixerParameter) * AudioListener::volume();
}

float AudioSource::EffectivePitch() const {
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, 4.0f);
}

void AudioSource::Play() {
    AudioLog::Add({.kind = AudioLogEntry::Kind::SourcePlay,
                   .name = clip ? clip->name() : std::string(),
                   .detail = name(),
                   .accepted = clip != nullptr});
    if (!clip) {
        Log::Warning("audio: the audio source on \"" + name() + "\" has no clip to play");
        return;
    }
    // The old voice must leave the output before its handle is replaced, or nothing here could
    // stop it any more.
    AudioOutput::Stop(voice_);
    voice_ = AudioOutput::Start(clip, EffectiveVolume(), EffectivePitch(), loop);
    playing_ = true;
    time_ = 0;
    startFrame_ = Time::frameCount();
}

void AudioSource::Stop() {
    // Disabling and then destroying the component calls this twice; the check keeps the second
    // call out of the log.
    if (!playing_) return;
    AudioLog::Add({.kind = AudioLogEntry::Kind::SourceStop,
                   .name = clip ? clip->name() : std::string(),
                   .detail = name()});
    AudioOutput::Stop(voice_);
    voice_.reset();
    playing_ = false;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // The frame that called Play does not count toward the playing time.
    if (!playing_ || startFrame_ == Time::frameCount()) return;
    time_ += double(Time::unscaledDeltaTime()) * EffectivePitch();
    if (!loop && (!clip || time_ >= clip->length())) {
        Stop();
        return;
    }
    AudioOutput::Set(voice_, EffectiveVolume(), EffectivePitch());
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine

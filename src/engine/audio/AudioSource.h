#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"

namespace engine {

struct AudioVoice;

// A plain sound source on a scene object: one clip, played, looped and stopped directly, outside the
// controller's categories. It plays on real time and stops when its object is disabled or destroyed.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;    // plays whenever the component is enabled
    std::string mixerParameter;  // the mixer attenuation it goes through ("" for none)

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("clip", s.clip, AudioClips::ByName{});
        visit("volume", s.volume);
        visit("pitch", s.pitch);
        visit("loop", s.loop);
        visit("playOnAwake", s.playOnAwake);
        visit("mixerParameter", s.mixerParameter);
    }

    AudioSource() = default;
    // Copies take the settings only, not the playing state.
    AudioSource(const AudioSource& other);

    // Starts the clip from its beginning (again, when it plays already); logged and ignored without a clip.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds of the clip played.
    float time() const { return float(time_); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float EffectiveVolume() const;
    float EffectivePitch() const;

    std::shared_ptr<AudioVoice> voice_;
    bool playing_ = false;
    double time_ = 0;
    int startFrame_ = 0;
};

}  // namespace engine

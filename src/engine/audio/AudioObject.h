#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioCategory;
class AudioClip;
class Object;
struct AudioVoice;

// One playing audio item, handed out by AudioController::Play. Keep it as Ref<AudioObject>: it stops
// playing when the sound ends or is stopped and reads as none from the controller's next update. Sounds
// run on real time, at their category's pitch.
class AudioObject : public Trackable {
public:
    ~AudioObject() override;

    const std::string& itemName() const { return item_; }
    const AudioCategory& category() const { return *category_; }
    bool loops() const { return loop_; }

    // The object's own volume (the call's volume); the category, mixer and listener scale it further.
    float volume() const { return volume_; }
    // Clamped to [0, 1]; a value that is not a number leaves it unchanged.
    void setVolume(float volume);
    // Everything applied: own volume, category volume, mixer attenuation, listener volume and fade.
    float effectiveVolume() const;
    float effectivePitch() const;

    // Heard now: the delay is over and the sound has not ended.
    bool isPlaying() const;
    bool isDelayed() const { return delayLeft_ > 0; }
    // Seconds of the clip played so far, and its length at pitch 1.
    float playTime() const { return playTime_; }
    float clipLength() const;

    // Ends the sound at once, or fades it out over `fadeOut` seconds of real time.
    void Stop(float fadeOut = 0.0f);

    // Where it plays: its point, or its parent's position when attached.
    Vector3 position() const;
    Object* parent() const;

private:
    friend class AudioController;
    AudioObject(std::string item, std::shared_ptr<const AudioClip> clip, AudioCategory& category, bool loop,
                float volume, float delay);

    // Advances by one frame of real time; false once the sound has ended.
    bool Tick(float dt);
    void StartVoice();
    void StopVoice();
    void PushLevels();

    std::string item_;
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<AudioVoice> voice_;
    AudioCategory* category_;
    bool loop_;
    float volume_;
    double delayLeft_;
    double playTime_ = 0;
    double fadeTotal_ = 0, fadeLeft_ = 0;
    bool finished_ = false;
    Vector3 point_;
    Ref<Object> parent_;
    bool attached_ = false;
    int createdFrame_ = 0;
};

}  // namespace engine

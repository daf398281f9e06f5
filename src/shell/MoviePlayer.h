#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine
class MovieClip;

// Plays a title-card clip: paints the clip's colour into the target texture, shows its caption on the
// caption label and keeps playing for the clip's length of real time (movies do not slow with the
// game's time scale). A clip that cannot play is reported through `errorReceived`.
class MoviePlayer : public engine::Component {
public:
    std::shared_ptr<const MovieClip> clip;
    std::shared_ptr<engine::Texture> targetTexture;
    engine::Ref<engine::Label> captionLabel;
    std::function<void(const std::string& message)> errorReceived;

    void Play();
    void Stop();
    // A clip is set and can be shown.
    bool isPrepared() const;
    bool isPlaying() const { return playing_; }
    // Seconds played.
    float time() const { return time_; }

protected:
    void Update() override;

private:
    void ReportError(const std::string& message);

    bool playing_ = false;
    float time_ = 0;
};

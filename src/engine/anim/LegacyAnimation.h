#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The legacy clip player: a model's named clips, one playing at a time, looping. The model's pose code
// reads which clip plays and how far into it (scaled time).
class LegacyAnimation : public Component {
public:
    std::vector<std::string> clips;

    // Plays the named clip from its start; false (logged) for a clip the model lacks.
    bool Play(const std::string& clip);
    bool IsPlaying(const std::string& clip) const { return !playing_.empty() && playing_ == clip; }
    const std::string& playing() const { return playing_; }
    float clipTime() const { return clipTime_; }

protected:
    void Update() override;

private:
    std::string playing_;
    float clipTime_ = 0;
};

}  // namespace engine
